#pragma once

#include <vector>

#include "Game/Prelude.h"

namespace engine {
class Label;
}

class Avatar;
class Locale;

/// A ticker of the day's best players: each row slides in, stays, and slides out as the next one comes.
class LeadersButton final : public Component {
public:
    struct Row {
        Ref<Node> node;
        Ref<Avatar> avatar;
        Ref<Label> nickNameText;
        Ref<Locale> moneyLocale;
    };

    /// How far above and below the window a row waits.
    static constexpr float Travel = 100;

    std::vector<Row> leaderRows;
    float moveDuration = 0.4f;
    float delayEachRow = 2;
    Ref<Node> notAnyLeaderTextObject;

    Task<> Setup();
    /// Starts the ticker over, after something has stopped its tweens.
    void Restart();

private:
    void OnStart() override;
    void AnimateRow();

    bool _filled = false;
};
