#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "Game/Scripts/Table/CardController/Rules/HandEvaluator.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Platform/Base/Files.h"
#include "support/TableJourney.h"

namespace {

/// Seconds of real time.
constexpr double RealPatience = 120;
/// The server program keeps the real clock, so this journey can only be paced to it; a loaded machine makes it slow
/// and may make it miss, which is why it runs only when asked.
constexpr const char* RealTimeSwitch = "GIN_REAL_TIME_TESTS";

/// The real server program, killed when this object ends.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& data) {
        const std::string command = fmt::format("echo $$; exec '{}/gin-rummy-server' --data-dir '{}'",
                                                Files::ProgramDirectory().string(), data.string());
        _output = ::popen(command.c_str(), "r");
        char url[100] = {};
        if (std::fscanf(_output, "%d listening %99s", &_id, url) != 2) {
            throw std::runtime_error("The server did not start");
        }
        apiUrl = url;
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        ::kill(_id, SIGKILL);
        ::pclose(_output);
    }

    std::string apiUrl;

private:
    std::FILE* _output;
    int _id = 0;
};

/// Two clients, each in a process of its own, meet at one table of the server program and play a hand by pointer.
class TwoPlayersTest : public TableJourney {
protected:
    /// Runs `play` in a child process, which ends with 0 when it went well.
    pid_t Apart(const std::function<void()>& play) {
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            try {
                play();
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what();
            }
            Crash();
        }
        return child;
    }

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

    /// Frames at the pace of the real clock, which the server program keeps, so that the client's own time-outs
    /// mean what they say. Fails after `seconds`.
    void PacedUntil(std::string_view what, const std::function<bool()>& condition, double seconds = RealPatience) {
        using Clock = std::chrono::steady_clock;
        const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60));
        auto next = Clock::now();
        for (long frames = std::lround(seconds * 60); !condition(); --frames) {
            if (frames <= 0) {
                throw std::runtime_error(fmt::format("Waited {} s in vain until {}", seconds, what));
            }
            Game().Frame();
            next += frame;
            std::this_thread::sleep_until(next);
        }
    }

    void PlayAHand(const std::filesystem::path& seated, bool first) {
        options.dataDirectory = seated.parent_path() / (first ? "first" : "second");
        Launch();
        int frames = 0;
        PacedUntil("the lobby is idle", [&] {
            for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
                if (++frames % 4 == 0 && CanTap(button)) {
                    Game().Tap(button);
                }
            }
            return State() == "IdleState" && CanTap("PlayNowButton");
        });
        if (!first) {
            PacedUntil("the other player sits", [&] { return std::filesystem::exists(seated); });
        }
        Game().Tap("PlayNowButton");
        PacedUntil("the table opens", [] { return Scenes::ActiveName() == "TableScene"; });
        Files::WriteAtomically(seated, "", Files::Durability::Relaxed);
        PacedUntil("the countdown", [] { return State() == "StartingState" && CanTap("ReadyButton"); });
        Game().Tap("ReadyButton");
        PacedUntil("the deal", [] { return State() == "DealingState"; });
        // Not a house player: the other client.
        EXPECT_THAT(Manager().opponentSeat->Player->Nick, testing::StartsWith("Guest"));
        PacedUntil("the hand is over", [this] {
            const bool still = !std::ranges::any_of(Cards().TurnSequences, &Sequence::IsAlive);
            if (State() == "PlayerTurnState" && still && !Cards().dragController->draggingCard) {
                PlayOwnMove();
            }
            return HandIsOver();
        });
        PacedUntil("the show is over", [] { return State() == "GameOverState"; });
    }
};

TEST_F(TwoPlayersTest, PlayAHandAgainstEachOtherThroughTheServerProgram) {
    if (std::getenv(RealTimeSwitch) == nullptr) {
        GTEST_SKIP() << "Paced to the real clock, so left out of the usual run: set " << RealTimeSwitch
                     << "=1 to play it";
    }
    const ServerProcess server(options.dataDirectory.parent_path() / "server");
    options.api = server.apiUrl;
    settings = R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})";
    const std::filesystem::path seated = options.dataDirectory.parent_path() / "seated";
    const pid_t first = Apart([&] { PlayAHand(seated, true); });
    const pid_t second = Apart([&] { PlayAHand(seated, false); });
    for (const pid_t child : {first, second}) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_EQ(status, 0);
    }
}

} // namespace
