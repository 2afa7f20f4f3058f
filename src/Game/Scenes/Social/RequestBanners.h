#pragma once

#include "Game/Prelude.h"

class RequestManager;

/// The challenge banner and the friend notice, at the top of `canvas`.
RequestManager& BuildRequestBanners(Node& canvas);
