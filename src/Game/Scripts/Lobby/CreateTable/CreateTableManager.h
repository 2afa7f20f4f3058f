#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/Scripts/StateMachine/DialogBase.h"
#include "Platform/Data/JsonMapper.h"

namespace engine {
class Label;
class TextInput;
class Toggle;
class ToggleGroup;
} // namespace engine

class ErrorPulse;
class Locale;

/// A table of the player's own in the current lobby: a bet inside the lobby's range, a target score and four rules.
/// Opened for a challenge, it makes the table private and invites the friend to it.
class CreateTableManager final : public DialogBase {
public:
    static constexpr std::string_view StorageKey = "__createTable__";

    /// The choices that the device remembers. The bet and the private switch are chosen anew each time.
    struct Settings {
        int Score = 0;
        bool StraightGin = false;
        bool Rush = false;
        bool Joker = false;

        JsonFields JsonNames() {
            return {{"Score", Score}, {"StraightGin", StraightGin}, {"Rush", Rush}, {"Joker", Joker}};
        }
    };

    /// The friend to invite; 0 for none. Forgotten when the dialog closes.
    int challengePlayerId = 0;
    Ref<ToggleGroup> scoreToggleGroup;
    std::vector<Ref<Toggle>> scoreToggles;
    /// One for each score toggle.
    std::vector<Ref<Label>> scoreValueLabels;
    Ref<Toggle> straightGinToggle;
    Ref<Toggle> privateToggle;
    Ref<Toggle> rushToggle;
    Ref<Toggle> jokerToggle;
    Ref<TextInput> inputField;
    /// Tells the player why a typed bet was refused.
    Ref<ErrorPulse> betError;
    /// The lobby's limits, beside the bet. Optional.
    Ref<Locale> betRangeLabel;
    /// Slides in from the right.
    Ref<Node> dialogRectTransform;

    Task<> Refresh();
    void OnBetEndEdit(const std::string& newValue);
    int GetScore() const;
    int GetFlags() const;
    /// Sends the table's request, or opens the store for a player who cannot cover the bet.
    void Done();
    void LoadSettings();
    void SaveSettings();

    std::int64_t Bet() const { return _bet; }

    /// The bet that the player's money suggests in a lobby with these limits.
    static std::int64_t ProposedBet(std::int64_t money, std::int64_t minBet, std::int64_t maxBet);
    /// Reads a bet as it was typed or shown: whole chips, with or without group separators between each three digits.
    /// Anything else, a decimal point too, is no bet.
    static std::optional<std::int64_t> ReadBet(std::string_view text);

private:
    void OnOpen() override;
    /// Tells the player that the text in the bet field is no bet; the bet that stood is kept.
    void RefuseBet();
    void OnClose() override;
    void ShowScores();
    void ShowBet(std::int64_t bet);

    Settings _settings;
    std::int64_t _bet = 0;
    Tween _slide;
};
