/*
 * Turns the dialog's toggles and bet field into a create-table request. Opening loads the stored
 * choices, fills the score toggles from the current lobby and proposes a bet; closing writes the
 * choices back. The bet lives twice, as the number _bet and as the text in the field: ShowBet sets
 * both, while a text that ReadBet refuses leaves _bet as it was. Done therefore reads the field
 * again before it sends _bet.
 */
#include "Game/Scripts/Lobby/CreateTable/CreateTableManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Lobbies.h"
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Lobby/LobbyManager.h"
#include "Game/Scripts/Store/StoreManager.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/Base/Parsing.h"
#include "Platform/Data/Preferences.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr float SlideTime = 0.15f;
/// Where the panel waits off screen, right of its place.
constexpr float AwayX = 980;
/// A proposed bet is a tenth of the player's money.
constexpr std::int64_t MoneyShare = 10;
constexpr float BetErrorHold = 2.5f;

/// Group separators that a bet may have been shown or typed with: comma, apostrophe, spaces and thin spaces. A full
/// stop is none of them: "1.5" is no whole number of chips.
size_t SeparatorAt(std::string_view text, size_t at) {
    // The result is a length in bytes, 0 for no separator. In UTF-8 the comma takes 1 byte, the
    // no-break space 2 and the narrow one 3, so callers must step by the result and not by 1.
    for (const std::string_view separator : {",", "'", " ", "\u00a0", "\u202f", "\u2019"}) {
        if (text.substr(at, separator.size()) == separator) {
            return separator.size();
        }
    }
    return 0;
}

constexpr size_t GroupDigits = 3;

std::int64_t Clamped(std::int64_t bet, const Lobbies::Lobby::Parameters& lobby) {
    // A maximum below the minimum counts as the minimum: with limits 100 and 50 the result is 100
    // for any bet.
    return std::max(lobby.MinBet, std::min(bet, std::max(lobby.MinBet, lobby.MaxBet)));
}

const Lobbies::Lobby::Parameters* CurrentParams() {
    const auto lobby = Lobbies::CurrentLobby();
    // The pointer reaches into the lobby without owning it. Callers look it up anew each time, and
    // Refresh uses it only before its co_await.
    return lobby ? &lobby->Params : nullptr;
}

} // namespace

std::int64_t CreateTableManager::ProposedBet(std::int64_t money, std::int64_t minBet, std::int64_t maxBet) {
    std::int64_t bet = std::max<std::int64_t>(money, 0) / MoneyShare;
    // Rounds down to a multiple of the minimum. Money of 12,345 with limits 500 and 5,000 gives
    // 1,234 and then 1,000; money of 3,000 gives 300, then 0, which the last line raises to 500. A
    // minimum of 0 would divide by zero, hence the test.
    bet = minBet > 0 ? bet / minBet * minBet : 0;
    return std::max(minBet, std::min(bet, std::max(minBet, maxBet)));
}

std::optional<std::int64_t> CreateTableManager::ReadBet(std::string_view text) {
    text = Trimmed(text);
    // Digits in groups: the first of one to three digits, each after a separator of exactly three.
    std::string digits;
    // Counts the digits since the last separator. "12,345" passes with groups of 2 and 3,
    // "1234,567" fails at its comma, and "1234" passes because the length is checked only where
    // separators occur.
    size_t group = 0;
    bool grouped = false;
    for (size_t at = 0; at < text.size();) {
        if (const size_t separator = SeparatorAt(text, at); separator > 0) {
            // An empty group means a leading separator or two in a row. The first group may be
            // shorter than three digits, later ones may not.
            if (group == 0 || group > GroupDigits || (grouped && group != GroupDigits)) {
                return std::nullopt;
            }
            grouped = true;
            group = 0;
            at += separator;
        } else if (text[at] >= '0' && text[at] <= '9') {
            digits += text[at++];
            ++group;
        } else {
            return std::nullopt;
        }
    }
    // The last group has no separator after it to check it, so "1,23" and "1," are refused here.
    if (digits.empty() || (grouped && group != GroupDigits)) {
        return std::nullopt;
    }
    std::int64_t bet = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), bet);
    // The string holds digits alone, so overflow is the one error left, and from_chars leaves bet
    // at 0 then. The largest value is returned instead, which Clamped brings down to the lobby's
    // maximum.
    return error == std::errc::result_out_of_range ? std::numeric_limits<std::int64_t>::max() : bet;
}

void CreateTableManager::OnOpen() {
    Refresh().Forget();
    container->SetActive(true);
    // A closing slide still under way would hide the container on completion, so it is stopped
    // before the slide in begins.
    _slide.Stop();
    _slide = Tween::AnchoredPositionX(dialogRectTransform, 0, {SlideTime, Ease::OutSine});
}

void CreateTableManager::OnClose() {
    challengePlayerId = 0;
    SaveSettings();
    _slide.Stop();
    // The container stays active until the slide has ended, or the panel would vanish at once.
    _slide = Tween::AnchoredPositionX(dialogRectTransform, AwayX, {SlideTime, Ease::InSine}).OnComplete([this] {
        container->SetActive(false);
    });
}

Task<> CreateTableManager::Refresh() {
    // Must come before ShowScores, which picks the toggle by the loaded score.
    LoadSettings();
    ShowScores();
    const auto* lobby = CurrentParams();
    ShowBet(lobby ? ProposedBet(Me::Player.Money, lobby->MinBet, lobby->MaxBet) : 0);
    if (lobby && betRangeLabel) {
        betRangeLabel->SetValues({lobby->MinBet, lobby->MaxBet});
    }
    straightGinToggle->SetIsOn(_settings.StraightGin);
    rushToggle->SetIsOn(_settings.Rush);
    jokerToggle->SetIsOn(_settings.Joker);
    co_await EndOfFrame();
    // challengePlayerId is read after the wait, so a friend set later in the opening frame still
    // counts.
    privateToggle->SetIsOn(challengePlayerId > 0);
}

void CreateTableManager::ShowScores() {
    const auto* lobby = CurrentParams();
    const std::vector<int> options = lobby ? lobby->ScoreList() : std::vector<int>{};
    const size_t count = std::min(scoreToggles.size(), scoreValueLabels.size());
    const bool stored = std::ranges::find(options, _settings.Score) != options.end();
    for (size_t i = 0; i < count; ++i) {
        Toggle& toggle = *scoreToggles[i];
        const bool offered = i < options.size();
        toggle.SetInteractable(offered);
        if (!offered) {
            continue;
        }
        // GetScore parses this label to learn the chosen score, so it must hold the bare number.
        scoreValueLabels[i]->SetString(std::to_string(options[i]));
        // A score that this lobby does not offer falls back to its first.
        if (stored ? options[i] == _settings.Score : i == 0) {
            toggle.SetIsOn(true);
        }
    }
}

void CreateTableManager::ShowBet(std::int64_t bet) {
    // _bet is assigned nowhere else, so number and text agree until the player types again.
    _bet = bet;
    // Done passes this text through ReadBet, so the format of Common.chips must yield plain digits
    // or groups of three with a separator that SeparatorAt knows.
    inputField->SetStringWithoutNotify(Text("Common.chips").With(bet).Format());
}

void CreateTableManager::OnBetEndEdit(const std::string& newValue) {
    const std::optional<std::int64_t> typed = ReadBet(newValue);
    if (!typed) {
        // What was typed stays in sight beside the reason, for the player to mend.
        RefuseBet();
        return;
    }
    const auto* lobby = CurrentParams();
    ShowBet(lobby ? Clamped(*typed, *lobby) : *typed);
}

void CreateTableManager::RefuseBet() {
    if (betError) {
        betError->Play(Text("CreateTable.wholeChips"), BetErrorHold);
    }
}

int CreateTableManager::GetScore() const {
    // The first toggle that is on decides. With none on, or a label that does not start with a
    // number, the score is 0.
    for (size_t i = 0; i < std::min(scoreToggles.size(), scoreValueLabels.size()); ++i) {
        if (scoreToggles[i]->IsOn()) {
            int score = 0;
            const std::string& text = scoreValueLabels[i]->String();
            std::from_chars(text.data(), text.data() + text.size(), score);
            return score;
        }
    }
    return 0;
}

int CreateTableManager::GetFlags() const {
    return (straightGinToggle->IsOn() ? TableKind::StraightGinBit : 0) |
           (privateToggle->IsOn() ? TableKind::PrivateBit : 0) | (rushToggle->IsOn() ? TableKind::RushBit : 0) |
           (jokerToggle->IsOn() ? TableKind::JokerBit : 0);
}

void CreateTableManager::LoadSettings() {
    const std::string stored = Preferences::GetString(StorageKey);
    // Reset first, so that an empty or damaged store leaves the defaults: a throw in the parser
    // skips the assignment below.
    _settings = {};
    if (stored.empty()) {
        return;
    }
    try {
        _settings = FromJsonText<Settings>(stored);
    } catch (const JsonError& error) {
        Log::Warning("The stored choices of the create-table dialog are damaged: {}", error.what());
    }
}

void CreateTableManager::SaveSettings() {
    // The values follow the field order of Settings. Three of them are bools, so a swapped pair
    // would still compile.
    _settings = {GetScore(), straightGinToggle->IsOn(), rushToggle->IsOn(), jokerToggle->IsOn()};
    Preferences::SetString(StorageKey, ToJsonText(_settings));
    Preferences::Save();
}

void CreateTableManager::Done() {
    // A press on confirm ends the typing too: a bet refused by it makes no table at another bet.
    if (!ReadBet(inputField->String())) {
        RefuseBet();
        return;
    }
    if (Me::Player.Money < _bet) {
        StoreManager::Show("createtable");
        Close();
        return;
    }
    const auto lobby = Lobbies::CurrentLobby();
    if (!lobby) {
        return;
    }
    TableManager::Source = "createtable";
    const Dynamic parameters{{"bet", _bet}, {"tsc", GetScore()}, {"tf", GetFlags()}};
    // The callback holds copies, because closing this dialog sets challengePlayerId back to 0 and
    // the invitation still needs the id.
    LobbyManager::GotoExitState([lobbyId = lobby->Id, parameters, friendId = challengePlayerId] {
        GameNetwork::SendCreateTable(lobbyId, parameters);
        if (friendId > 0) {
            GameNetwork::SendTableInvite(friendId);
        }
    });
    CloseAll();
}
