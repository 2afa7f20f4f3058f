#pragma once

#include <array>
#include <string>
#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class Label;
class TextInput;
class Toggle;
} // namespace engine

class CopyFeedback;
class ErrorPulse;
class Locale;
class SocialManager;

/// The social bar's page of referral codes: one tab hands out the player's own, the other redeems somebody else's.
class ReferralManager final : public DialogBase {
public:
    enum Tab { Refer, Redeem };

    Ref<SocialManager> socialManager;
    Ref<Label> tabLabelRefer;
    Ref<Label> tabLabelRedeem;
    /// The selected caption's, then the other's.
    std::array<Color, 2> tabLabelColors;
    std::vector<Ref<Toggle>> tabToggles;
    std::array<Ref<Node>, 2> tabContents;
    Ref<Label> playerReferralCode;
    /// These name the chips that a redeemed code earns.
    std::vector<Ref<Locale>> rewardLabels;
    Ref<CopyFeedback> tapToCopy;
    Ref<TextInput> inputField;
    Ref<ErrorPulse> errorPanel;
    Ref<ErrorPulse> successPanel;
    Ref<Node> loader;

    void ChangeTab(int tab);
    void TapToCopy();
    void ShareRedeemCode();
    void OnRedeemSubmit();
    /// The server's code picks the text; it is empty when no answer came.
    void ShowError(const std::string& errorCode);

private:
    void OnStart() override;
    void OnOpen() override;
    void OnClose() override;
    void ShowOwnCode();
    /// Static, so that an accepted code makes its friend even when the lobby has gone by then.
    static Task<> Submit(Ref<ReferralManager> dialog, std::string code);

    int _currentTab = -1;
};
