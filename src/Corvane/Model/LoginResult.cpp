/*
 * Turns two raw fields of a sign-in answer into an error type and a port list.
 */
#include "Corvane/Model/LoginResult.h"

#include "Platform/Base/Parsing.h"

namespace KW {

LoginErrorType LoginResult::LoginError() const {
    // A failure that came with code 0 would otherwise read as None.
    return ErrorCode != 0 || Success ? static_cast<LoginErrorType>(ErrorCode) : LoginErrorType::WebserverError;
}

std::vector<int> LoginResult::GamePorts() const {
    return ParseNumberList(_gamePortAlternatives).value_or(std::vector<int>());
}

} // namespace KW
