#pragma once

#include <string_view>

/// Each feeds one input to the code that meets such bytes from outside, and aborts when that code misbehaves.
/// A target's seeds are in `corpus/` under its name; an input that once found a fault belongs there too.
namespace fuzz {

/// A stream from the game host, through the controller and into the models. An input that starts with a brace is
/// JSON instead, one message a line, which keeps seeds readable and mutations well-framed; each message then follows
/// frames that cannot be read, and none of them may cost it.
void Frames(std::string_view input);
void JsonText(std::string_view input);
/// The body of an answer, read as that of every endpoint.
void HttpAnswers(std::string_view input);
/// A zip file. Any other input is a manifest line followed by the picture "p", zipped here to get past the checksums.
void Bundles(std::string_view input);

} // namespace fuzz
