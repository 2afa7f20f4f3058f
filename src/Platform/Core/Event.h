#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Core/Ref.h"

namespace engine {

/// Any number of handlers, called in the order in which they were added. A handler goes away with its owner, and
/// handlers may be added and removed while the event is being raised.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(Owner owner, std::function<void(Args...)> handler) {
        auto handlers = Without([](const Handler& entry) { return entry.owner.IsDestroyed(); });
        handlers->push_back(std::make_shared<Handler>(Handler{std::move(owner), std::move(handler)}));
        _handlers = std::move(handlers);
    }

    /// `button->onClick.Add(dialog, &Dialog::Close)`. A task that the method returns runs on by itself.
    template <class Target, class Result, class Class, class... Parameters>
    void Add(Target&& target, Result (Class::*method)(Parameters...)) {
        Class* object = Ref(target).Get();
        Add(object, [object, method](Args... args) { (void)(object->*method)(args...); });
    }

    /// Removes every handler that `owner` added.
    void Remove(const Owner& owner) {
        _handlers = Without([&](const Handler& entry) { return entry.owner.IsSet() && entry.owner == owner; });
    }
    void Clear() {
        _handlers = Without([](const Handler&) { return true; });
    }

    void operator()(Args... args) const {
        const auto handlers = _handlers;
        for (size_t i = 0; handlers && i < handlers->size(); ++i) {
            const Handler& handler = *(*handlers)[i];
            if (!handler.removed && !handler.owner.IsDestroyed()) {
                handler.call(args...);
            }
        }
    }

private:
    struct Handler {
        Owner owner;
        std::function<void(Args...)> call;
        bool removed = false;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    /// The list is replaced, never edited, so that a raise in progress keeps the one it started with.
    std::shared_ptr<Handlers> Without(const std::function<bool(const Handler&)>& unwanted) {
        auto kept = std::make_shared<Handlers>();
        for (size_t i = 0; _handlers && i < _handlers->size(); ++i) {
            const auto& handler = (*_handlers)[i];
            handler->removed = unwanted(*handler);
            if (!handler->removed) {
                kept->push_back(handler);
            }
        }
        return kept;
    }

    std::shared_ptr<const Handlers> _handlers;
};

/// One optional handler, replaced by assignment, also while it runs. Calling an empty one does nothing.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <class Handler>
        requires(!std::is_same_v<Handler, Callback> && std::is_invocable_v<Handler&, Args...>)
    Callback(Handler handler) : Callback(nullptr, std::move(handler)) {}
    /// A handler that is not called once `owner` is destroyed: for callbacks kept by something that outlives it.
    Callback(Owner owner, std::function<void(Args...)> handler) : _owner(std::move(owner)) {
        if (handler) {
            _handler = std::make_shared<std::function<void(Args...)>>(std::move(handler));
        }
    }

    explicit operator bool() const { return _handler && !_owner.IsDestroyed(); }

    void operator()(Args... args) const {
        if (*this) {
            const auto running = _handler;
            (*running)(args...);
        }
    }

private:
    Owner _owner;
    std::shared_ptr<std::function<void(Args...)>> _handler;
};

} // namespace engine
