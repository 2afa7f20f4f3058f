#pragma once

#include <exception>
#include <memory>

namespace engine {

/// Unwinds a cancelled task; nobody logs it. It is no `std::exception`, so handlers of real failures let it pass.
struct Cancelled {};

/// The listening side of a `CancellationSource`. A default one is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const { return _cancelled && *_cancelled; }
    void ThrowIfCancelled() const {
        if (IsCancelled()) {
            throw Cancelled{};
        }
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const bool> cancelled) : _cancelled(std::move(cancelled)) {}

    std::shared_ptr<const bool> _cancelled;
};

/// Cancels the waits that were given its tokens. Replacing or destroying it cancels nothing.
class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(_cancelled); }
    void Cancel() { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

    /// Cancels the work so far and returns the token for the work that replaces it.
    CancellationToken Renew() {
        Cancel();
        _cancelled = std::make_shared<bool>(false);
        return Token();
    }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

} // namespace engine
