/*
 * Builds one status line with two alternative contents in the same spot: an offline text, and a
 * green dot with a location. `FriendStatus` holds the references it needs to switch between them
 * and to fill in the variables.
 */
#include "Game/Scenes/Social/PresenceLine.h"

FriendStatus& AddPresenceLine(Node& parent, std::string name, const Text& lastSeen, const ui::Spot& spot) {
    constexpr float Dot = 16;
    constexpr theme::TextLook Look = theme::Note.Left().Ellipsized();
    constexpr Color OnlineText = Color::Hex(0x8ff0b0);

    Node& node = ui::AddNode(parent, std::move(name), spot);
    auto& status = node.Add<FriendStatus>();
    status.lastSeenLocaleText = ui::AddLabel(node, "LastSeen", lastSeen.With(0), Look).GetNode().Add<Locale>();

    Node& online = ui::AddNode(node, "Online");
    ui::AddImage(online, "Dot", art::Disc(), ui::At(Anchor::Left, {0, 0}, Vec2(Dot)), theme::Green);
    // The zero is a placeholder for the variable. The left inset of 16 plus `GapS` keeps the text
    // clear of the dot.
    Label& location = ui::AddLabel(online, "Location", Text("Friends.location").With(int64_t{0}), Look.In(OnlineText),
                                   ui::Filling({Dot + theme::GapS, 0, 0, 0}));
    status.locationLocaleText = location.GetNode().Add<Locale>();
    status.locationContainer = online;
    return status;
}
