/*
 * Collects received bytes and hands out the maps they encode. The caller fills Room, reports the
 * count to Received, then calls Next until it gives nothing. A header can arrive before its body,
 * so its length waits in _payload between calls.
 */
#include "Corvane/Network/FrameReader.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Corvane/Prelude.h"
#include "Corvane/Util/Json.h"
#include "Platform/Base/Log.h"

namespace KW {
namespace {

bool IsCredential(std::string key) {
    constexpr std::array Marks{"psid", "session", "devicekey", "token", "authcode", "password", "secret"};
    for (char& letter : key) {
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    // Marks match anywhere in the lowercased key, so accessToken is caught by token; mk must be
    // the whole key, as two letters could turn up inside harmless ones.
    return key == "mk" || std::ranges::any_of(Marks, [&](const char* mark) { return key.find(mark) != key.npos; });
}

Value Masked(const Value& value) {
    if (const Dynamic* map = value.AsDynamic()) {
        Dynamic masked;
        for (const auto& [key, entry] : *map) {
            // A matching key hides its whole entry, nested maps and lists included.
            masked.Set(key, IsCredential(key) ? Value("***") : Masked(entry));
        }
        return masked;
    }
    if (const ValueList* items = value.AsList()) {
        ValueList masked(items->size());
        std::ranges::transform(*items, masked.begin(), Masked);
        return masked;
    }
    return value;
}

} // namespace

std::span<char> FrameReader::Room() {
    _input.Compact();
    return _input.Buffer().subspan(_input.Length());
}

void FrameReader::Received(int count) {
    if (count > 0) {
        _input.SetLength(_input.Length() + count);
    }
}

void FrameReader::Clear() {
    _input.Clear();
    // A length kept from the old stream would make the next stream's header be read as body.
    _payload.reset();
}

std::optional<Dynamic> FrameReader::Next() {
    while (const std::optional<std::string_view> body = NextBody()) {
        const std::optional<Value> value = _decoder.DecodeBody(*body);
        if (!value) {
            Log::Warning("Skipped a frame from the game server whose {} bytes hold no whole value", body->size());
        } else if (value->AsDynamic()) {
            Log::Info("<color=#00ff00>>>>{}</color>", Json::stringify(Masked(*value)));
            return value->Entries();
        }
    }
    return std::nullopt;
}

std::optional<std::string_view> FrameReader::NextBody() {
    if (!_payload && _input.Available() >= Codec::HeaderSize) {
        _payload = _input.ReadShort();
        Log::Info("--payload: {}", *_payload);
    }
    if (!_payload || _input.Available() < *_payload) {
        return std::nullopt;
    }
    // Empties _payload as it reads, so the next call starts at a header.
    return _input.ReadBytes(*std::exchange(_payload, std::nullopt));
}

} // namespace KW
