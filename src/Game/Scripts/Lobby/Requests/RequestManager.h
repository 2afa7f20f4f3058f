#pragma once

#include <deque>
#include <vector>

#include "Corvane/Model/Request.h"
#include "Game/Prelude.h"

class RequestHandler;

struct RequestQueueItem {
    Request RequestModel;
    int Priority = 0;
};

/// Shows request banners one at a time, challenges before friend notices.
class RequestManager final : public Component {
public:
    Ref<RequestHandler> challengeRequestHandler;
    Ref<RequestHandler> friendRequestHandler;
    /// Samples for trying the banners out: a friend notice, then a challenge.
    std::vector<Request> RequestModels;

    void AddRequestToQueue(Request request);
    /// Hides the banner on screen and forgets those that wait.
    void CloseDisplayingRequestQueue();
    void StopAllRequests() { CloseDisplayingRequestQueue(); }

    void AddFriendNotification() { AddRequestToQueue(RequestModels.at(0)); }
    void AddChallengeNotification() { AddRequestToQueue(RequestModels.at(1)); }

private:
    void AddRequestWithPriority(RequestQueueItem item);
    Task<> ProcessQueue();
    void CheckCancellationToken();

    Ref<RequestHandler> _currentRequestBase;
    std::deque<RequestQueueItem> _requestQueue;
    bool _isProcessingQueue = false;
    CancellationSource _cts;
};
