#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace KW {

/// A named list of callbacks.
template <class... Args>
class EventPublisher {
public:
    /// Shared, because a callback needs an identity to be unsubscribed by.
    using Action = std::shared_ptr<std::function<void(Args...)>>;

    static Action MakeAction(std::function<void(Args...)> function) {
        return std::make_shared<std::function<void(Args...)>>(std::move(function));
    }

    explicit EventPublisher(std::string eventName = {}) : EventName(std::move(eventName)) {}

    std::string EventName;
    std::vector<Action> MyAction;

    /// Calls, in order, the callbacks that were subscribed when it began.
    void Publish(Args... args) const {
        for (const Action& action : std::vector(MyAction)) {
            (*action)(args...);
        }
    }
};

template <class... Args>
struct EventSubscriber {
    using Publisher = EventPublisher<Args...>;

    static void Subscribe(Publisher& publisher, Publisher::Action action) {
        if (action) {
            publisher.MyAction.push_back(std::move(action));
        }
    }

    /// Removes the last occurrence.
    static void Unsubscribe(Publisher& publisher, const Publisher::Action& action) {
        auto& actions = publisher.MyAction;
        const auto last = std::find(actions.rbegin(), actions.rend(), action);
        if (last != actions.rend()) {
            actions.erase(std::next(last).base());
        }
    }
};

} // namespace KW
