#pragma once

#include <string>
#include <string_view>

namespace server::Secrets {

/// 128 unguessable bits as hexadecimal text.
std::string NewToken();

/// SHA-256 as hexadecimal text. Keys, sessions and receipts are kept and compared only in this form.
std::string Digest(std::string_view secret);

} // namespace server::Secrets
