#pragma once

#include <string>

#include "Game/Scenes/Theme/Kit.h"

/// A modal panel of a simulated service, which says so at its foot and goes away with the first choice made on it.
/// It is no dialog of the game: scenes neither hear of it nor close it, and it runs on real time.
class Sheet final : public Component {
public:
    /// The choice that the close button makes.
    static constexpr int Closed = -1;

    /// Its nodes are named "<name>Sheet" and "<name>CloseButton". `note` says what is not real about it.
    static Sheet& Open(Node& canvas, const std::string& name, Text title, Text note, Vec2 bodySize);

    Node& Body() const { return *_body; }

    /// A click on the button makes that choice.
    Button& Bind(Button& button, int choice);
    /// Adds a button to the row at the bottom of the body.
    Button& AddAction(std::string name, Text text, ui::Tone tone, int choice);
    /// The sheet's nodes can still be read when this ends.
    Task<int> Choice() const { return _choice.GetTask(); }

private:
    void OnFrame() override;
    void Choose(int choice);

    Ref<CanvasGroup> _group;
    Ref<Node> _body;
    Ref<Node> _actions;
    TaskSource<int> _choice;
};
