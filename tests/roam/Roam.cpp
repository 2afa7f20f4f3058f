#include "roam/Roam.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <exception>
#include <thread>

#include <fmt/ranges.h>

#include "App/Driver/Driver.h"
#include "App/Driver/Inspection.h"
#include "Corvane/GameNetwork.h"
#include "Corvane/Model/Me.h"
#include "Game/Prelude.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Claims/Claims.h"
#include "Game/Scripts/CoinAnimation/MissionCoinAnimation.h"
#include "Game/Scripts/CoinAnimation/PurchaseCoinAnimation.h"
#include "Game/Scripts/Lobby/LobbyMe/LobbyMeManager.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatMoney.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Platform/Base/Files.h"
#include "Platform/UI/TextInput.h"
#include "roam/Dice.h"
#include "roam/Mischief.h"
#include "roam/Player.h"
#include "roam/Trail.h"
#include "support/TempDirectory.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define ROAM_SANITIZED 1
#endif
#endif

namespace roam {
namespace {

constexpr std::size_t TrailLength = 60;
constexpr std::size_t LogTailLength = 20;
constexpr std::size_t WarningsLength = 30;
/// Noon, 2 June 2025, UTC.
constexpr std::chrono::seconds StartTime(1'748'865'600);
/// How long the recovery waits after each thing it does.
constexpr double RecoveryBeat = 0.5;
/// How long it waits for a known way back before it pokes at something else.
constexpr int BeatsBeforePoking = 6;

constexpr const char* Hang = "does not settle";

/// Log lines that mean the game itself has failed, whatever the server did: an exception that escaped a script, or
/// traffic that never settles.
constexpr std::array FailureMarks = {
    "The frame failed",
    "Posted work failed",
    "A repeated call failed",
    "A task failed",
    "An animation's callback failed",
    "Handling a message failed",
    "Reporting the connection's state failed",
    "The connection's callback failed",
    "a pointer handler failed",
    "a text input failed",
    "drawing the interface failed",
    "drawing the world failed",
    "the end of an edit failed",
    "the overlay failed",
    "Scene failed",
    Hang,
};

/// What the way back tries, most urgent first: the login, a lost connection, leaving the table, then whatever closes
/// a dialog or a sheet (whose close buttons are named "<sheet>CloseButton").
constexpr std::array WayBack = {
    "ConsentAllowButton", "PrivacyAcceptButton",
    "GuestButton",        "ReconnectButton",
    "ConfirmLeaveButton", "LeaveTableButton",
    "VideoCollectButton", "NotificationsDoneButton",
    "FaqDoneButton",      "OkButton",
    "LaterButton",        "KeepChatButton",
    "CloseButton",        "BackButton",
    "LeaveButton",        "MenuButton",
};

/// Game seconds that a rest of the lobby lasts, with the server's balance unchanged, before the panel must draw it.
constexpr double RestGrace = 3;

std::string_view NameIn(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

bool Answers(std::string_view name, std::string_view wanted) {
    return name == wanted || (wanted == "CloseButton" && name.ends_with(wanted));
}

bool IsFailure(const std::string& line) {
    return std::ranges::any_of(FailureMarks, [&](const char* mark) { return line.find(mark) != line.npos; });
}

/// The one run of this process, for the sanitizers' last words.
class Run;
Run* current = nullptr;

class Run {
public:
    explicit Run(const RoamPlan& plan)
        : _plan(plan),
          _trail(TrailLength, std::getenv("ROAM_TRAIL") != nullptr),
          _log(LogTailLength),
          _warnings(WarningsLength) {
        current = this;
        ::setenv("TZ", "UTC", 1);
        engine::Log::SetThreshold(std::getenv("ROAM_LOG") ? engine::Log::Level::Info : engine::Log::Level::Error);
        engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
            _log.Push(line);
            if (level != engine::Log::Level::Info) {
                _warnings.Push(line);
            }
            if (level == engine::Log::Level::Error && IsFailure(line) && _failure.empty()) {
                _failure = "the log says: " + line;
            }
            // Each frame would wait as long again: the run would never end.
            if (line.find(Hang) != line.npos && std::this_thread::get_id() == _mainThread) {
                std::fputs(Report(_failure, false).c_str(), stderr);
                std::fflush(stderr);
                std::_Exit(1);
            }
        });
#ifdef ROAM_SANITIZED
        __sanitizer_set_death_callback([] {
            if (current) {
                std::fputs(current->Report("the sanitizer stopped the process", false).c_str(), stderr);
            }
        });
#endif
    }
    ~Run() {
        engine::Log::SetListener({});
        current = nullptr;
    }

    RoamOutcome Go() {
        RoamOutcome outcome;
        try {
            Start();
            Roam();
            if (_failure.empty()) {
                Recover();
            }
        } catch (const std::exception& failure) {
            _failure = fmt::format("an exception: {}", failure.what());
        }
        outcome.gameSeconds = Now();
        outcome.actions = _trail.Total();
        outcome.tricks = _mischief ? _mischief->Count() : 0;
        outcome.passed = _failure.empty();
        outcome.report = outcome.passed ? fmt::format("seed {}: reached an idle lobby after {:.0f} game seconds",
                                                      _plan.seed, outcome.gameSeconds)
                                        : Report(_failure);
        _mischief.reset();
        _player.reset();
        if (_driver) {
            _driver->Quit();
            _driver.reset();
        }
        return outcome;
    }

    /// Once the process is dying, looking through the scene could fail again, so `look` can leave that out.
    std::string Report(std::string_view why, bool look = true) const {
        return fmt::format(
            "Roaming with seed {} failed at {:.2f} game seconds: {}\n"
            "Again with: roam --seed {} --seconds {} --spite {}\n"
            "Scene {}, state {}, dialogs {}\nReachable: {}\nThe last things done:\n{}"
            "The last warnings and errors:\n{}The log's last lines:\n{}",
            _plan.seed, Now(), why, _plan.seed, _plan.seconds, _plan.spite, Scenes::ActiveName(),
            look ? inspect::StateName() : "?", look ? inspect::DialogNames() : std::vector<std::string>{},
            look ? Reachable() : std::vector<std::string>{}, _trail.Text(), _warnings.Text(), _log.Text());
    }

private:
    static double Now() { return Time::Real(); }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> names;
        for (const Target& target : ReachableControls()) {
            names.push_back(target.path);
        }
        return names;
    }

    void Start() {
        ClientOptions options;
        options.dataDirectory = _folder / "data";
        options.configFile = _folder / "settings.json";
        options.seed = _plan.seed;
        // One run in four meets the lobby's whole start-up flow: the tutorials and every prompt.
        Files::WriteAtomically(
            options.configFile,
            _plan.seed % 4 == 0 ? "{}" : R"({"remote": {"lobby_flow_order": "", "tutorial_enabled": false}})",
            Files::Durability::Relaxed);
        _driver = std::make_unique<Driver>(options, DriverSetup{.startTime = Time::WallTime(StartTime)});
        Dice dice(_plan.seed);
        _player = std::make_unique<Player>(*_driver, *_driver->Server(), dice.Split(), _trail);
        _mischief = std::make_unique<Mischief>(
            *_driver->Server(), dice.Split(), _trail, [] { return GameNetwork::ConnectionVersion; }, _plan.spite);
    }

    void Roam() {
        double ticked = Now();
        while (Now() < _plan.seconds && _failure.empty() && !_driver->HasQuit()) {
            _player->Act();
            CheckRest();
            if (const std::string scene = Scenes::ActiveName(); scene != _scene) {
                _trail.Add(Now(), "now in {}", scene);
                _scene = scene;
            }
            // One chance of trouble a game second, but a long absence does not pile it all up at its end.
            for (int ticks = 0; ticked + 1 <= Now() && ticks < 5; ++ticks) {
                ticked += 1;
                _mischief->Tick(Now());
            }
            ticked = std::max(ticked, Now() - 1);
        }
        if (_driver->HasQuit()) {
            _failure = "the game quit";
        }
        _mischief->Stop(Now());
    }

    server::TestControls& Server() const { return _driver->Server()->Controls(); }

    /// While the overlay says that the connection is down, the client cannot know what the server has done since.
    static bool IsConnected() {
        const auto overlay = inspect::FindAll("ConnectionOverlay/Dialog");
        return std::ranges::none_of(overlay, [](const Node* node) { return inspect::IsVisible(*node); });
    }

    static bool IsIdleLobby() {
        return Scenes::ActiveName() == "LobbyScene" && inspect::StateName() == "IdleState" &&
               inspect::DialogNames().empty() && IsConnected();
    }

    /// The lobby's panel shows the server's balance, and the client has nothing else in mind.
    bool BalanceAgrees() const {
        const int playerId = Server().LastPlayerId();
        const std::int64_t money = Server().Money(playerId);
        const auto panel = inspect::FindAll("MoneyPanel/Money");
        return Me::Player.Money == money && Me::Player.OldMoney == money && !panel.empty() &&
               inspect::TextOf(*panel.front()) == Text("Common.chips").With(money).Format();
    }

    /// Nothing counts up on the panel, and no claim or purchase waits for its chips.
    static bool IsSettled() {
        const auto* panel = Scenes::Find<LobbyMeManager>();
        return panel && !panel->purchaseCoinAnimation->IsPlaying() && !panel->missionCoinAnimation->IsPlaying() &&
               !Claims::MoneyWatch::AnyUnderWay();
    }

    /// The table with no dialog open, where the player's seat shows its chips, which count no more.
    static bool IsTableAtRest() {
        const auto* table = Scenes::Find<TableManager>();
        return table && inspect::DialogNames().empty() && IsConnected() &&
               table->playerSeat->money->GetNode().ActiveInHierarchy() && !table->playerSeat->money->IsCounting() &&
               !Claims::MoneyWatch::AnyUnderWay();
    }

    /// The figure that the player's seat draws is the server's balance.
    bool SeatAgrees() const {
        const std::int64_t money = Server().Money(Server().LastPlayerId());
        const auto seat = inspect::FindAll("PlayerSeat/Sitter/Info/Money/Amount");
        return !seat.empty() && inspect::TextOf(*seat.front()) == ui::ShortChips(money).Format();
    }

    /// Once an idle lobby, or the table, has rested a while, untroubled, the balance drawn there is the server's.
    void CheckRest() {
        const int playerId = Server().LastPlayerId();
        const std::int64_t money = playerId == 0 ? -1 : Server().Money(playerId);
        const bool lobby = IsIdleLobby() && IsSettled();
        if (playerId == 0 || !(lobby || IsTableAtRest()) || !_mischief->IsCalm() || money != _restMoney) {
            _restSince = Now();
            _restMoney = money;
        } else if (Now() - _restSince >= RestGrace && !(lobby ? BalanceAgrees() : SeatAgrees()) && _failure.empty()) {
            const auto drawn = inspect::FindAll(lobby ? "MoneyPanel/Money" : "PlayerSeat/Sitter/Info/Money/Amount");
            _failure = fmt::format("the {} has rested {:.1f} s, but draws {} while the server holds {}",
                                   lobby ? "lobby" : "table", Now() - _restSince,
                                   drawn.empty() ? "nothing" : inspect::TextOf(*drawn.front()).value_or(""), money);
        }
    }

    void Recover() {
        const double deadline = Now() + _plan.recoverySeconds;
        while (!(IsIdleLobby() && BalanceAgrees())) {
            if (Now() > deadline) {
                _failure = fmt::format("a dead end: no idle lobby with the server's balance of {} after {} game "
                                       "seconds of looking for the way back (the client shows {}, last shown {})",
                                       Server().Money(Server().LastPlayerId()), _plan.recoverySeconds, Me::Player.Money,
                                       Me::Player.OldMoney);
                return;
            }
            if (!_failure.empty()) {
                return;
            }
            TakeAStepBack();
        }
        _trail.Add(Now(), "an idle lobby with the balance {}", Me::Player.Money);
    }

    void TakeAStepBack() {
        if (engine::TextInput::Focused()) {
            _trail.Add(Now(), "back: key Escape");
            _driver->Key("Escape");
        }
        const std::vector<Target> reachable = ReachableControls();
        for (const char* wanted : WayBack) {
            const auto found = std::ranges::find_if(
                reachable, [wanted](const Target& target) { return Answers(NameIn(target.path), wanted); });
            if (found != reachable.end()) {
                _trail.Add(Now(), "back: tap {}", found->path);
                _driver->TapAt(found->point);
                _driver->Step(RecoveryBeat);
                return;
            }
        }
        // Something that the way back does not know stands in it: a person pokes at what there is.
        if (!reachable.empty() && ++_lostBeats % BeatsBeforePoking == 0) {
            const Target& target = reachable[_recoveryDice.Below(reachable.size())];
            _trail.Add(Now(), "back: poke at {}", target.path);
            _driver->TapAt(target.point);
        }
        _driver->Step(RecoveryBeat);
    }

    RoamPlan _plan;
    TempDirectory _folder;
    Trail _trail;
    Trail _log;
    Trail _warnings;
    std::string _failure;
    std::string _scene;
    Dice _recoveryDice{_plan.seed};
    int _lostBeats = 0;
    double _restSince = 0;
    std::int64_t _restMoney = -1;
    std::thread::id _mainThread = std::this_thread::get_id();
    std::unique_ptr<Driver> _driver;
    std::unique_ptr<Player> _player;
    std::unique_ptr<Mischief> _mischief;
};

} // namespace

RoamOutcome Roam(const RoamPlan& plan) {
    static bool ran = false;
    if (std::exchange(ran, true)) {
        throw std::logic_error("A process roams once");
    }
    Run run(plan);
    return run.Go();
}

} // namespace roam
