#include "LocalServer/Web/Registry.h"

#include <fmt/format.h>

#include "LocalServer/Economy/Catalogue.h"
#include "LocalServer/Game/Random.h"
#include "LocalServer/Storage/Database.h"
#include "LocalServer/Storage/Secrets.h"

namespace server {

/// An account of the simulated sign-in services. Its token is no secret: the client's stand-in offers it to anyone.
struct Registry::SocialAccount {
    std::string_view token;
    std::string_view name;
    /// 0 for an Apple account.
    std::int64_t faceId = 0;
};

namespace {

constexpr std::string_view Fingerprint = "fingerprint";
constexpr std::string_view DeviceKey = "key";
constexpr std::string_view Social = "social";

constexpr int ReferralLength = 6;
/// Without the characters that are easily taken for each other.
constexpr std::string_view ReferralAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";

std::string GuestName(int id) {
    return fmt::format("Guest {}", id);
}

std::string DigestOf(std::string_view kind, std::string_view secret) {
    return Secrets::Digest(fmt::format("{}:{}", kind, secret));
}

} // namespace

std::optional<Registry::Admission> Registry::SignIn(const Proof& proof) {
    static constexpr SocialAccount TestAccounts[] = {
        {"test-token-100001", "Robin Hale", 100'001},
        {"test-token-100002", "Sam Okafor", 100'002},
        {"test-token-100003", "Mika Lind", 100'003},
        {"test-apple-token", "Alex Appleby"},
    };
    const auto* social = std::ranges::find_if(TestAccounts, [&](const SocialAccount& account) {
        return account.token == (account.faceId != 0 ? proof.facebookToken : proof.appleToken);
    });
    const bool known = social != std::end(TestAccounts);
    if (!known && !(proof.facebookToken.empty() && proof.appleToken.empty())) {
        return std::nullopt;
    }
    Admission admission;
    _database.Transaction([&] { admission = Admit(proof, known ? social : nullptr); });
    return admission;
}

Registry::Admission Registry::Admit(const Proof& proof, const SocialAccount* social) {
    const int keyOwner = Owner(DeviceKey, proof.deviceKey);
    int id = keyOwner != 0 ? keyOwner : Owner(Fingerprint, proof.fingerprint);
    if (const int socialOwner = social ? Owner(Social, social->token) : 0) {
        id = socialOwner;
    } else if (social && social->faceId != 0 && id != 0 && _accounts.Get(id).faceId != 0) {
        id = 0;
    }

    Admission admission{id != 0 ? _accounts.Get(id) : NewAccount(), proof.deviceKey, id == 0};
    Account& account = admission.account;
    if (social) {
        Grant(Social, social->token, account.id);
        account.faceId = std::max(account.faceId, social->faceId);
        account.name = account.name == GuestName(account.id) ? social->name : account.name;
    }
    if (keyOwner != account.id) {
        admission.deviceKey = Secrets::NewToken();
        Grant(DeviceKey, admission.deviceKey, account.id);
    }
    Grant(Fingerprint, proof.fingerprint, account.id);
    account.loginDays += account.seenAt / Day < _clock.Today();
    account.seenAt = _clock.Now();
    _accounts.Save(account);
    return admission;
}

int Registry::Owner(std::string_view kind, std::string_view secret) {
    const auto owner = _database.Number("SELECT player FROM credentials WHERE digest = ?", {DigestOf(kind, secret)});
    return static_cast<int>(owner.value_or(0));
}

void Registry::Grant(std::string_view kind, std::string_view secret, int playerId) {
    if (!secret.empty()) {
        _database.Run("INSERT OR IGNORE INTO credentials VALUES (?, ?)", {DigestOf(kind, secret), playerId});
    }
}

Account Registry::NewAccount() {
    Account account{.id = _accounts.NextPersonId(), .country = "US", .money = Catalogue::StartingChips};
    account.name = GuestName(account.id);
    account.avatar = _random.Between(0, Catalogue::FreeAvatarCount - 1);
    account.createdAt = _clock.Now();
    account.seenAt = _clock.Now();
    do {
        account.referral.resize(ReferralLength);
        std::ranges::generate(account.referral, [&] { return _random.Pick(ReferralAlphabet); });
    } while (_accounts.FindByReferral(account.referral));
    return account;
}

} // namespace server
