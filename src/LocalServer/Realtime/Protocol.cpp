/*
 * Builds the server's messages, reads single entries out of the clients' messages, and converts
 * whole messages to and from bytes through KW::Codec. The readers check an entry's kind before
 * converting it, and leave the choice of a default to the caller.
 */
#include "LocalServer/Realtime/Protocol.h"

#include "Corvane/Util/Codec.h"

namespace server {

Dynamic UpdateMessage(Target target, const Dynamic& entries) {
    return Dynamic{{"c", Command::Update}, {"t", target}}.AddAll(entries);
}

Dynamic ErrorMessage(ErrorType type, std::string_view text) {
    return {{"c", Command::Error}, {"n", type}, {"m", text}};
}

std::optional<std::int64_t> LongIn(const Dynamic& message, std::string_view key) {
    return message[key].IsNumeric() ? std::optional(message.ToLong(key)) : std::nullopt;
}

std::optional<int> IntIn(const Dynamic& message, std::string_view key) {
    return message[key].IsInt() ? std::optional(message.ToInt(key)) : std::nullopt;
}

std::optional<std::string> TextIn(const Dynamic& message, std::string_view key) {
    return message[key].AsText() ? message.ToString(key) : std::nullopt;
}

std::vector<int> IntsIn(const Dynamic& message, std::string_view key) {
    // One item of another kind empties the whole result, not just its own place.
    return std::ranges::all_of(message[key].Items(), &Value::IsInt) ? message.ToIntList(key) : std::vector<int>();
}

std::string EncodeFrame(const Dynamic& message) {
    const auto frame = KW::Codec().Encode(message);
    // Writing an empty string adds nothing to a connection's output, so a message too large for a
    // frame is dropped whole.
    return frame ? std::string(frame->Bytes()) : std::string();
}

std::optional<Dynamic> DecodeBody(std::string_view body) {
    const std::optional<Value> value = KW::Codec().DecodeBody(body);
    return value && value->AsDynamic() ? std::optional(value->Entries()) : std::nullopt;
}

} // namespace server
