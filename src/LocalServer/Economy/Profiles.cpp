/*
 * Turns an account into messages for the client and handles renaming. Look and Progress build the
 * shared fragments, from which the public card, the full record and the smaller announcements are
 * put together, so a field added to one of them shows up in several messages. Progress goes to the
 * owner alone, while money and looks pass through Announce, which also tells the opponent. Rename
 * is the one method here that saves an account, and it announces after saving.
 */
#include "LocalServer/Economy/Profiles.h"

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Realtime/Sessions.h"
#include "Platform/Base/Parsing.h"

namespace server {
namespace {

constexpr int MinNameLength = 4;
constexpr int MaxNameLength = 16;
// UTF-8 takes at most four bytes for a character, so 16 characters fit in 64 bytes.
constexpr int MaxNameBytes = 4 * MaxNameLength;
constexpr int RenamesPerMonth = 3;
constexpr Millis Month = 30 * Day;

// Bytes of the form 10xxxxxx continue a UTF-8 character, so counting the others counts characters.
// The lower limit is in bytes: a single four-byte emoji passes.
bool IsValidName(std::string_view name) {
    // The client counts an emoji as two, so a name that passes there may have fewer characters, but not bytes.
    const auto characters = std::ranges::count_if(name, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
    return name.size() >= MinNameLength && name.size() <= MaxNameBytes && characters <= MaxNameLength &&
           std::ranges::none_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
}

Dynamic Progress(const Account& account) {
    const int level = Catalogue::LevelAt(account.xp);
    return {
        {"id", account.id},
        {"level", level},
        {"xp", account.xp},
        {"minxp", Catalogue::StartOfLevel(level)},
        {"maxxp", Catalogue::StartOfLevel(level + 1)},
        {"gift", account.levelGift},
        {"nlb", Catalogue::LevelReward(level + 1)},
        {"plydcnt", account.wins + account.losses},
        {"botplydcnt", account.botGames},
    };
}

Dynamic Look(const Account& account) {
    return {{"id", account.id}, {"name", account.name}, {"avatar", account.avatar}, {"money", account.money}};
}

} // namespace

// Changes the account in memory; saving is up to the caller. Rewards pile up in `levelGift`, and
// going from level 3 to 5 in one step adds those of 4 and 5.
void GainExperience(Account& account, int points) {
    const int before = Catalogue::LevelAt(account.xp);
    account.xp += points;
    for (int level = before + 1; level <= Catalogue::LevelAt(account.xp); ++level) {
        account.levelGift += Catalogue::LevelReward(level);
    }
}

Dynamic Profiles::Card(int playerId) const {
    const Account account = _accounts.Get(playerId);
    Dynamic card = Look(account);
    card.AddAll({{"level", Catalogue::LevelAt(account.xp)}, {"country", account.country}});
    return card;
}

void Profiles::SendRecord(int playerId, std::string_view session) {
    const Account account = _accounts.Get(playerId);
    Dynamic record = Look(account);
    record.AddAll(Progress(account));
    record.AddAll({
        {"faceId", account.faceId},
        {"retdays", _clock.Today() - account.createdAt / Day},
        {"loginDayCount", account.loginDays},
        {"playerMaxProductGroupId", account.productGroup},
        {"ipcountry", account.country},
        {"psid", session},
        {"referral", account.referral},
        {"rfbns", Catalogue::ReferralReward},
        {"ADBONUSPERCENT", Catalogue::VideoPercent},
    });
    _sessions.Send(playerId, UpdateMessage(Target::Player, {{"player", record}}));
}

void Profiles::AnnounceMoney(const Account& account, std::string_view reason) {
    Announce(account.id, {{"id", account.id}, {"money", account.money}}, reason);
}

void Profiles::AnnounceProgress(const Account& account) {
    _sessions.Send(account.id, UpdateMessage(Target::Player, {{"player", Progress(account)}}));
}

void Profiles::AnnounceLook(const Account& account) {
    Announce(account.id, Look(account), "profile");
}

// The reason goes to the owner alone. `opponentOf` must be set before the first call, since
// calling an empty std::function throws.
void Profiles::Announce(int playerId, const Dynamic& changes, std::string_view reason) {
    _sessions.Send(playerId, UpdateMessage(Target::Player, {{"player", changes}, {"reason", reason}}));
    _sessions.Send(opponentOf(playerId), UpdateMessage(Target::Player, {{"player", changes}}));
}

void Profiles::Rename(int playerId, std::string_view name) {
    name = engine::Trimmed(name);
    if (!IsValidName(name)) {
        _sessions.Send(playerId, ErrorMessage(ErrorType::Unexpected, "That name is not allowed"));
        return;
    }
    Account account = _accounts.Get(playerId);
    // Numbers fixed windows of 30 days, not calendar months, so the count starts afresh when this
    // number changes.
    const std::int64_t month = _clock.Now() / Month;
    account.renames = account.renameMonth == month ? account.renames + 1 : 1;
    // The count was raised in a local copy, so returning here leaves the stored one as it was: a
    // fourth try makes 4, is refused, and 3 stays on record.
    if (account.renames > RenamesPerMonth) {
        _sessions.Send(playerId, ErrorMessage(ErrorType::MonthlyLimit, "Too many name changes this month"));
        return;
    }
    account.renameMonth = month;
    account.name = name;
    _accounts.Save(account);
    AnnounceLook(account);
}

} // namespace server
