#pragma once

#include <string>

#include "LocalServer/Web/Http.h"

namespace server {

struct World;

/// Answers one request to the HTTP API, whose address is `apiUrl`. Never throws.
HttpAnswer ServeApi(World& world, const std::string& apiUrl, const HttpRequest& request);

} // namespace server
