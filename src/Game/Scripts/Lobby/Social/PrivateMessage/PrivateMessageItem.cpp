/*
 * Fills a chat row, as a bubble or as a date, and reveals it some frames later. The row keeps its
 * message, which Suits compares with another entry to tell whether the row can be reused for it.
 */
#include "Game/Scripts/Lobby/Social/PrivateMessage/PrivateMessageItem.h"

#include "Game/Scripts/Util/Avatar.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"

namespace {

/// By then the thread has been laid out and scrolled to its end.
constexpr int RevealFrames = 10;
constexpr float FadeDuration = 0.2f;

} // namespace

void PrivateMessageItem::SetMessage(PrivateMessages::Message message) {
    // Read before the message is stored, for it is the missing message that marks a new row.
    const bool isNew = !_message;
    _message = std::move(message);
    if (isDateRow) {
        ShowDate();
    } else {
        ShowBubble();
    }
    Reveal(isNew && !isDateRow).Forget();
}

bool PrivateMessageItem::Suits(const PrivateMessages::Message& message) const {
    // A date row takes any date; a bubble takes further messages of its sender only, or any
    // message while it is still empty.
    return isDateRow == message.IsDateRow && (isDateRow || !_message || _message->Sender.Id == message.Sender.Id);
}

void PrivateMessageItem::ShowBubble() {
    avatar->GetNode().SetActive(!_message->Following);
    messageBubbleArrow->SetActive(!_message->Following);
    avatar->SetId(_message->Sender.AvatarId);
    messageText->SetString(_message->Text);
    messageTime->Set(_message->UtcDate);
}

void PrivateMessageItem::ShowDate() {
    if (_message->DateOffset()) {
        dateSeparatorDateText->Set(_message->UtcDate);
    } else {
        Log::Error("The following message has an invalid date time format: sender id: {}, date: {}",
                   _message->Sender.Id, _message->UtcDate);
    }
}

Task<> PrivateMessageItem::Reveal(bool fadeIn) {
    co_await DelayFrames(RevealFrames);
    if (fadeIn) {
        Tween::Alpha(canvasGroup, 1, {FadeDuration}).From(0);
    } else {
        canvasGroup->SetAlpha(1);
    }
}
