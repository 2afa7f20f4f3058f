#include <sys/wait.h>
#include <unistd.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Platform/Base/Files.h"
#include "support/SteppedProgram.h"
#include "support/TableJourney.h"

namespace {

/// Game seconds.
constexpr double LongPatience = 120;

/// Two clients, each in a process of its own, meet at one table of the server program and play a hand by pointer.
/// The test steps the server's clock along with their frames, as a client's own server keeps step with it.
class TwoPlayersTest : public TableJourney {
protected:
    /// Runs `play` in a child process, which ends with 0 when it went well, with its frames in step through `pipes`.
    pid_t Apart(std::pair<LinePipe, LinePipe> pipes, const std::function<void()>& play) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                // So that this end hears when the test's end closes.
                {
                    const LinePipe testEnd = std::move(pipes.first);
                }
                setup.remote = std::make_shared<PipedServer>(std::move(pipes.second));
                play();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
            Crash();
        }
        _clients.push_back(std::move(pipes.first));
        return child;
    }

    std::vector<LinePipe> _clients;

    /// Plays one move when the player is on turn, and what it may do has been worked out: passes on the up-card,
    /// draws from the stock, and finishes as soon as the sorted hand allows it, or else throws its dearest deadwood.
    void PlayOwnMove() {
        if (Manager().CanPlayerPass()) {
            if (CanTap("ActionButton")) {
                TapActionButton();
            }
        } else if (Hand().size() <= 10) {
            if (Cards().dragController->canPickCardFromDeck) {
                TapStock();
            }
        } else if (Cards().dragController->canThrowCard && !_finishSent && CanTap("SortButton")) {
            Tap("SortButton");
            Step(0.5);
            if (CanTap("ActionButton")) {
                // The hand stays on turn until the server's report of its end comes back.
                _finishSent = true;
                TapActionButton();
            } else {
                Discard(DearestDeadwood());
            }
        }
        Step(0.3);
    }

    bool _finishSent = false;

    static int DearestDeadwood() {
        const HandController& hand = *Cards().handController;
        CardList deadwood = HandController::SplitIntoMeldsOptimization(hand.handCardList).deadWoodCards;
        std::erase_if(deadwood, [](const Ref<Card>& card) { return card->Blocked(); });
        const auto dearest = std::ranges::max_element(
            deadwood, {}, [](const Ref<Card>& card) { return Brindlewood::HandEvaluator::GetCardScore(card->No()); });
        return (*dearest)->No();
    }

    void LongWait(std::string_view what, const std::function<bool()>& condition) {
        WaitUntil(what, condition, LongPatience);
    }

    void PlayAHand(const std::filesystem::path& seated, bool first) {
        options.dataDirectory = seated.parent_path() / (first ? "first" : "second");
        Launch();
        int frames = 0;
        LongWait("the lobby is idle", [&] {
            for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
                if (++frames % 4 == 0 && CanTap(button)) {
                    Game().Tap(button);
                }
            }
            return State() == "IdleState" && CanTap("PlayNowButton");
        });
        if (!first) {
            LongWait("the other player sits", [&] { return std::filesystem::exists(seated); });
        }
        Game().Tap("PlayNowButton");
        LongWait("the table opens", [] { return Scenes::ActiveName() == "TableScene"; });
        Files::WriteAtomically(seated, "", Files::Durability::Relaxed);
        LongWait("the countdown", [] { return State() == "StartingState" && CanTap("ReadyButton"); });
        Game().Tap("ReadyButton");
        LongWait("the deal", [] { return State() == "DealingState"; });
        // Not a house player: the other client.
        EXPECT_THAT(Manager().opponentSeat->Player->Nick, testing::StartsWith("Guest"));
        LongWait("the hand is over", [this] {
            const bool still = !std::ranges::any_of(Cards().TurnSequences, &Sequence::IsAlive);
            if (State() == "PlayerTurnState" && still && !Cards().dragController->draggingCard) {
                PlayOwnMove();
            }
            return HandIsOver();
        });
        LongWait("the show is over", [] { return State() == "GameOverState"; });
    }
};

TEST_F(TwoPlayersTest, PlayAHandAgainstEachOtherThroughTheServerProgram) {
    SteppedServerProgram server(options.dataDirectory.parent_path() / "server");
    options.api = server.ApiUrl();
    settings = R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})";
    const std::filesystem::path seated = options.dataDirectory.parent_path() / "seated";
    const pid_t first = Apart(LinePipe::Joined(), [&] { PlayAHand(seated, true); });
    const pid_t second = Apart(LinePipe::Joined(), [&] { PlayAHand(seated, false); });
    server.StepWith(std::move(_clients));
    for (const pid_t child : {first, second}) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

} // namespace
