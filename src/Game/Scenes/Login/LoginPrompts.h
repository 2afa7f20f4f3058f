#pragma once

#include "Game/Scenes/Theme/Spot.h"

class LoginErrorManager;
class NewVersionState;
class PrivacyState;

/// The links to the terms and to the privacy policy, side by side. Returns their row.
Node& AddLegalLinks(Node& parent, const ui::Spot& spot);

void BuildPrivacyPrompt(Node& parent, PrivacyState& state);
void BuildNewVersionPrompt(Node& parent, NewVersionState& state);
LoginErrorManager& BuildLoginErrors(Node& parent);
