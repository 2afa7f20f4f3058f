#pragma once

#include <array>

#include "Game/Scripts/StateMachine/DialogBase.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// The tab bar that slides in beside the friends, referral and leaderboard dialogs and switches between them.
class SocialManager final : public Component {
public:
    static constexpr int FriendsTab = 0, ReferralTab = 1, LeaderBoardTab = 2, TabCount = 3;
    static constexpr float HiddenX = -355;

    Ref<Node> container;
    Ref<Node> tabSelector;
    /// The selector's local y for each tab.
    std::array<float, TabCount> tabPositions{};
    std::array<Ref<DialogBase>, TabCount> tabDialogs;
    /// For the selected tab, then for the others.
    std::array<Color, 2> iconColors;
    std::array<Color, 2> labelColors;
    std::array<Ref<Image>, TabCount> iconImages;
    std::array<Ref<Label>, TabCount> labels;
    /// The part that slides.
    Ref<Node> tabsRectTransform;

    /// Shows the bar, closes the other tabs' dialogs and opens this one's.
    void ChangeTab(int tab);
    void Show();
    /// Does nothing when a dialog closes only to make way for another tab.
    void Hide();

private:
    bool _isOpen = false;
    int _currentTab = FriendsTab;
    bool _changingTabs = false;
    Tween _slide;
    Tween _selectorMove;
};
