/*
 * Shows one of two panels for a failed sign-in: a ban has its own, and other errors share one
 * whose texts are picked by code.
 */
#include "Game/Scripts/Login/LoginErrorManager.h"

#include "Game/Scripts/Util/Locale.h"
#include "Platform/Text/Localization.h"
#include "Platform/UI/Label.h"

namespace {

// With the prefix "title_" and code 7, this uses "title_7" if the label's own table has it, and
// otherwise "title_".
void ShowEntry(Locale& label, const std::string& prefix, int code) {
    const std::string entry = prefix + std::to_string(code);
    label.SetReference(Localization::Find(label.GetLabel().GetText().Table(), entry) ? entry : prefix);
}

} // namespace

void LoginErrorManager::Show(LoginErrorType type) {
    const bool banned = type == LoginErrorType::Banned;
    banPanel->SetActive(banned);
    errorPanel->SetActive(!banned);
    if (!banned) {
        const int code = static_cast<int>(type);
        ShowEntry(*errorTitle, errorTitleRefKey, code);
        ShowEntry(*errorDescription, errorDescriptionRefKey, code);
        errorCode->Set(code);
    }
}

void LoginErrorManager::ButtonClick() {
    banPanel->SetActive(false);
    errorPanel->SetActive(false);
}
