#pragma once

#include <vector>

#include "Game/Prelude.h"

class PiggyBankItem;
class PiggyButton;
class PiggyCoinAnimation;
class Locale;

/// The table's view of the play-count bonus. During a hand its button shows how many hands the current step still
/// needs, and offers the claim when they are played; a tap then sends the claim while coins fly to the player's seat.
/// Other taps open the ladder of steps, or between hands a notice to keep playing.
class PiggyBank : public Component {
public:
    enum Status { Idle = 0, InProgress = 1, Claiming = 3 };

    /// One row for each step, in step order. Rows beyond the bonus's steps are hidden.
    std::vector<Ref<PiggyBankItem>> piggyBankItemList;
    Ref<Node> contentParent;
    Ref<Node> piggyItemContent;
    Ref<Node> keepPlayingObject;
    /// The notice's words: to keep playing, or that a full piggy waits for the next hand.
    Ref<Locale> noticeTitle;
    Ref<Locale> noticeText;
    Ref<PiggyButton> piggyButton;
    Ref<PiggyCoinAnimation> piggyCoinAnimation;

    /// Ignored while the claim's coins fly, and when it would change nothing.
    void SetPiggyButtonStatus(int status);
    int StatusNow() const { return _status; }
    void PiggyButtonShow();
    /// Also closes the content.
    void PiggyButtonHide();
    void OnPiggyButtonClicked();
    void OpenContent(bool isProgress);
    void CloseContent();
    void ContentRefresh();
    void SetTestPiggyStatus(int status) { SetPiggyButtonStatus(status); }

private:
    bool IsClaiming() const { return _claimSequence.IsAlive(); }
    void RefreshButton() const;
    void Claim();

    int _status = Idle;
    Sequence _claimSequence;
};
