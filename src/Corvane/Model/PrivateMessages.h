#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"
#include "Platform/Text/DateTime.h"

namespace KW {

/// One chat thread, oldest message first.
struct PrivateMessages {
    static constexpr const char* ActionSend = "nm";
    static constexpr const char* ActionFetch = "mb";
    static constexpr const char* ActionFetchSystem = "sm";
    static constexpr const char* ActionUnread = "uc";
    static constexpr const char* ActionList = "bd";
    static constexpr const char* ActionDelete = "dc";

    struct Message {
        struct MessageSender {
            int Id = 0;
            /// Set by `Convert`.
            std::int64_t AvatarId = 0;

            JsonFields JsonNames() { return {{"id", Id}}; }
        };

        std::int64_t Id = 0;
        std::string Date;
        std::string UtcDate;
        MessageSender Sender;
        int Unread = 0;
        std::string Text;
        /// Set by `Convert`: from the same sender as the row before.
        bool Following = false;
        /// Set by `Convert` on the rows that it inserts.
        bool IsDateRow = false;

        JsonFields JsonNames() {
            return {{"mid", Id},        {"date", Date},     {"utcdate", UtcDate},
                    {"sender", Sender}, {"unread", Unread}, {"text", Text}};
        }

        bool IsMine() const;
        /// Both give nothing when `UtcDate` is unreadable.
        std::optional<DateTimeOffset> DateOffset() const { return ParseDateTimeOffset(UtcDate); }
        std::optional<std::chrono::local_seconds> LocalDate() const;
    };

    std::vector<Message> List;

    /// The rows of the chat: the messages with their senders' avatars, and a date row before each day's first.
    /// `avatarId` is the other player's. A message with an unreadable date stays with the day before it.
    static std::vector<Message> Convert(const std::vector<Message>& list, std::int64_t avatarId);
};

} // namespace KW
