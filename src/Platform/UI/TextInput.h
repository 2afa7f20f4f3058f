#pragma once

#include <string>
#include <string_view>

#include "Platform/UI/Control.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"

namespace engine {

struct KeyStroke;

/// An editable line of text; with `Overflow::Wrap` in its style, a paragraph. A press gives it the keyboard.
class TextInput final : public Control, public DragHandler {
public:
    /// Makes the node a text input, with the parts below as its children. The background is the caller's.
    static TextInput& AddTo(Node& node, TextStyle style, Color color, Insets padding = {});
    /// The input that has the keyboard, or null.
    static TextInput* Focused();

    const std::string& String() const { return _string; }
    /// The limit and the filter apply to this as they do to typing.
    void SetString(std::string_view text);
    void SetStringWithoutNotify(std::string_view text);

    bool IsFocused() const { return Focused() == this; }
    /// Takes the keyboard and selects everything.
    void Focus();
    /// Gives the keyboard up, which ends the edit.
    void Blur();

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

    /// In code points; 0 for no limit.
    int characterLimit = 0;
    bool digitsOnly = false;

    Event<const std::string&> onValueChanged;
    /// Enter was pressed; `onEndEdit` follows.
    Event<const std::string&> onSubmit;
    /// The edit ended by Enter, by a press elsewhere, or by Escape, which first restores the text that it began with.
    Event<const std::string&> onEndEdit;
    Event<bool> onFocusChanged;
    /// The last edit ended by Escape.
    bool WasCancelled() const { return _cancelled; }

    Ref<Label> label;
    /// Shown while the text is empty.
    Ref<Label> placeholder;
    Ref<Image> caret;

    /// For the event system: applies a stroke to the focused input.
    void Handle(const KeyStroke& stroke);

private:
    class Highlight;

    void OnDisable() override;
    void OnLateFrame() override;

    bool DropFocus();
    void HandleShortcut(const KeyStroke& stroke);
    void Submit();
    void Cancel();
    void Step(int direction, bool extend);
    void StepLine(int direction, bool extend);
    void Erase(int direction);
    void MoveCaret(size_t index, bool extend);
    void Insert(std::string_view text);
    void ReplaceSelection(std::string_view text);
    std::string_view Selection() const;
    /// What the filter and the limit leave of the text, next to so many characters.
    std::string Admit(std::string_view text, size_t alreadyThere) const;
    void Show();
    void Lay();
    void KeepCaretInView();
    size_t IndexAt(Vec2 screenPoint) const;
    size_t SelectionStart() const { return _caret < _anchor ? _caret : _anchor; }
    size_t SelectionEnd() const { return _caret < _anchor ? _anchor : _caret; }

    std::string _string;
    std::string _beforeEdit;
    /// Byte indices; the selection lies between them.
    size_t _caret = 0;
    size_t _anchor = 0;
    double _blinkStart = 0;
    bool _cancelled = false;
    Align _align = Align::Start;
    Align _verticalAlign = Align::Center;
    /// What the caller's style does with a line too long for the field, shown while it is not being edited.
    Overflow _restingOverflow = Overflow::Spill;
};

} // namespace engine
