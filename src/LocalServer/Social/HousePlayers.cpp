#include "LocalServer/Social/HousePlayers.h"

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Realtime/Floor.h"
#include "LocalServer/Realtime/Sessions.h"
#include "LocalServer/Social/Friends.h"
#include "LocalServer/Storage/Database.h"

namespace server {
namespace {

constexpr Millis InviteDelay = 4 * Minute;
constexpr int MatchesPerRequest = 3;
constexpr std::size_t EnoughFriends = 5;

/// The first three are on the social network too, with the ids that follow this one.
constexpr int FaceIdBase = 200'000;
constexpr int FaceCount = 3;

/// Twelve for each stake level, the richest first.
constexpr std::string_view Names[HousePlayers::Count] = {
    "Marlow", "Isolde", "Tobin",   "Octavia", "Caspian", "Beatrix", "Leopold", "Ximena", "Anselm", "Yasmin",
    "Dorian", "Freya",  "Hiroshi", "Celeste", "Rafael",  "Ingrid",  "Kwame",   "Odette", "Matteo", "Priya",
    "Lucian", "Noor",   "Emeric",  "Saskia",  "Jasper",  "Amara",   "Nikolai", "Wren",   "Thiago", "Elodie",
    "Soren",  "Leila",  "Conrad",  "Mirela",  "Idris",   "Hazel",   "Felix",   "Junia",  "Arlo",   "Delphine",
    "Mateus", "Signe",  "Ravi",    "Clover",  "Otto",    "Zainab",  "Hugo",    "Maeve",  "Benji",  "Poppy",
    "Kenji",  "Lotte",  "Milo",    "Rosalie", "Ezra",    "Tilda",   "Nico",    "Imani",  "Ollie",  "Greta",
};

constexpr std::string_view Countries[] = {"GB", "DE", "US", "IT", "CA", "NL", "FR", "MX", "SE", "TR", "BR", "NO", "JP"};

/// The client draws the avatars from a wardrobe of this many figures, in turn: the odd ones with long hair and lashes,
/// the even ones without, but for one that has both a moustache and curls.
constexpr int Figures = 18;
constexpr int EitherFigure = 14;

/// The names above take turns, a man's first.
bool HasMansName(int id) {
    return id % 2 == 1;
}

bool Suits(int avatar, int id) {
    const int figure = avatar % Figures;
    return figure != EitherFigure && (figure % 2 == 0) == HasMansName(id);
}

/// A face that goes with the name.
int AvatarFor(int id) {
    int avatar = id * 23 % Catalogue::AvatarCount;
    while (!Suits(avatar, id)) {
        avatar = (avatar + 1) % Catalogue::AvatarCount;
    }
    return avatar;
}

/// Figures that look lived-in, and are the same in every database.
Account Invent(int id) {
    const int rank = id - 1;
    const int lobby = Catalogue::LobbyCount - 1 - rank * Catalogue::LobbyCount / HousePlayers::Count;
    const std::int64_t maxBet = Catalogue::Stakes[lobby].maxBet;
    const int matches = 12 + lobby * lobby * 90 + id * 37 % 41;

    Account account{.id = id, .name = std::string(Names[rank])};
    account.country = Countries[rank % std::size(Countries)];
    for (const char letter : account.name) {
        account.referral += static_cast<char>(std::toupper(letter));
    }
    account.money = maxBet * (900 - rank % 12 * 47 - id * 7 % 23) / 100;
    account.avatar = AvatarFor(id);
    account.faceId = id <= FaceCount ? FaceIdBase + id : 0;
    account.xp = matches * 65;
    account.wins = matches * (45 + id * 11 % 16) / 100;
    account.losses = matches - account.wins;
    account.gins = matches * (30 + id * 13 % 70) / 100;
    account.knocks = matches * (40 + id * 17 % 60) / 100;
    account.undercuts = matches / 7;
    account.jackpots = matches / 11;
    account.highestWin = maxBet;
    account.highestJackpot = maxBet * (12 + id % 9) / 10;
    return account;
}

} // namespace

void HousePlayers::Enrol(Database& database, Accounts& accounts) {
    database.Transaction([&] {
        for (int id = 1; id <= Count; ++id) {
            std::optional<Account> account = accounts.Find(id);
            if (!account) {
                accounts.Save(Invent(id));
            } else if (!Suits(static_cast<int>(account->avatar), id)) {
                // Enrolled with a face that did not go with the name.
                account->avatar = AvatarFor(id);
                accounts.Save(*account);
            }
        }
    });
}

std::int64_t HousePlayers::InventedWinnings(const Account& account, std::int64_t day) {
    return IsHouse(account.id) ? account.highestWin / 20 * ((account.id * 5 + day) % 17) : 0;
}

void HousePlayers::Greet(int playerId) {
    _clock.After(InviteDelay,
                 [=, this, connection = _sessions.ConnectionOf(playerId)] { InviteIfIdle(playerId, connection); });
}

void HousePlayers::InviteIfIdle(int playerId, int connection) {
    if (_sessions.ConnectionOf(playerId) != connection) {
        return;
    }
    if (_floor.TableOf(playerId)) {
        Greet(playerId);
    } else {
        _floor.InviteFromHouse(playerId);
    }
}

void HousePlayers::AfterMatch(int playerId, int opponentId) {
    if (IsHouse(opponentId) && _accounts.Get(playerId).botGames % MatchesPerRequest == 0 &&
        _friends.FriendsOf(playerId).size() < EnoughFriends) {
        _friends.Apply(opponentId, Friends::Operation::Ask, playerId);
    }
}

} // namespace server
