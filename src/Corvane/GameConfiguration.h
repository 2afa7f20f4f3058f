#pragma once

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Corvane/Prelude.h"
#include "Platform/Data/JsonMapper.h"

namespace KW {

/// A settings file cannot be used. The message is one line that names the file and the setting.
class ConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The client's settings: `config/client.json`, whose keys are the names of these fields.
class GameConfiguration {
public:
    /// Seconds, for every request; 0 sets no limit.
    int requestTimeout = 0;
    /// Milliseconds.
    int productsCacheTimeout = std::numeric_limits<int>::max();
    /// These two are minutes.
    int leadersCacheTimeout = 5;
    int offersCacheTimeout = 30;

    std::vector<std::string> fbPermissions;
    /// Offers the Apple sign-in, as an iOS build would.
    bool appleSignIn = false;

    std::string storeHost;
    /// Serves the social network's profile pictures. Empty: the game server does.
    std::string pictureHost;
    /// Serves the form that deletes an account.
    std::string accountDeletionHost;
    /// Goes out with a shared referral code.
    std::string invitationLink;
    bool runInBackground = false;
    int targetFrameRate = 0;
    int vSyncCount = 0;
    bool multiTouchEnabled = false;
    /// -1 keeps the screen awake.
    int sleepTimeout = 0;
    /// Only a label of the debug panel: requests always go to `ApiUrl`.
    bool isTest = true;
    int lastPlayedStoreLimit = 20;
    std::string deepLink;
    std::string selectedLocale;

    std::string ironSourceAndroidAppKey;
    std::string ironSourceIOSAppKey;
    std::string appMaxSdkKey;
    std::string rwAdUnitId;
    std::string rwAdUnitIdIos;

    /// For the build tooling. Supply them in an overlay that stays out of the repository.
    std::string keystorePass;
    std::string keyaliasPass;

    std::string appsFlyerDevKey;
    std::string appsFlyerAppID;
    bool appsFlyerConversion = false;

    /// The support desk's identifier of this game, and its host.
    std::string supportAppId;
    std::string supportDomain;
    /// The same pair for the iOS build; the desktop installs the desk with the pair above.
    std::string supportAppIdIos;
    std::string supportDomainIos;

    /// Encrypts the sign-in and the stored settings. The server holds the same key and marker.
    std::string sharedKey;
    std::string payloadMarker;
    /// What the remote-configuration stand-in answers. An overlay replaces it key by key.
    std::map<std::string, JsonValue> remote;

    JsonFields JsonNames() {
        return {{"apiTestUrl", _apiTestUrl},
                {"apiProdUrl", _apiProdUrl},
                {"requestTimeout", requestTimeout},
                {"productsCacheTimeout", productsCacheTimeout},
                {"leadersCacheTimeout", leadersCacheTimeout},
                {"offersCacheTimeout", offersCacheTimeout},
                {"fbPermissions", fbPermissions},
                {"appleSignIn", appleSignIn},
                {"androidAppId", _androidAppId},
                {"iOSAppId", _iOSAppId},
                {"storeHost", storeHost},
                {"pictureHost", pictureHost},
                {"accountDeletionHost", accountDeletionHost},
                {"invitationLink", invitationLink},
                {"runInBackground", runInBackground},
                {"targetFrameRate", targetFrameRate},
                {"vSyncCount", vSyncCount},
                {"multiTouchEnabled", multiTouchEnabled},
                {"sleepTimeout", sleepTimeout},
                {"isTest", isTest},
                {"lastPlayedStoreLimit", lastPlayedStoreLimit},
                {"deepLink", deepLink},
                {"selectedLocale", selectedLocale},
                {"ironSourceAndroidAppKey", ironSourceAndroidAppKey},
                {"ironSourceIOSAppKey", ironSourceIOSAppKey},
                {"appMaxSdkKey", appMaxSdkKey},
                {"rwAdUnitId", rwAdUnitId},
                {"rwAdUnitIdIos", rwAdUnitIdIos},
                {"keystorePass", keystorePass},
                {"keyaliasPass", keyaliasPass},
                {"appsFlyerDevKey", appsFlyerDevKey},
                {"appsFlyerAppID", appsFlyerAppID},
                {"appsFlyerConversion", appsFlyerConversion},
                {"supportAppId", supportAppId},
                {"supportDomain", supportDomain},
                {"supportAppIdIos", supportAppIdIos},
                {"supportDomainIos", supportDomainIos},
                {"sharedKey", sharedKey},
                {"payloadMarker", payloadMarker},
                {"remote", remote}};
    }

    /// The shipped settings, overlaid by that file when one is named. Throws ConfigurationError.
    static GameConfiguration Load(const std::filesystem::path& overlay = {});

    /// The record that a new facade takes. Start-up installs it before the first scene is built.
    static void Install(GameConfiguration configuration);
    static std::shared_ptr<GameConfiguration> Installed();

    /// Logs an error when the value is blank, and returns it either way.
    static std::string CheckConfProperty(std::string value);

    std::string ApiTestUrl() const { return CheckConfProperty(_apiTestUrl); }
    std::string ApiProdUrl() const { return CheckConfProperty(_apiProdUrl); }
    std::string ApiUrl() const { return ApiProdUrl(); }
    bool HasApiUrl() const { return !_apiProdUrl.empty(); }
    /// Adds the closing slash when it is missing. Throws ConfigurationError unless the address is http or https.
    void SetApiUrl(std::string url);

    std::string AndroidAppId() const { return CheckConfProperty(_androidAppId); }
    std::string IOSAppId() const { return CheckConfProperty(_iOSAppId); }
    /// The game's page in the app store.
    std::string StoreUrl() const;

private:
    void Overlay(const std::filesystem::path& file);
    void Validate();

    std::string _apiTestUrl;
    std::string _apiProdUrl;
    std::string _androidAppId;
    std::string _iOSAppId;
};

} // namespace KW
