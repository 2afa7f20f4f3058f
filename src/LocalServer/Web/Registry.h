#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "LocalServer/Storage/Accounts.h"

namespace server {

class Random;

/// Finds the account that a sign-in stands for, or makes one.
class Registry {
public:
    /// What a client shows; any of it may be empty.
    struct Proof {
        std::string fingerprint;
        /// Given by an earlier sign-in.
        std::string deviceKey;
        std::string facebookToken;
        std::string appleToken;
    };

    struct Admission {
        Account account;
        std::string deviceKey;
        bool isNew = false;
    };

    Registry(const Clock& clock, Random& random, Database& database, Accounts& accounts)
        : _clock(clock), _random(random), _database(database), _accounts(accounts) {}

    /// Nothing when a social token is not one of the test accounts'.
    /// A social account that is new here is linked to the device's account, unless that has one of its kind.
    std::optional<Admission> SignIn(const Proof& proof);

private:
    struct SocialAccount;

    Admission Admit(const Proof& proof, const SocialAccount* social);
    /// 0 when the credential is nobody's.
    int Owner(std::string_view kind, std::string_view secret);
    /// Leaves a credential that is somebody's as it is.
    void Grant(std::string_view kind, std::string_view secret, int playerId);
    Account NewAccount();

    const Clock& _clock;
    Random& _random;
    Database& _database;
    Accounts& _accounts;
};

} // namespace server
