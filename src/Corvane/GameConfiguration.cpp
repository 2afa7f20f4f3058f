#include "Corvane/GameConfiguration.h"

#include <algorithm>

#include <fmt/format.h>

#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Net/HttpClient.h"

namespace KW {
namespace {

constexpr std::size_t SharedKeyLength = 15;
constexpr std::size_t PayloadMarkerLength = 8;

std::shared_ptr<GameConfiguration> installed;

void RequireNotNegative(std::string_view name, int value) {
    if (value < 0) {
        throw ConfigurationError(fmt::format("\"{}\" must not be negative", name));
    }
}

void RequirePrintable(std::string_view name, std::string_view value, std::size_t length) {
    const auto isPrintable = [](char letter) { return letter >= ' ' && letter <= '~'; };
    if (value.size() != length || !std::ranges::all_of(value, isPrintable)) {
        throw ConfigurationError(fmt::format("\"{}\" must be {} printable ASCII characters", name, length));
    }
}

} // namespace

GameConfiguration GameConfiguration::Load(const std::filesystem::path& overlay) {
    GameConfiguration configuration;
    configuration.Overlay(Files::RootDirectory() / "config" / "client.json");
    if (!overlay.empty()) {
        configuration.Overlay(overlay);
    }
    return configuration;
}

void GameConfiguration::Overlay(const std::filesystem::path& file) {
    const auto text = Files::Read(file);
    if (!text) {
        throw ConfigurationError(fmt::format("Cannot read the settings file {}", file.string()));
    }
    try {
        MergeJson(JsonValue::Parse(*text), *this, {.refuseUnknownMembers = true});
        Validate();
    } catch (const std::runtime_error& error) {
        throw ConfigurationError(fmt::format("Bad setting in {}: {}", file.string(), error.what()));
    }
}

void GameConfiguration::Validate() {
    RequireNotNegative("requestTimeout", requestTimeout);
    RequireNotNegative("productsCacheTimeout", productsCacheTimeout);
    RequireNotNegative("leadersCacheTimeout", leadersCacheTimeout);
    RequireNotNegative("offersCacheTimeout", offersCacheTimeout);
    RequireNotNegative("vSyncCount", vSyncCount);
    RequireNotNegative("lastPlayedStoreLimit", lastPlayedStoreLimit);
    RequirePrintable("sharedKey", sharedKey, SharedKeyLength);
    RequirePrintable("payloadMarker", payloadMarker, PayloadMarkerLength);
    if (HasApiUrl()) {
        SetApiUrl(_apiProdUrl);
    }
}

void GameConfiguration::Install(GameConfiguration configuration) {
    installed = std::make_shared<GameConfiguration>(std::move(configuration));
}

std::shared_ptr<GameConfiguration> GameConfiguration::Installed() {
    return installed;
}

std::string GameConfiguration::CheckConfProperty(std::string value) {
    if (Trimmed(value).empty()) {
        Log::Error("value cannot be null!");
    }
    return value;
}

void GameConfiguration::SetApiUrl(std::string url) {
    if (!HttpClient::IsWebAddress(url)) {
        throw ConfigurationError("the API address (\"apiProdUrl\") must start with http:// or https://");
    }
    _apiProdUrl = url.ends_with('/') ? std::move(url) : url + '/';
}

std::string GameConfiguration::StoreUrl() const {
    return fmt::format("https://{}/store/apps/details?id={}", storeHost, AndroidAppId());
}

} // namespace KW
