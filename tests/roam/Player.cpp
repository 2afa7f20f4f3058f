/*
 * Plays the game at random by pointer, wheel and keys, as a restless person would. Act draws one
 * action by weight, and the action picks its target from what is there at that moment, notes it in
 * the trail and then drives the game. An action that finds no target falls back on a simpler one,
 * and the chain ends in Wait, which needs none. PlayATurn alone has a plan: it takes the server's
 * advice for the hand and carries it out with the pointer.
 */
#include "roam/Player.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "App/Driver/Inspection.h"
#include "Game/Scripts/Table/CardController/CardLayer.h"
#include "Platform/Core/Scenes.h"
#include "Platform/Core/Time.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/Screen.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/TextInput.h"

using namespace engine;

namespace roam {
namespace {

/// What a person might type into any field.
constexpr std::array Texts = {
    "hello",
    "Robin",
    "",
    " ",
    "12345678901234567890",
    "Ünïcødé 你好 😎",
    "a\tb\nc",
    "%s%n{}{0}",
    "'; DROP TABLE accounts; --",
    "ABCDEFGHJK",
    "0",
    "-1",
};
constexpr std::array KeyNames = {"Enter", "Escape", "Backspace", "Delete", "Tab",    "Left",   "Right",
                                 "Home",  "End",    "Ctrl+A",    "Ctrl+C", "Ctrl+V", "Ctrl+X", "F1"};

/// What moves a game on, when it can be pressed.
constexpr std::array GoingOn = {"PlayNowButton", "ReadyButton", "ActionButton", "RematchButton",
                                "SortButton",    "JoinButton",  "CreateButton"};

/// What moves chips: claims, purchases paid, left for later, declined or cancelled, videos watched or failed, gifts and
/// avatars, and what leads to them.
/// Names are the ends of paths.
constexpr std::array Spending = {"ClaimButton",   "VideoButton",     "DailyBonusButton",
                                 "AdBonusButton", "StoreButton",     "Terms/BuyButton",
                                 "BuyButton0",    "PayButton",       "DeferButton",
                                 "DeclineButton", "VideoFailButton", "PaymentCloseButton",
                                 "ChatButton",    "GiftsTab",        "Gift0",
                                 "Gift7",         "ProfileButton",   "ChangeAvatarButton",
                                 "AvatarChoice",  "MissionsButton",  "VideoCollectButton"};

/// Controls that end the application, which a process cannot start again.
constexpr std::array Farewells = {"PrivacyDeclineButton"};

bool IsFarewell(const Node& node) {
    return std::ranges::find(Farewells, node.Name()) != Farewells.end();
}

/// A press and release there would end the application.
bool SaysFarewell(Vec2 point) {
    // The hit may be a label or picture inside the button, so the parents are searched as well.
    for (const Node* hit = EventSystem::HitTest(point); hit; hit = hit->Parent()) {
        if (IsFarewell(*hit)) {
            return true;
        }
    }
    return false;
}

} // namespace

// Leaves out the name of the root: a Button in a Canvas under the root gives Canvas/Button. A node
// without a parent gives its own name.
std::string PathOf(const Node& node) {
    return node.Parent() && node.Parent()->Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

std::optional<Vec2> PressPoint(const Node& node) {
    return inspect::PressPointOf(node);
}

// Each point holds for the moment of the call; once the game has stepped, the control may have
// moved or gone, so callers ask anew for each action.
std::vector<Target> ReachableControls() {
    std::vector<Target> targets;
    inspect::ForEachActiveNode([&](Node& node) {
        if (node.Get<Control>() && !IsFarewell(node) && inspect::IsVisible(node)) {
            if (const auto point = inspect::PressPointOf(node)) {
                targets.push_back({PathOf(node), *point});
            }
        }
    });
    return targets;
}

// The pointers are only good until the game runs on, so callers take the point and path they need
// before they send input. An object listed here may still have no press point.
std::vector<Node*> WorldObjects() {
    std::vector<Node*> objects;
    inspect::ForEachActiveNode([&](Node& node) {
        if (const auto* collider = node.Get<BoxCollider>(); collider && collider->IsRunning()) {
            objects.push_back(&node);
        }
    });
    return objects;
}

Player::Player(Driver& game, server::LocalServer& server, std::uint64_t seed, Trail& trail)
    : _game(game), _server(server), _dice(seed), _trail(trail) {}

double Player::Now() const {
    return Time::Real();
}

void Player::Act() {
    // At the table a person mostly plays.
    constexpr std::array<double, 12> Weights = {30, 12, 4, 12, 3, 4, 4, 2, 1.5, 12, 15, 10};
    // The places match the case numbers below, and index 9 is the wait in the default case. GetOn,
    // at index 10, has 45 of 105.5 at the table, about 43 in 100, against 15 of 109.5 elsewhere,
    // about 14.
    constexpr std::array<double, 12> AtTable = {15, 8, 3, 10, 3, 2, 2, 1, 1.5, 12, 45, 3};
    switch (_dice.Weighted(Scenes::ActiveName() == "TableScene" ? AtTable : Weights)) {
    case 11:
        Spend();
        break;
    case 10:
        GetOn();
        break;
    case 0:
        TapControl();
        break;
    case 1:
        TapObject();
        break;
    case 2:
        TapAnywhere();
        break;
    case 3:
        Drag();
        break;
    case 4:
        LongPress();
        break;
    case 5:
        Keys();
        break;
    case 6:
        Type();
        break;
    case 7:
        Scroll();
        break;
    case 8:
        Pause();
        break;
    default:
        Wait();
        break;
    }
    // A person takes a moment between one thing and the next.
    _game.Step(_dice.Pick({0.0, 0.1, 0.3, 0.6, 1.0}));
}

Vec2 Player::AnyPoint() {
    // The middle of the screen is the origin: at a width of 800, x runs from -400 to 400.
    const Vec2 half = Screen::Size() * 0.5f;
    return Vec2(_dice.Real(-half.x, half.x), _dice.Real(-half.y, half.y));
}

bool Player::TapOneOf(const std::vector<Target>& targets, std::string_view action) {
    // False tells the caller to fall back; nothing has been drawn, logged or tapped then.
    if (targets.empty()) {
        return false;
    }
    const Target& target = targets[_dice.Below(targets.size())];
    _trail.Add(Now(), "{} {}", action, target.path);
    _game.TapAt(target.point);
    return true;
}

void Player::TapControl() {
    if (!TapOneOf(ReachableControls(), "tap")) {
        Wait();
    }
}

/// A person spends most of the time playing: this is what moves the game on.
void Player::GetOn() {
    // If it is not the player's turn or the move cannot be made yet, PlayATurn is false and the
    // buttons get their chance in the same action.
    if (Scenes::ActiveName() == "TableScene" && _dice.Chance(0.7) && PlayATurn()) {
        return;
    }
    // Tried in the order of the list, each pressable one taken with a chance of 0.7: the first
    // gets 70 in 100, the second 21, as 0.3 times 0.7 is 0.21.
    for (const char* name : GoingOn) {
        for (const Node* node : inspect::FindAll(name)) {
            if (const auto point = PressPoint(*node); point && inspect::IsVisible(*node) && _dice.Chance(0.7)) {
                _trail.Add(Now(), "tap {}", PathOf(*node));
                _game.TapAt(*point);
                return;
            }
        }
    }
    if (Scenes::ActiveName() != "TableScene") {
        TapControl();
    } else if (_dice.Chance(0.5)) {
        Drag();
    } else {
        TapObject();
    }
}

void Player::Spend() {
    std::vector<Target> spending;
    for (Target& target : ReachableControls()) {
        // The end of the path decides, so "Terms/BuyButton" finds a BuyButton only directly under
        // Terms.
        if (std::ranges::any_of(Spending, [&](const char* name) { return target.path.ends_with(name); })) {
            spending.push_back(std::move(target));
        }
    }
    if (!TapOneOf(spending, "spend: tap")) {
        TapControl();
    }
}

// True means that a gesture was made, not that the server took the move. The server's view may run
// ahead of the screen, so each card is looked up among the client's own, and false is returned
// when it cannot be pressed yet.
bool Player::PlayATurn() {
    const CardLayer* cards = Scenes::Find<CardLayer>();
    const auto view = Server().TableOf(Server().LastPlayerId());
    if (!cards || !view || !view->myTurn || !view->advice || !Camera::Main()) {
        return false;
    }
    const auto pointOf = [](const Card* card) { return card ? PressPoint(card->GetNode()) : std::nullopt; };
    const auto top = [](const CardPile& pile) { return pile.Cards.empty() ? nullptr : pile.Cards.back().Get(); };
    const Vec2 overDiscards = Camera::Main()->WorldToScreen(cards->throwPile->GetNode().Position());
    const std::vector<Ref<Card>>& hand = cards->handController->handCardList;
    switch (view->advice->kind) {
    case server::Move::Kind::DrawStock:
        if (const auto point = pointOf(top(*cards->deckPile))) {
            _trail.Add(Now(), "play: tap the stock");
            _game.TapAt(*point);
            return true;
        }
        return false;
    case server::Move::Kind::DrawDiscard: {
        const auto from = pointOf(top(*cards->throwPile));
        // The middle card of the hand is the drop point, index 5 of 10; an empty hand gives no
        // place to drop on.
        const auto into = hand.empty() ? std::nullopt : pointOf(hand[hand.size() / 2].Get());
        if (from && into) {
            _trail.Add(Now(), "play: take the discard");
            DragAlong(*from, *into, 0.3);
            return true;
        }
        return false;
    }
    case server::Move::Kind::Throw: {
        const auto card =
            std::ranges::find_if(hand, [&](const Ref<Card>& each) { return each->No() == view->advice->card; });
        // The card advised may not be in the client's hand; the search then ends at hand.end(),
        // which must not be dereferenced.
        if (const auto from = card == hand.end() ? std::nullopt : pointOf(card->Get())) {
            _trail.Add(Now(), "play: throw {}", view->advice->card);
            DragAlong(*from, overDiscards, 0.3);
            return true;
        }
        return false;
    }
    case server::Move::Kind::Finish:
    case server::Move::Kind::Pass:
        for (const Node* node : inspect::FindAll("ActionButton")) {
            if (const auto point = PressPoint(*node)) {
                _trail.Add(Now(), "play: tap the action button");
                _game.TapAt(*point);
                return true;
            }
        }
        return false;
    }
    return false;
}

void Player::TapObject() {
    const std::vector<Node*> objects = WorldObjects();
    if (objects.empty()) {
        TapControl();
        return;
    }
    const Node& object = *objects[_dice.Below(objects.size())];
    const auto point = PressPoint(object);
    if (!point) {
        Wait();
        return;
    }
    _trail.Add(Now(), "tap {}", PathOf(object));
    _game.TapAt(*point);
}

void Player::TapAnywhere() {
    const Vec2 point = AnyPoint();
    if (SaysFarewell(point)) {
        Wait();
        return;
    }
    _trail.Add(Now(), "tap at ({:.0f}, {:.0f})", point.x, point.y);
    _game.TapAt(point);
}

void Player::DragAlong(Vec2 from, Vec2 to, double seconds) {
    _game.Pointer(from, true);
    // At least one move, so that a drag of 0 seconds still jumps to its end before the release.
    // The last move has i equal to frames and so lands on the end point.
    const long frames = std::max(1L, std::lround(seconds / Driver::FrameSeconds));
    for (long i = 1; i <= frames; ++i) {
        _game.Pointer(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)), true);
    }
    _game.Pointer(to, false);
}

void Player::Drag() {
    const std::vector<Node*> objects = WorldObjects();
    std::optional<Vec2> from;
    std::string what;
    // Four times in five a world object, if there is one. If the one drawn cannot be pressed, from
    // stays empty and the drag starts at a chance point instead.
    if (!objects.empty() && _dice.Chance(0.8)) {
        const Node& object = *objects[_dice.Below(objects.size())];
        from = PressPoint(object);
        what = PathOf(object);
    } else if (const std::vector<Target> targets = ReachableControls(); !targets.empty()) {
        const Target& target = targets[_dice.Below(targets.size())];
        from = target.point;
        what = target.path;
    }
    if (!from) {
        from = AnyPoint();
        what = "nothing";
    }
    Vec2 to = AnyPoint();
    if (!objects.empty() && _dice.Chance(0.4)) {
        // Keeps the chance point if this object cannot be pressed.
        to = PressPoint(*objects[_dice.Below(objects.size())]).value_or(to);
    }
    // A drag with only one end there is not a press and release on the control, so it goes ahead.
    if (SaysFarewell(*from) && SaysFarewell(to)) {
        Wait();
        return;
    }
    const double seconds = _dice.Pick({0.0, 0.1, 0.3, 1.0});
    _trail.Add(Now(), "drag {} from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}) in {} s", what, from->x, from->y, to.x, to.y,
               seconds);
    DragAlong(*from, to, seconds);
}

void Player::LongPress() {
    const std::vector<Node*> objects = WorldObjects();
    std::optional<Vec2> point;
    if (!objects.empty()) {
        point = PressPoint(*objects[_dice.Below(objects.size())]);
    }
    // AnyPoint is evaluated even when there is a point already, so its two draws are made either
    // way.
    point = point.value_or(AnyPoint());
    if (SaysFarewell(*point)) {
        Wait();
        return;
    }
    const double seconds = _dice.Real(0.5, 4);
    _trail.Add(Now(), "hold at ({:.0f}, {:.0f}) for {:.1f} s", point->x, point->y, seconds);
    _game.Pointer(*point, true);
    _game.Step(seconds);
    _game.Pointer(*point, false);
}

void Player::Keys() {
    const char* key = _dice.Pick(std::span<const char* const>(KeyNames));
    _trail.Add(Now(), "key {}", key);
    _game.Key(key);
}

void Player::Type() {
    // The tap may bring the focus to a field, but the text is typed in any case.
    if (!TextInput::Focused()) {
        TapControl();
    }
    std::string text = _dice.Pick(std::span<const char* const>(Texts));
    if (_dice.Chance(0.1)) {
        text = std::string(_dice.Pick<std::size_t>({40, 300, 5000}), 'W');
    }
    _trail.Add(Now(), "type \"{}\"{}", text.substr(0, 40), TextInput::Focused() ? "" : " with no field focused");
    _game.Type(std::move(text));
}

void Player::Scroll() {
    const Vec2 point = AnyPoint();
    const Vec2 notches(0, _dice.Pick({-10.0f, -1.0f, 1.0f, 3.0f}));
    _trail.Add(Now(), "scroll {:.0f} at ({:.0f}, {:.0f})", notches.y, point.x, point.y);
    // The pointer is placed before the wheel turns, and both are fed before the one frame that
    // follows, so the scroll happens at the point logged.
    Input::FeedPointer(point, false);
    Input::FeedWheel(notches);
    _game.Frame();
}

void Player::Pause() {
    // One pause in 20 is the long one; only the others draw their length from the list.
    const double seconds = _dice.Chance(0.05) ? 400.0 : _dice.Pick({0.5, 3.0, 20.0, 90.0});
    _trail.Add(Now(), "leave the application for {} s", seconds);
    _game.Pause(seconds);
}

void Player::Wait() {
    const double seconds = _dice.Pick({0.2, 1.0, 3.0, 8.0, 25.0});
    _trail.Add(Now(), "wait {} s", seconds);
    _game.Step(seconds);
}

} // namespace roam
