#pragma once

#include "Game/Prelude.h"
#include "Game/Scripts/Util/Locale.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"

/// The table's stakes and rules. Before a match it adds a card of details, over smoke that dims the cloth.
class TableInfoPanel : public Component {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<CanvasGroup> smokeCanvasGroup;
    Ref<CanvasGroup> tableInfoExtraCanvasGroup;
    Ref<Locale> betLabel;
    Ref<Locale> scoreLabel;
    Ref<Locale> jackpotLabel;
    Ref<Locale> gameTypeLabel;
    Ref<Image> jokerImage;
    Ref<Image> rushImage;
    Ref<Image> lobbyImage;
    /// By lobby id. An id past them takes the nearest.
    std::vector<Sprite> lobbyImageSprites;
    Ref<Node> privateBadge;

    void Refresh(std::int64_t bet, int score, std::int64_t jackpot, bool isStraight, bool joker, bool rush, int lobby,
                 bool isPrivate);
    void Show();
    void Hide();
    void SmokeOn();
    void SmokeOff();
    void ExtraInfoOn();
    void ExtraInfoOff();

private:
    void OnCreate() override;

    Tween _panelFade;
    Tween _smokeFade;
    Tween _extraFade;
    bool _shown = false;
};
