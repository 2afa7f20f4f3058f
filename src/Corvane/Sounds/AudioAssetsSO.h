#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Corvane/Sounds/SFXClip.h"

/// The sound table: a record for each event of the lobby and the table. `tools/synth` makes the clips.
///
/// All effects pass through one source, whose volume and pitch the latest record sets for everything that still
/// sounds. So the records leave both alone, and each clip is made at its own loudness.
class AudioAssetsSO {
public:
    SFXClip openPanel{{"open-panel"}};
    SFXClip closePanel{{"close-panel"}};
    SFXClip buttonClick{{"button-click"}};
    SFXClip dailyBonusReveal{{"bonus-reveal"}};
    SFXClip chestOpenCoin{{"chest-coins"}};
    SFXClip chipsSound{{"chips"}};
    SFXClip offer{{"offer"}};
    SFXClip storeItemCoin{{"store-item"}};
    SFXClip purchaseCoinAnimation{{"coin-shower"}};
    SFXClip chest{{"chest"}};
    SFXClip singleCoinEffect{{"coin"}};
    SFXClip gameStart{{"game-start"}};
    SFXClip opponentFound{{"opponent-found"}};
    SFXClip pass{{"pass"}};
    SFXClip jackpot{{"jackpot"}};
    SFXClip switchTurn{{"switch-turn"}};
    SFXClip endTurn{{"end-turn"}};
    SFXClip shuffleCards{{"shuffle"}};
    SFXClip piggyClaim{{"piggy-bank"}};
    SFXClip sticker{{"sticker"}};
    SFXClip win{{"win"}};
    SFXClip lose{{"lose"}};
    SFXClip gameActionButton{{"action-button"}};
    SFXClip deadWoodMerge{{"deadwood-merge"}};
    SFXClip setPer{{"meld-made"}};
    SFXClip setHandWithoutSetPer{{"sort-hand"}};
    SFXClip slamCard{{"slam-card"}};
    SFXClip dealCard{{"deal-card"}};
    SFXClip newMessage{{"message-in"}};
    SFXClip deleteMessage{{"message-delete"}};
    SFXClip sendMessage{{"message-out"}};
    SFXClip lobbyNotifications{{"notification"}};
    SFXClip challengeNotification{{"challenge"}};
    SFXClip lobbyMusic{{.name = "lobby-music", .endless = true}};

    /// Takes of one sound, so that repeated moves do not sound alike. None is empty.
    std::vector<SFXClip> pickCards = Takes("pick-card", 3);
    std::vector<SFXClip> throwCards = Takes("throw-card", 4);
    std::vector<SFXClip> meldCards = Takes("lay-meld", 3);
    std::vector<SFXClip> meldPerCards = Takes("lay-deadwood", 3);
    std::vector<SFXClip> layOffCards = Takes("lay-off", 3);

    /// A gift plays one or two of these.
    std::vector<SFXClip> animatedGiEffects{
        {{"gift-music-box"}}, {{"gift-squeak"}}, {{"gift-fizz"}},  {{"gift-fanfare"}},
        {{"gift-splat"}},     {{"gift-throw"}},  {{"gift-party"}}, {{"gift-cork"}},
        {{"gift-harp"}},      {{"gift-serve"}},  {{"gift-royal"}}, {{"gift-unveil"}},
    };

    /// Kept with the table's data, though nothing reads it.
    int32_t _dealCount = 0;

    SFXClip& PiggyCollect() { return piggyClaim; }
    SFXClip& Notifications() { return lobbyNotifications; }

    /// Each call picks a take at random.
    SFXClip& PickCards() { return AnyOf(pickCards); }
    SFXClip& ThrowCards() { return AnyOf(throwCards); }
    SFXClip& MeldCards() { return AnyOf(meldCards); }
    SFXClip& MeldPerCards() { return AnyOf(meldPerCards); }
    SFXClip& LayOffCards() { return AnyOf(layOffCards); }

    /// Each replaces the first take.
    void SetPickCards(const SFXClip& take) { pickCards.front() = take; }
    void SetThrowCards(const SFXClip& take) { throwCards.front() = take; }
    void SetMeldCards(const SFXClip& take) { meldCards.front() = take; }
    void SetMeldPerCards(const SFXClip& take) { meldPerCards.front() = take; }
    void SetLayOffCards(const SFXClip& take) { layOffCards.front() = take; }

    /// The gift sound at `index`; outside the list, the button click.
    SFXClip& AnimatedGiEffects(int index);

private:
    static std::vector<SFXClip> Takes(const std::string& name, int count);
    static SFXClip& AnyOf(std::vector<SFXClip>& takes);
};
