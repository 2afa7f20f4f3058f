#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

enum class LoginErrorType {
    None = 0,
    UnexpectedError = -1,
    Banned = -3,
    OldVersion = -4,
    InvalidFbToken = -5,
    NoInternet = -10,
    WebserverError = -13,
    NotRegistered = -14,
    CancelFbLogin = -15,
    InternetFilter = -17,
    InvalidAppleLogin = -21,
    TooManyNewAccounts = -22,
    GameServerError = -23,
};

/// The answer to a sign-in.
class LoginResult {
public:
    bool Success = false;
    std::string ErrorMessage;
    int ErrorCode = 0;
    /// Why no answer arrived, or why it could not be read.
    std::string InternalError;
    int PlayerId = 0;
    std::string PlayerSessionId;
    std::string DeviceKey;
    std::string GamePort;
    std::string StaticHost;
    std::string CommonStaticHost;
    std::string ServiceHost;
    /// "1" when this sign-in created the player.
    std::string IsNew;
    std::int64_t BanDuration = 0;
    bool DataDeleteRequest = false;
    std::string GameHost;
    int AvailableVersion = 0;
    /// 0 until the player has accepted the privacy terms.
    std::optional<int> Privacy;
    std::string fbPubPerm;
    int fbLike = 0;

    JsonFields JsonNames() {
        return {{"success", Success},
                {"msg", ErrorMessage},
                {"code", ErrorCode},
                {"pid", PlayerId},
                {"psid", PlayerSessionId},
                {"mbkey", DeviceKey},
                {"gamePort", GamePort},
                {"staticHost", StaticHost},
                {"commonStaticHost", CommonStaticHost},
                {"serviceHost", ServiceHost},
                {"isNew", IsNew},
                {"duration", BanDuration},
                {"datadelreq", DataDeleteRequest},
                {"gameHost", GameHost},
                {"gamePortAlternatives", _gamePortAlternatives},
                {"version", AvailableVersion},
                {"privacy", Privacy},
                {"fbPubPerm", fbPubPerm},
                {"fbLike", fbLike}};
    }

    LoginErrorType LoginError() const;

    /// The realtime ports in the order to try them; empty when the answer has none or a malformed list.
    std::vector<int> GamePorts() const;

private:
    std::string _gamePortAlternatives;
};

} // namespace KW
