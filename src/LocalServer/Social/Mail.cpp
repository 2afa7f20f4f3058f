/*
 * Keeps private messages as two rows each, one owned by either player, so that reading or deleting
 * a thread touches one side only. Sending checks friendship and writes both rows; a message to a
 * house player also schedules a canned reply, which goes back through the same sending path.
 */
#include "LocalServer/Social/Mail.h"

#include <algorithm>

#include "LocalServer/Social/Friends.h"
#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

constexpr std::size_t MaxTextBytes = 2000;
constexpr int MaxThreadLength = 100;
constexpr Millis HouseReplyDelay = 4 * Second;

constexpr std::string_view HouseReplies[] = {
    "Good to hear from you! Fancy a game?",
    "I'm only a house player, but I never say no to a challenge.",
    "A tip: let go of your high cards early.",
    "Watch what I take from the pile. It tells you what not to throw.",
    "See you at the tables!",
};

} // namespace

bool Mail::Send(int senderId, int receiverId, std::string_view text) {
    if (text.empty() || text.size() > MaxTextBytes || !_friends.AreFriends(senderId, receiverId)) {
        return false;
    }
    // One statement writes both copies, so neither exists alone: the sender's is already read, the
    // receiver's unread.
    _database.Run("INSERT INTO messages (owner, other, sender, sent_at, unread, text) "
                  "VALUES (?1, ?2, ?1, ?3, 0, ?4), (?2, ?1, ?1, ?3, 1, ?4)",
                  {senderId, receiverId, _clock.Now(), text});
    if (IsHouse(senderId)) {
        // A client does this itself after writing.
        _friends.Nudge(senderId, receiverId);
    } else if (IsHouse(receiverId)) {
        // The reply has a house sender, so it takes the branch above and never sets off another
        // reply.
        _clock.After(HouseReplyDelay, [=, this] { ReplyAsHouse(receiverId, senderId); });
    }
    return true;
}

void Mail::ReplyAsHouse(int houseId, int playerId) {
    if (_friends.IsOnline(houseId)) {
        // One counter serves all players and wraps round: with five texts, the sixth reply is the
        // first text again.
        Send(houseId, playerId, HouseReplies[_replyCount++ % std::size(HouseReplies)]);
    }
}

std::vector<Mail::Message> Mail::Read(int playerId, int otherId) {
    std::vector<Message> thread;
    // Descending order makes the limit keep the newest messages; reversing then restores reading
    // order.
    _database.ForEach(
        "SELECT id, sender, sent_at, unread, text FROM messages WHERE owner = ? AND other = ? ORDER BY id DESC LIMIT ?",
        {playerId, otherId, MaxThreadLength}, [&](const Database::Row& row) {
            thread.push_back({row.Number(0), row.Int(1), row.Number(2), row.Int(3) != 0, row.Text(4)});
        });
    std::ranges::reverse(thread);
    // Runs after the rows are copied, so the result still shows which were unread. It also marks
    // those beyond the limit.
    _database.Run("UPDATE messages SET unread = 0 WHERE owner = ? AND other = ? AND unread", {playerId, otherId});
    return thread;
}

void Mail::Delete(int playerId, int otherId) {
    _database.Run("DELETE FROM messages WHERE owner = ? AND other = ?", {playerId, otherId});
}

} // namespace server
