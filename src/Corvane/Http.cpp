/*
 * Builds and sends requests to the game server, and downloads offer artwork and pictures. A server
 * request gets its address, client facts and optional encryption in `ApiRequest`, then passes
 * through `Send`, which turns a missing configuration into a failed response. Downloads skip both
 * steps and hand a plain request straight to `HttpClient`. Artwork is looked for in a disk cache
 * first, and only its transfers are retried.
 */
#include "Corvane/Http.h"

#include <vector>

#include <fmt/format.h>

#include "Corvane/Corvane.h"
#include "Corvane/DeviceKey/DeviceKey.h"
#include "Corvane/OfferArtwork.h"
#include "Corvane/SettingsManager.h"
#include "Corvane/Util/Crypto.h"
#include "Corvane/Util/Json.h"
#include "Platform/Base/Files.h"
#include "Platform/Base/Log.h"
#include "Platform/Core/Application.h"
#include "Platform/Services/Device.h"

namespace KW {
namespace {

// The count includes the first try. A bundle that stays out of reach is requested 3 times, with a
// delay after each failure, the last one included.
constexpr int BundleAttempts = 3;
constexpr double BundleRetryDelay = 1;

/// Unlike a loose map, this can hold a field without a value.
using FormFields = std::vector<Dynamic::Entry>;

// Keys and values are both escaped, so a `&` or `=` inside a value cannot split a field. The texts
// `x y` for `a` and `1&2` for `b` give `a=x+y&b=1%262`.
std::string FormBody(const FormFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Http::Escape(key), Http::Escape(value.ToString()));
    }
    return body;
}

// Writes the fields as one JSON object in their given order, puts the marker in front, and
// encrypts the whole. The single `data` field that results replaces them all, and `FormBody` still
// has to escape it.
FormFields Encrypted(const FormFields& fields, const GameConfiguration& config) {
    std::string members;
    for (const auto& [key, value] : fields) {
        members += fmt::format("{}{}:{}", members.empty() ? "" : ",", Json::quote(key), Json::stringify(value));
    }
    return {{"data", Crypto::AES::DoEncrypt(config.payloadMarker + '{' + members + '}', config.sharedKey)}};
}

HttpRequest PlainRequest(std::string url) {
    return {.url = std::move(url), .timeout = static_cast<double>(Corvane::Configuration().requestTimeout)};
}

// An empty field list is not the same as none: it still makes a post that carries the client
// facts. Without fields, `encrypted` has no effect.
std::optional<HttpRequest> ApiRequest(std::string_view endpoint, std::optional<FormFields> fields, bool encrypted) {
    const GameConfiguration* config = Http::Config();
    if (!config) {
        return std::nullopt;
    }
    // The endpoint is joined on with no separator, so one such as `auth/mobile` relies on the base
    // address ending in a slash.
    HttpRequest request = PlainRequest(config->ApiUrl().append(endpoint));
    if (fields) {
        // The client facts are added before encryption, so an encrypted post holds them inside
        // `data`.
        fields->push_back({"clientversion", R::ClientVersionCode()});
        fields->push_back({"clienttype", R::ClientType()});
        request.body = FormBody(encrypted ? Encrypted(*fields, *config) : *fields);
        request.headers = {{"Content-Type", "application/x-www-form-urlencoded"},
                           {"User-Agent", Device::Model() + '/' + Device::OperatingSystem()}};
    }
    return request;
}

std::shared_ptr<const OfferArtwork> LoadBundle(std::string_view zip) {
    try {
        return std::make_shared<OfferArtwork>(OfferArtwork::FromBundle(zip));
    } catch (const BundleError& error) {
        Log::Error("Error loading AssetBundle: {}", error.what());
        return nullptr;
    }
}

/// Named by the bundle's path and version, not its host: the local server takes a new port at every start, and a
/// restart should still find the artwork that it fetched before.
std::filesystem::path BundleCacheFile(const std::string& url, std::uint32_t version) {
    const size_t scheme = url.find("://");
    // Skipping 3 characters passes over `://`: with the mark at index 4, the search for the path's
    // slash starts at 7. An address without a scheme, or without a path, is used whole.
    const size_t path = scheme == std::string::npos ? 0 : url.find('/', scheme + 3);
    const std::string key = path == std::string::npos ? url : url.substr(path);
    // The version is part of the hashed text, so a new version misses the older file and is
    // downloaded.
    return Application::DataDirectory() / "bundles" / (Crypto::SystemMD5(key + std::to_string(version)) + ".zip");
}

// The radius is half the width, whatever the height. In a 4 by 4 picture it is 2: the corner at
// offset (-2, -2) has 8 > 4 and is cleared, while (-2, 0) has 4 and stays.
void CropToCircle(Bitmap& picture) {
    constexpr int Channels = 4;
    const int radius = picture.width / 2;
    auto pixel = picture.pixels.begin();
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column, pixel += Channels) {
            // The squares need 64 bits: an offset of 50,000 gives 2,500,000,000, too much for a
            // 32-bit int.
            const std::int64_t x = column - radius;
            const std::int64_t y = row - picture.height / 2;
            if (x * x + y * y > std::int64_t{radius} * radius) {
                std::fill_n(pixel, Channels, 0);
            }
        }
    }
}

} // namespace

const GameConfiguration* Http::Config() {
    // The facade keeps ownership, so callers must not delete the pointer.
    return Corvane::Instance ? Corvane::Instance->gameConfiguration.get() : nullptr;
}

const engine::JsonSettings& Http::JsonSettings() {
    static const engine::JsonSettings settings{};
    return settings;
}

std::optional<HttpRequest> Http::CreateRequest(std::string_view endpoint, std::optional<Dynamic> postData,
                                               bool encrypted) {
    if (!postData) {
        return ApiRequest(endpoint, std::nullopt, encrypted);
    }
    return ApiRequest(endpoint, FormFields(postData->begin(), postData->end()), encrypted);
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    // Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes. The unsigned type
    // keeps bytes above 127 from turning negative, which would spoil the two hex digits.
    for (const unsigned char byte : text) {
        if ((byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) {
            escaped += static_cast<char>(byte);
        } else {
            // A real plus sign becomes `%2B`, which keeps it distinct from a space.
            escaped += byte == ' ' ? "+" : fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string Http::GenerateContent(const Dynamic& postData) {
    return FormBody(FormFields(postData.begin(), postData.end()));
}

Task<HttpResponse> Http::Send(std::optional<HttpRequest> request) {
    if (!request) {
        co_return HttpResponse{.error = "The game has no configuration"};
    }
    HttpResponse response = co_await HttpClient::Send(*request);
    if (!response.Succeeded()) {
        // Logs the address and the error but not the body, which may hold sign-in fields.
        Log::Warning("The request to {} failed: {}", request->url, response.error);
    }
    co_return response;
}

Task<LoginResult> Http::Auth(Dynamic postData) {
    FormFields fields(postData.begin(), postData.end());
    fields.push_back({"devicekey", DeviceKey::Value()});
    fields.push_back({"sdevicekey", SettingsManager::LastDeviceKey()});
    const auto request = ApiRequest("auth/mobile", std::move(fields), true);
    // `Send` gets a copy, because the request is looked at again below to tell a missing
    // configuration from a lost connection.
    const HttpResponse response = co_await Send(request);

    LoginResult failure;
    failure.InternalError = response.error;
    if (response.Succeeded()) {
        try {
            co_return GetModel<LoginResult>(response.body);
        } catch (const JsonError& error) {
            Log::Warning("The answer to the sign-in is unreadable: {}", error.what());
            failure.InternalError = error.what();
        }
    } else if (request && response.status == 0) {
        // Status 0 on a request that was really made means that no HTTP answer came back. A
        // refusal with an HTTP status keeps only the error text.
        failure.ErrorCode = static_cast<int>(LoginErrorType::NoInternet);
    }
    co_return failure;
}

Task<std::shared_ptr<const OfferArtwork>> Http::GetAssetBundle(std::string url, std::uint32_t version) {
    const std::filesystem::path cacheFile = BundleCacheFile(url, version);
    if (const auto cached = Files::Read(cacheFile)) {
        // A cached file that no longer loads is not fatal: control falls through to the download,
        // which replaces it.
        if (auto artwork = LoadBundle(*cached)) {
            co_return artwork;
        }
    }
    HttpRequest request = PlainRequest(url);
    request.sizeLimit = OfferArtwork::MaxBundleSize;
    for (int attempt = 1; attempt <= BundleAttempts; ++attempt) {
        const HttpResponse response = co_await HttpClient::Send(request);
        if (response.Succeeded()) {
            auto artwork = LoadBundle(response.body);
            // Only a bundle that loads is cached. If the directory cannot be made, the artwork is
            // still returned.
            if (artwork && Files::MakePrivateDirectory(cacheFile.parent_path())) {
                Files::WriteAtomically(cacheFile, response.body, Files::Durability::Relaxed);
            }
            // Also reached with null when the transfer worked but the bundle did not load; only
            // failed transfers are tried again.
            co_return artwork;
        }
        Log::Warning("Error on request at: {} - Error: {}. Retrying... ({}/{})", url, response.error, attempt,
                     BundleAttempts);
        co_await Delay(BundleRetryDelay);
    }
    Log::Error("Failed to download AssetBundle after {} retries.", BundleAttempts);
    co_return nullptr;
}

Task<std::optional<Bitmap>> Http::GetTexture(std::string url, std::optional<int> width, std::optional<int> height,
                                             bool applyOvalCrop) {
    const HttpResponse response = co_await HttpClient::Send(PlainRequest(url.starts_with("//") ? "https:" + url : url));
    std::optional<Bitmap> picture = response.Succeeded() ? Bitmap::Decode(response.body) : std::nullopt;
    // An empty optional compares as less than 0, so a missing size fails the test just as zero or
    // a negative one does.
    if (picture && width > 0 && height > 0) {
        picture = picture->Resized(*width, *height);
    }
    // Cropping follows resizing, because the circle is measured on the final picture: a width of
    // 64 gives a radius of 32.
    if (picture && applyOvalCrop) {
        CropToCircle(*picture);
    }
    co_return picture;
}

Task<Sprite> Http::GetSprite(std::string url, std::optional<int> width, std::optional<int> height, bool applyOvalCrop) {
    std::optional<Bitmap> picture = co_await GetTexture(url, width, height, applyOvalCrop);
    // A picture that cannot be had gives a default sprite, not an error.
    co_return picture ? Sprite::FromBitmap(url, std::move(*picture)) : Sprite();
}

} // namespace KW
