/*
 * Prepares a chat thread for display by adding date rows, avatars and grouping marks to copies of
 * the messages.
 */
#include "Corvane/Model/PrivateMessages.h"

#include "Corvane/Model/Me.h"

namespace KW {

bool PrivateMessages::Message::IsMine() const {
    return Sender.Id == Me::Player.Id;
}

std::optional<std::chrono::local_seconds> PrivateMessages::Message::LocalDate() const {
    const auto sent = DateOffset();
    return sent ? std::optional(ToLocalTime(sent->moment)) : std::nullopt;
}

std::vector<PrivateMessages::Message> PrivateMessages::Convert(const std::vector<Message>& list,
                                                               std::int64_t avatarId) {
    std::vector<Message> rows;
    std::optional<std::chrono::local_days> day;
    for (Message message : list) {
        const auto sent = message.DateOffset();
        // An unreadable date takes over the current day, so it opens no new one; at the start of
        // the thread both are empty and no date row appears.
        const auto sentOn = sent ? std::chrono::floor<std::chrono::days>(sent->written) : day;
        if (sentOn != day) {
            day = sentOn;
            rows.push_back({.UtcDate = message.UtcDate, .Sender = {.Id = message.Sender.Id}, .IsDateRow = true});
        } else {
            // Senders 7, 7, 9 on one day give false, true, false; a day's first message skips this
            // and stays unmarked.
            message.Following = !rows.empty() && rows.back().Sender.Id == message.Sender.Id;
        }
        message.Sender.AvatarId = message.IsMine() ? Me::Player.AvatarId : avatarId;
        rows.push_back(std::move(message));
    }
    return rows;
}

} // namespace KW
