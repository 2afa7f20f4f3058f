#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "Corvane/Answer.h"
#include "Corvane/Model/LoginResult.h"
#include "Corvane/ToModel.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Net/HttpClient.h"

namespace KW {

class GameConfiguration;
struct OfferArtwork;

/// The way to the game server's HTTP interface, and the downloader of remote files.
class Http {
public:
    template <class T>
    using Converter = T (*)(const JsonValue&);

    /// The facade's record, or null.
    static const GameConfiguration* Config();
    /// How answers are mapped onto records: a null leaves its field alone. Made the first time it is asked for.
    static const engine::JsonSettings& JsonSettings();

    /// A GET without post data; otherwise a form post with the client facts added. Nothing without a configuration.
    static std::optional<HttpRequest> CreateRequest(std::string_view endpoint, std::optional<Dynamic> postData,
                                                    bool encrypted);
    static std::string GenerateContent(const Dynamic& postData);
    /// The text as a value of a form or of a query.
    static std::string Escape(std::string_view text);

    /// A failed transfer gives a default record. An answer that cannot be read throws JsonError, which names the
    /// endpoint.
    template <class T>
    static Task<Answer<T>> Get(std::string endPoint, std::optional<Dynamic> postData, bool encrypted = false,
                               Converter<T> customConverter = &ReadRecord<T>) {
        const HttpResponse response = co_await Send(CreateRequest(endPoint, std::move(postData), encrypted));
        if (!response.Succeeded()) {
            co_return Answer<T>{T(), true};
        }
        try {
            co_return Answer<T>{GetModel<T>(response.body, customConverter)};
        } catch (const JsonError& error) {
            throw JsonError(fmt::format("the answer to {} cannot be read: {}", endPoint, error.what()));
        }
    }

    /// An empty text gives a default record.
    template <class T>
    static T GetModel(std::string_view text, Converter<T> customConverter = &ReadRecord<T>) {
        return Trimmed(text).empty() ? T() : customConverter(JsonValue::Parse(text));
    }

    /// Signs in, as a guest unless `postData` holds a token. Never throws: the result says what went wrong.
    static Task<LoginResult> Auth(Dynamic postData = {});

    /// An offer's artwork, downloaded once for each version. Null when it cannot be had or breaks the format's rules.
    static Task<std::shared_ptr<const OfferArtwork>> GetAssetBundle(std::string url, std::uint32_t version);

    /// A downloaded picture, or nothing. It is resized only when both `width` and `height` are given.
    static Task<std::optional<Bitmap>> GetTexture(std::string url, std::optional<int> width = {},
                                                  std::optional<int> height = {}, bool applyOvalCrop = false);
    static Task<Sprite> GetSprite(std::string url, std::optional<int> width = {}, std::optional<int> height = {},
                                  bool applyOvalCrop = false);

    template <class T>
    static T ReadRecord(const JsonValue& json) {
        return FromJson<T>(json);
    }

private:
    static Task<HttpResponse> Send(std::optional<HttpRequest> request);
};

} // namespace KW
