#pragma once

#include <exception>
#include <string_view>

#include "Platform/Base/Log.h"

namespace server {

/// Runs the job and logs what it throws, so that one failure does not take the server down. False when it threw.
bool Guarded(std::string_view what, const auto& job) {
    try {
        job();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error("Server: {} failed: {}", what, error.what());
        return false;
    }
}

} // namespace server
