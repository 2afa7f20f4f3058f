/*
 * Orders requests by priority and shows them one after another through the two handlers. Adding a
 * request also calls ProcessQueue, but only one loop runs at a time and it picks up whatever has
 * been added meanwhile. Closing the displayed queue cancels that loop and resets the state for the
 * next one.
 */
#include "Game/Scripts/Lobby/Requests/RequestManager.h"

#include <algorithm>

#include "Game/Scripts/Lobby/Requests/RequestHandler.h"

void RequestManager::AddRequestToQueue(Request request) {
    const int priority = request.RequestPriorty();
    AddRequestWithPriority({std::move(request), priority});
    ProcessQueue().Forget();
}

void RequestManager::AddRequestWithPriority(RequestQueueItem item) {
    // Equal priorities keep their order of arrival: a new 1 added to waiting 1, 0 goes between
    // them.
    const auto lower =
        std::ranges::find_if(_requestQueue, [&](const auto& waiting) { return waiting.Priority < item.Priority; });
    const bool jumpsQueue = lower != _requestQueue.end();
    _requestQueue.insert(lower, std::move(item));
    if (jumpsQueue && _currentRequestBase) {
        // Stopping the banner's sequence ends the wait in ProcessQueue, which then takes the new
        // front.
        _currentRequestBase->CloseRequest();
    }
}

Task<> RequestManager::ProcessQueue() {
    // A loop that is already running tests the queue again after each banner, so a second one is
    // not needed.
    if (std::exchange(_isProcessingQueue, true)) {
        co_return;
    }
    CheckCancellationToken();
    while (!_requestQueue.empty()) {
        const RequestQueueItem item = std::move(_requestQueue.front());
        _requestQueue.pop_front();
        _currentRequestBase = item.Priority > 0 ? challengeRequestHandler : friendRequestHandler;
        try {
            co_await _currentRequestBase->ShowRequest(item.RequestModel).Until(_cts.Token());
            // A stop of all tweens ends the wait too, and would leave the banner standing.
            _currentRequestBase->CloseRequest();
        } catch (const Cancelled&) {
            // The flag is not this loop's any more: a new one may be running.
            Log::Info("Request canceled.");
            co_return;
        } catch (const std::exception& error) {
            Log::Error("Unexpected error while processing request: {}", error.what());
        }
    }
    _isProcessingQueue = false;
}

void RequestManager::CheckCancellationToken() {
    if (_cts.IsCancelled()) {
        // A cancelled source stays cancelled, and would end the new loop's first wait at once.
        _cts = {};
    }
}

void RequestManager::CloseDisplayingRequestQueue() {
    _cts.Cancel();
    _requestQueue.clear();
    // Reset here because the cancelled loop returns without touching the flag; otherwise later
    // requests would find it set and never be shown.
    _isProcessingQueue = false;
    challengeRequestHandler->CloseRequest();
    friendRequestHandler->CloseRequest();
}
