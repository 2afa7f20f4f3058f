#pragma once

#include <string>

#include "Corvane/SettingsManager.h"

/// As analytics know the kinds of login.
inline std::string NameOf(KW::LoginType type) {
    switch (type) {
    case KW::LoginType::Guest:
        return "Guest";
    case KW::LoginType::Facebook:
        return "Facebook";
    case KW::LoginType::Apple:
        return "Apple";
    default:
        return "None";
    }
}
