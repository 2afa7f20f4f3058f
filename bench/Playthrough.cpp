/*
 * Plays the client by feeding it pointer events and running frames, finding what to press by the
 * names of nodes. Waits come down to WaitUntil, which runs Frame until a condition holds; Frame
 * also takes the timings, while Rest counts allocations in frames that it runs itself. The calls
 * follow a player's path: sign in to an idle lobby, sit down, play a match, leave the table. In a
 * match the server's advice picks the move, and the client's state together with the server's view
 * tells when the next one can be made.
 */
#include "Playthrough.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "App/Driver/Inspection.h"
#include "Game/Scripts/Table/CardController/Card.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Input/Input.h"
#include "Platform/Net/Socket.h"

using namespace engine;
using server::Move;

namespace {

using Clock = std::chrono::steady_clock;

/// A drag across the table, as a hand would make it.
constexpr double DragSeconds = 0.3;
/// Closer than this between two frames, a thing counts as still.
constexpr float Stillness = 1;
/// What a screen may take to open, and to close.
constexpr double DialogSeconds = 3;
/// Long enough for a screen's opening to end and its content to arrive.
constexpr double LookSeconds = 1.5;
/// A hand of straight gin can run through the stock more than once.
constexpr double LongestHand = 600;
// In hands, where the limits above are in seconds.
constexpr int LongestMatch = 12;
/// Drawn frames in which no card moves before a rest counts: more than the image store waits before it rasterises
/// still art anew.
constexpr int SettleFrames = 20;
/// A table whose cards do not settle in this time rests all the same.
constexpr double LongestSettling = 5;

/// The lobby's screens, by the buttons that open them.
constexpr const char* LobbyScreens[] = {
    "LeadersButton", "FriendsButton",  "MissionsButton", "ReferralButton",  "StoreButton",
    "ProfileButton", "SettingsButton", "TablesButton",   "HowToPlayButton", "DailyBonusButton",
};

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

template <class Work>
double TimeOf(Work work) {
    const auto start = Clock::now();
    work();
    return Milliseconds(Clock::now() - start);
}

// Several nodes may share a name; the first that a press can reach is taken. This looks at the
// present frame only, so the point may belong to something still moving.
std::optional<Vec2> PressPointNow(std::string_view name) {
    for (const Node* node : inspect::FindAll(name)) {
        if (const auto point = inspect::PressPointOf(*node)) {
            return point;
        }
    }
    return std::nullopt;
}

// Call this only while the scene has a CardLayer, as the result of the search is dereferenced at
// once.
CardLayer& Cards() {
    return *Scenes::Find<CardLayer>();
}

bool AnyMoving() {
    const CardLayer& cards = Cards();
    return cards.dragController->draggingCard || std::ranges::any_of(cards.TurnSequences, &Sequence::IsAlive);
}

Card& TopOf(const CardPile& pile) {
    if (pile.Cards.empty()) {
        throw std::runtime_error("The pile is empty");
    }
    return *pile.Cards.back();
}

Card& HandCard(int number) {
    for (const Ref<Card>& card : Cards().handController->handCardList) {
        if (card->No() == number) {
            return *card;
        }
    }
    throw std::runtime_error(fmt::format("The hand holds no {}", number));
}

// The waits within a hand also end on these states, since a hand can end while the player is
// waiting for a turn.
bool HandIsOver() {
    const std::string state = inspect::StateName();
    return state == "CheckState" || state == "MeldingState" || state == "GameOverState" || state == "RushTimerEndState";
}

struct Traffic {
    uint64_t received = 0;
    uint64_t written = 0;
};

// Summed over all sockets, so two readings that are equal mean that no bytes passed between them.
Traffic TrafficSoFar() {
    Traffic traffic;
    for (const SocketTraffic& socket : Socket::Traffic()) {
        traffic.received += socket.bytesReceived;
        traffic.written += socket.bytesWritten;
    }
    return traffic;
}

/// The places of every card and its parts, which a card landing on a pile still changes after its turn is over.
void CardPlaces(const Node& node, bool inCard, std::vector<Mat4>& places) {
    // An inactive node hides its whole subtree, so its children are not visited either.
    if (!node.ActiveSelf()) {
        return;
    }
    // Handed down to the children, so that a card's parts count though they have no Card of their
    // own.
    inCard = inCard || node.Get<Card>() != nullptr;
    if (inCard) {
        places.push_back(node.LocalToWorld());
    }
    for (const Node* child : node.Children()) {
        CardPlaces(*child, inCard, places);
    }
}

Vec2 OverDiscards() {
    return Camera::Main()->WorldToScreen(Cards().throwPile->GetNode().Position());
}

} // namespace

Playthrough::Playthrough(Driver& driver, FrameMeter& meter, std::function<long(bool)> countAllocations)
    : _driver(driver), _meter(meter), _countAllocations(std::move(countAllocations)) {}

// With drawing off, the whole driver frame is timed into _frameTime and the meter stays untouched.
// With drawing on, update and draw are timed apart into the meter and _frameTime does not grow.
// FrameTime therefore covers only frames run with drawing off.
void Playthrough::Frame() {
    ++_frames;
    if (!drawing) {
        const auto start = Clock::now();
        _driver.Frame();
        _frameTime += Clock::now() - start;
        return;
    }
    _meter.updateMilliseconds.push_back(TimeOf([this] { _driver.Update(); }));
    _driver.FinishFrame();
    // With drawEvery at 4, frames 4, 8 and 12 are drawn, while every update is timed.
    if (_frames % drawEvery != 0) {
        return;
    }
    _meter.drawMilliseconds.push_back(TimeOf([this] { _driver.Surface().Draw(); }));
    if (Scenes::ActiveName() == "TableScene") {
        _meter.mostTableDrawCalls = std::max(_meter.mostTableDrawCalls, _driver.Surface().DrawCalls());
    }
}

void Playthrough::Step(double seconds) {
    for (auto frames = std::lround(seconds / Driver::FrameSeconds); frames > 0; --frames) {
        Frame();
    }
}

// Even with zero frames this waits for the cards to settle. The counted frames at the end are not
// timed, and while drawing is on each of them is drawn, whatever drawEvery says.
void Playthrough::Rest(int frames) {
    // Art that has just come to rest gets its exact rasters meanwhile, which is the end of the motion.
    const int every = std::exchange(drawEvery, 1);
    std::vector<Mat4> placesBefore;
    std::vector<Mat4> placesAfter;
    // Counts still frames in a row: a card that moves after 19 of them sets the count back to 0.
    // The second counter ends the wait after LongestSettling.
    for (long still = 0, left = std::lround(LongestSettling / Driver::FrameSeconds); still < SettleFrames && left > 0;
         --left) {
        CardPlaces(Scenes::Root(), false, placesBefore);
        Frame();
        CardPlaces(Scenes::Root(), false, placesAfter);
        still = placesBefore == placesAfter ? still + 1 : 0;
        // CardPlaces appends, so both lists must be emptied before the next frame is compared.
        placesBefore.clear();
        placesAfter.clear();
    }
    drawEvery = every;
    // A frame that reads a message from the server, or sends one (a poll that has come due, say), has work to do, and
    // is no resting frame.
    std::optional<uint64_t> receivedBefore;
    for (int i = 0; i < frames; ++i) {
        ++_frames;
        const Traffic before = TrafficSoFar();
        // Compares the bytes received by now with those at the start of the frame before, so it
        // catches a message that came in during that frame and may be read in this one. On the
        // first pass there is nothing to compare with, and that frame never counts.
        const bool nothingArrived = std::exchange(receivedBefore, before.received) == before.received;
        _countAllocations(true);
        _driver.Update();
        long allocations = _countAllocations(false);
        _driver.FinishFrame();
        if (drawing) {
            // Starting the count sets it back to zero, so the update's figure is kept aside and
            // the drawing's added to it. What FinishFrame allocates is left out.
            _countAllocations(true);
            _driver.Surface().Draw();
            allocations += _countAllocations(false);
        }
        if (nothingArrived && TrafficSoFar().written == before.written) {
            _meter.mostRestAllocations = std::max(_meter.mostRestAllocations, allocations);
        }
    }
}

void Playthrough::WaitUntil(std::string_view what, const std::function<bool()>& condition, double seconds) {
    // The condition is checked before the first frame and after each one, so a wait for something
    // already true runs no frame. A condition may run frames of its own, as the taps in
    // SignInAsGuest do; those are not taken off the limit.
    for (auto frames = std::lround(seconds / Driver::FrameSeconds); !condition(); --frames) {
        if (frames <= 0) {
            throw std::runtime_error(fmt::format("Waited {} s in vain until {}, in {} in {} with dialogs [{}]", seconds,
                                                 what, inspect::StateName(), Scenes::ActiveName(),
                                                 fmt::join(inspect::DialogNames(), ", ")));
        }
        Frame();
    }
}

void Playthrough::WaitForScene(std::string_view scene, double seconds) {
    WaitUntil(fmt::format("the scene is {}", scene), [scene] { return Scenes::ActiveName() == scene; }, seconds);
}

bool Playthrough::CanTap(std::string_view name) {
    return PressPointNow(name).has_value();
}

Vec2 Playthrough::PressPoint(std::string_view name, double seconds) {
    std::optional<Vec2> point;
    WaitUntil(
        fmt::format("{} can be tapped", name),
        [&] {
            // Keeps this frame's point and gets back the last one. Two looks in a row must find a
            // point less than Stillness apart, so at least one frame passes; if the node cannot be
            // pressed in between, the comparison starts anew.
            const auto before = std::exchange(point, PressPointNow(name));
            return before && point && glm::distance(*before, *point) < Stillness;
        },
        seconds);
    return *point;
}

void Playthrough::Tap(std::string_view name, double seconds) {
    TapAt(PressPoint(name, seconds));
}

// Press and release each get a frame, so that the client sees the pointer down before it sees it
// up.
void Playthrough::TapAt(Vec2 point) {
    Input::FeedPointer(point, true);
    Frame();
    Input::FeedPointer(point, false);
    Frame();
}

void Playthrough::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPointer(from, true);
    Frame();
    // At least one step, however short the drag. The steps run from 1/frames to 1, so the last
    // lands exactly on the target, and the pointer is let go only after a frame there.
    const long frames = std::max(1L, std::lround(seconds / Driver::FrameSeconds));
    for (long i = 1; i <= frames; ++i) {
        Input::FeedPointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), true);
        Frame();
    }
    Input::FeedPointer(to, false);
    Frame();
}

void Playthrough::SignInAsGuest() {
    WaitUntil(
        "the login is over",
        [this] {
            // The buttons are looked for anew on each check, so the prompts may come in any order
            // or not at all.
            for (const char* button : {"ConsentAllowButton", "PrivacyAcceptButton", "GuestButton"}) {
                if (const auto point = PressPointNow(button)) {
                    TapAt(*point);
                }
            }
            return Scenes::ActiveName() == "LobbyScene";
        },
        3 * Patience);
    WaitUntil("the lobby is idle", [] { return inspect::StateName() == "IdleState"; }, Patience);
    // An idle lobby may still be moving or covered; the caller can go on once this button holds
    // still within reach.
    PressPoint("PlayNowButton", Patience);
}

void Playthrough::TourLobby() {
    for (const char* button : LobbyScreens) {
        try {
            Tap(button, DialogSeconds);
            WaitUntil("a screen opens", [] { return !inspect::DialogNames().empty(); }, DialogSeconds);
            Step(LookSeconds);
            WaitUntil(
                "the screens close",
                [this] {
                    for (const char* closer : {"CloseButton", "Dimmer"}) {
                        if (CanTap(closer)) {
                            Tap(closer, DialogSeconds);
                            Step(LookSeconds / 2);
                            // One closer per check, with CloseButton tried first. Screens that lie
                            // on top of each other are thus closed one by one, until no dialog is
                            // left.
                            break;
                        }
                    }
                    return inspect::DialogNames().empty();
                },
                4 * DialogSeconds);
            PressPoint("PlayNowButton", Patience);
        } catch (const std::runtime_error& failure) {
            fmt::print(stderr, "The lobby's {} was not toured: {}\n", button, failure.what());
        }
    }
}

void Playthrough::SitDownByPlayNow() {
    Tap("PlayNowButton");
    WaitForScene("TableScene", Patience);
}

server::TestControls& Playthrough::Server() const {
    return _driver.Server()->Controls();
}

// Asks the server anew on each call, so two calls can differ once frames have run between them. At
// no table it throws, which also ends a wait whose condition calls it.
server::TableView Playthrough::View() const {
    const auto view = Server().TableOf(Server().LastPlayerId());
    if (!view) {
        throw std::runtime_error("The player sits at no table");
    }
    return *view;
}

void Playthrough::WaitForMyTurn() {
    // The client must show the turn with its cards at rest, and the server must agree that it is
    // the player's. The end of the hand is tested first, so that the view is not asked for then.
    WaitUntil(
        "the player's turn or the end of the hand",
        [this] { return HandIsOver() || (inspect::StateName() == "PlayerTurnState" && !AnyMoving() && View().myTurn); },
        Patience);
}

void Playthrough::PlayMatch(int restFrames) {
    for (int hand = 1;; ++hand) {
        WaitUntil("a hand is being played", [this] { return View().playing && !HandIsOver(); }, 4 * Patience);
        while (true) {
            WaitForMyTurn();
            if (HandIsOver()) {
                break;
            }
            Rest(restFrames);
            // Asked for after the rest, so that the advice fits the table as it is when the move
            // is made.
            const auto advice = View().advice;
            if (!advice) {
                throw std::runtime_error("The server gives no advice on the player's turn");
            }
            // A move that keeps the turn shows in the hand's size: a draw takes it from 10 cards
            // to 11. Without this wait the loop could ask for advice before the server has the
            // move.
            const size_t before = View().hand.size();
            Play(*advice);
            WaitUntil(
                "the server has taken the move",
                [this, before] { return HandIsOver() || !View().myTurn || View().hand.size() != before; }, Patience);
        }
        // HandIsOver already holds in the states before this one, so the loop above can end before
        // the result is up. Only then is isGameOver read, which tells the end of the match from
        // that of a hand.
        WaitUntil("the hand's end is shown", [] { return inspect::StateName() == "GameOverState"; }, LongestHand);
        if (Scenes::Find<TableManager>()->isGameOver) {
            return;
        }
        if (hand == LongestMatch) {
            throw std::runtime_error("The match does not end");
        }
    }
}

void Playthrough::Play(const Move& move) {
    switch (move.kind) {
    case Move::Kind::DrawStock:
        TapAt(StillPointOf(TopOf(*Cards().deckPile)));
        break;
    case Move::Kind::DrawDiscard: {
        const auto& hand = Cards().handController->handCardList;
        // Dropped on the middle card: of 10 cards, the one at index 5.
        const Vec2 into = StillPointOf(*hand.at(hand.size() / 2));
        Drag(StillPointOf(TopOf(*Cards().throwPile)), into, DragSeconds);
        break;
    }
    case Move::Kind::Throw:
        Drag(StillPointOf(HandCard(move.card)), OverDiscards(), DragSeconds);
        break;
    case Move::Kind::Finish:
        // The button offers what the hand shows in its order, and the server's choice sees the best order.
        Tap("SortButton");
        Tap("ActionButton");
        break;
    // Passing uses the same button as finishing, but needs no sorting first.
    case Move::Kind::Pass:
        Tap("ActionButton");
        break;
    }
}

// PressPoint's wait, for one given card instead of a name. Frames run meanwhile, so the card must
// outlive them.
Vec2 Playthrough::StillPointOf(const Card& card) {
    std::optional<Vec2> point;
    WaitUntil(
        fmt::format("the card {} lies still", card.No()),
        [&] {
            const auto before = std::exchange(point, inspect::PressPointOf(card.GetNode()));
            return before && point && glm::distance(*before, *point) < Stillness;
        },
        Patience);
    return *point;
}

void Playthrough::LeaveTable() {
    // After a match the result panel offers the way out; otherwise the menu does.
    WaitUntil("a way out of the table", [] { return CanTap("LeaveButton") || CanTap("MenuButton"); }, Patience);
    if (CanTap("LeaveButton")) {
        Tap("LeaveButton");
    } else {
        Tap("MenuButton");
        Tap("LeaveTableButton");
    }
    WaitUntil(
        "the lobby is idle",
        [this] {
            // The button to look for depends on the scene: a panel to close in the lobby, the
            // confirmation before that. The tap runs frames in which the scene may change, so the
            // result below reads it again.
            const bool inLobby = Scenes::ActiveName() == "LobbyScene";
            // What the match earned, a new level say, is shown on the way in.
            if (const auto point = PressPointNow(inLobby ? "CloseButton" : "ConfirmLeaveButton")) {
                TapAt(*point);
            }
            return Scenes::ActiveName() == "LobbyScene" && inspect::StateName() == "IdleState";
        },
        Patience);
    // Leaves the lobby as SignInAsGuest does, ready for the next SitDownByPlayNow.
    PressPoint("PlayNowButton", Patience);
}
