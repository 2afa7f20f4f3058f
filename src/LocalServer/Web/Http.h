#pragma once

#include <map>
#include <string>

namespace server {

struct HttpRequest {
    /// The path without its leading slash.
    std::string endpoint;
    std::map<std::string, std::string> fields;

    /// Empty when the request has no such field.
    std::string Field(const std::string& name) const {
        const auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    }
};

struct HttpAnswer {
    enum Status { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404, ServerError = 500, Unavailable = 503 };

    Status status = Ok;
    std::string body;
    std::string contentType = "application/json";
};

} // namespace server
