#pragma once

#include "Corvane/Answer.h"
#include "Corvane/Prelude.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Task.h"

namespace KW {

/// The request's answer, where one that cannot be read counts as a failed request and does not throw.
template <class T>
Task<Answer<T>> OrFailed(Task<Answer<T>> request) {
    try {
        co_return co_await request;
    } catch (const std::exception& failure) {
        Log::Warning("Taken as a failed request: {}", failure.what());
    }
    co_return Answer<T>{T(), true};
}

} // namespace KW
