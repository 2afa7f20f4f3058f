#pragma once

#include <optional>

#include "Corvane/Model/PrivateMessages.h"
#include "Game/Prelude.h"

namespace engine {
class CanvasGroup;
class Label;
} // namespace engine

class Avatar;
class Locale;

/// One row of a chat: a message in its bubble, or the date that heads a day.
class PrivateMessageItem final : public Component {
public:
    Ref<Locale> dateSeparatorDateText;
    Ref<Label> messageText;
    Ref<Node> messageBubbleArrow;
    Ref<Locale> messageTime;
    Ref<Avatar> avatar;
    Ref<CanvasGroup> canvasGroup;
    bool isDateRow = false;

    const std::optional<PrivateMessages::Message>& Message() const { return _message; }
    /// The row's first message fades in.
    void SetMessage(PrivateMessages::Message message);
    /// Whether the row was made for that kind of entry: a date, or a bubble on the sender's side.
    bool Suits(const PrivateMessages::Message& message) const;

private:
    void ShowBubble();
    void ShowDate();
    Task<> Reveal(bool fadeIn);

    std::optional<PrivateMessages::Message> _message;
};
