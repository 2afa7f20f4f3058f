#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "LocalServer/Clock.h"

namespace server {

class Database;
class Friends;

/// Private messages between friends. Each of the two keeps, and may delete, a copy of their own.
class Mail {
public:
    struct Message {
        std::int64_t id = 0;
        int sender = 0;
        Millis sentAt = 0;
        bool unread = false;
        std::string text;
    };

    Mail(Clock& clock, Database& database, Friends& friends) : _clock(clock), _database(database), _friends(friends) {}

    /// False unless the two are friends and the text is of a sensible length. A house player writes back.
    bool Send(int senderId, int receiverId, std::string_view text);
    /// The latest messages of a thread, oldest first. They count as read afterwards.
    std::vector<Message> Read(int playerId, int otherId);
    void Delete(int playerId, int otherId);

private:
    void ReplyAsHouse(int houseId, int playerId);

    Clock& _clock;
    Database& _database;
    Friends& _friends;
    std::size_t _replyCount = 0;
};

} // namespace server
