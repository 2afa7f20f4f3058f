/*
 * Edits a UTF-8 string through a caret and an anchor, which are equal when nothing is selected.
 * Typing, pasting and erasing end in ReplaceSelection, which changes the string, moves the caret,
 * updates the label and then notifies; text from outside first passes Admit. One input at a time
 * holds the focus, in a variable that all inputs share. The label's text block tells where an
 * index lies and which index a point hits, so Show has to follow a change of the string before the
 * block is asked. OnLateFrame lays out the text, scrolls it to the caret and blinks the caret.
 */
#include "Platform/UI/TextInput.h"

#include <algorithm>
#include <cmath>

#include "Platform/Core/MainLoop.h"
#include "Platform/Core/Time.h"
#include "Platform/Input/Input.h"
#include "Platform/UI/Clip.h"

namespace engine {
namespace {

constexpr float CaretWidth = 2;
constexpr double BlinkPeriod = 1.06;
constexpr float PlaceholderOpacity = 0.45f;
constexpr float SelectionOpacity = 0.3f;
/// A pasted file must not stall the text shaper.
constexpr size_t HardLimit = 4096;

Ref<TextInput> focusedInput;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

size_t CountCodePoints(std::string_view text) {
    // Each well-formed code point has exactly one byte that is not a continuation: an accented
    // letter of two bytes has one continuation and counts as 1.
    return text.size() - static_cast<size_t>(std::ranges::count_if(text, IsContinuation));
}

/// The length of the well-formed UTF-8 sequence that the text starts with, or 0.
size_t SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    const size_t length = lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    if (lead < 0xc2 || lead > 0xf4 || text.size() < length ||
        !std::ranges::all_of(text.substr(1, length - 1), IsContinuation)) {
        return 0;
    }
    // The size check above ensures a second byte. These ranges refuse longer spellings of shorter
    // characters, such as e0 80 80, the surrogates, from ed a0 80 on, and values past U+10FFFF,
    // from f4 90 80 80 on.
    const auto second = static_cast<unsigned char>(text[1]);
    const bool overlong = (lead == 0xe0 && second < 0xa0) || (lead == 0xf0 && second < 0x90);
    const bool noCharacter = (lead == 0xed && second > 0x9f) || (lead == 0xf4 && second > 0x8f);
    return overlong || noCharacter ? 0 : length;
}

float Fraction(Align align) {
    return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1;
}

} // namespace

/// The band behind the selected text, on the label's node.
class TextInput::Highlight final : public Graphic {
public:
    Highlight(TextInput& input, Color color) : Graphic(color), _input(input) {}

private:
    void Draw(Painter& painter, Color color) override {
        if (!_input || !_input->IsFocused() || _input->_caret == _input->_anchor) {
            return;
        }
        const TextBlock& block = _input->label->Block();
        const Rect first = block.CaretAt(_input->SelectionStart());
        const Rect last = block.CaretAt(_input->SelectionEnd());
        // The y axis points up, so a first caret whose middle is below the last one's top stands
        // on the same line.
        if (first.Center().y < last.max.y) {
            painter.Draw(Sprite(), {glm::min(first.min, last.min), glm::max(first.max, last.max)}, color);
            return;
        }
        const float right = GetNode().Size().x;
        painter.Draw(Sprite(), {first.min, {right, first.max.y}}, color);
        painter.Draw(Sprite(), {{0, last.max.y}, {right, first.min.y}}, color);
        painter.Draw(Sprite(), {{0, last.min.y}, last.max}, color);
    }

    Ref<TextInput> _input;
};

TextInput& TextInput::AddTo(Node& node, TextStyle style, Color color, Insets padding) {
    auto& input = node.Add<TextInput>();
    Node& area = node.AddChild("TextArea").Stretch(padding);
    area.Add<Clip>();
    input.placeholder = area.AddChild("Placeholder").Stretch().Add<Label>(Text(), style, color);
    input.placeholder->SetAlpha(color.a * PlaceholderOpacity);

    // The label is just the size of its text, with its origin where the text block has its own, and slides in the area.
    input._align = std::exchange(style.align, Align::Start);
    // KeepCaretInView applies both alignments by moving the label instead. The placeholder was
    // made before this and keeps the caller's style.
    input._verticalAlign = std::exchange(style.verticalAlign, Align::Start);
    if (style.overflow != Overflow::Wrap) {
        input._restingOverflow = std::exchange(style.overflow, Overflow::Spill);
    }
    Node& text = area.AddChild("Text").Place(Anchor::TopLeft);
    text.Add<Highlight>(input, color.WithAlpha(SelectionOpacity));
    input.label = text.Add<Label>(Text(), style, color);
    input.caret = text.AddChild("Caret").Add<Image>(Sprite(), color);
    input.caret->GetNode().SetActive(false);
    return input;
}

TextInput* TextInput::Focused() {
    return focusedInput.Get();
}

void TextInput::SetString(std::string_view text) {
    const std::string before = _string;
    SetStringWithoutNotify(text);
    if (_string != before) {
        // A copy, so that a handler that sets the string again does not change the text under the
        // handlers that follow.
        onValueChanged(std::string(_string));
    }
}

void TextInput::SetStringWithoutNotify(std::string_view text) {
    std::string admitted = Admit(text, 0);
    if (admitted != _string) {
        _string = std::move(admitted);
        MoveCaret(_string.size(), false);
        Show();
    }
}

void TextInput::Focus() {
    if (IsFocused() || !IsOperable()) {
        return;
    }
    if (TextInput* other = Focused()) {
        other->Blur();
    }
    focusedInput = this;
    _beforeEdit = _string;
    _cancelled = false;
    _anchor = 0;
    // Lay looks at the focus, so it runs after that is set, and turns a fitted line back into one
    // at full length.
    Lay();
    MoveCaret(_string.size(), true);
    onFocusChanged(true);
}

void TextInput::Blur() {
    if (DropFocus()) {
        onEndEdit(std::string(_string));
    }
}

bool TextInput::DropFocus() {
    if (!IsFocused()) {
        return false;
    }
    // Cleared before the handlers run, so a handler that calls Blur finds no focus and the edit
    // does not end twice.
    focusedInput = nullptr;
    Lay();
    onFocusChanged(false);
    return true;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    // The press that starts an edit selects everything, so that typing replaces it.
    if (IsFocused()) {
        MoveCaret(IndexAt(event.position), false);
    } else {
        Focus();
    }
}

void TextInput::OnBeginDrag(const PointerEvent& event) {
    // The press may have selected everything, so the anchor is set anew where the pointer went
    // down.
    MoveCaret(IndexAt(event.pressPosition), false);
}

void TextInput::OnDrag(const PointerEvent& event) {
    MoveCaret(IndexAt(event.position), true);
}

void TextInput::Handle(const KeyStroke& stroke) {
    switch (stroke.key) {
    case Key::None:
        return Insert(stroke.text);
    case Key::Enter:
        return Submit();
    case Key::Escape:
        return Cancel();
    case Key::Backspace:
        return Erase(-1);
    case Key::Delete:
        return Erase(1);
    case Key::Left:
        return Step(-1, stroke.shift);
    case Key::Right:
        return Step(1, stroke.shift);
    case Key::Up:
        return StepLine(-1, stroke.shift);
    case Key::Down:
        return StepLine(1, stroke.shift);
    case Key::Home:
        return MoveCaret(0, stroke.shift);
    case Key::End:
        return MoveCaret(_string.size(), stroke.shift);
    default:
        return HandleShortcut(stroke);
    }
}

void TextInput::HandleShortcut(const KeyStroke& stroke) {
    if (!stroke.control) {
        return;
    }
    if (stroke.key == Key::A) {
        _anchor = 0;
        MoveCaret(_string.size(), true);
    } else if (stroke.key == Key::V) {
        Insert(Input::Clipboard());
    } else if ((stroke.key == Key::C || stroke.key == Key::X) && _caret != _anchor) {
        Input::SetClipboard(std::string(Selection()));
        if (stroke.key == Key::X) {
            ReplaceSelection("");
        }
    }
}

void TextInput::Submit() {
    // Kept because a handler may change the field. DropFocus is used because Blur would raise
    // onEndEdit ahead of onSubmit.
    const std::string text = _string;
    DropFocus();
    onSubmit(text);
    onEndEdit(text);
}

void TextInput::Cancel() {
    // Set first, so that handlers of the restored text and of the end of the edit can read it from
    // WasCancelled.
    _cancelled = true;
    SetString(_beforeEdit);
    Blur();
}

void TextInput::Step(int direction, bool extend) {
    // With 2 to 5 selected, left goes to 2 and right to 5, without a further step.
    if (_caret != _anchor && !extend) {
        MoveCaret(direction < 0 ? SelectionStart() : SelectionEnd(), false);
    } else {
        MoveCaret(label->Block().Neighbour(_caret, direction), extend);
    }
}

void TextInput::StepLine(int direction, bool extend) {
    const TextBlock& block = label->Block();
    const Rect here = block.CaretAt(_caret);
    const Vec2 target = here.Center() - Vec2(0, static_cast<float>(direction) * here.Height());
    const size_t index = target.y > 0 ? 0 : target.y < -block.Size().y ? _string.size() : block.IndexAt(target);
    MoveCaret(index, extend);
}

void TextInput::Erase(int direction) {
    if (_caret == _anchor) {
        // Selects the neighbouring character for the replacement below. If the caret cannot move,
        // the selection stays empty and no change is reported.
        Step(direction, true);
    }
    if (_caret != _anchor) {
        ReplaceSelection("");
    }
}

void TextInput::MoveCaret(size_t index, bool extend) {
    _caret = std::min(index, _string.size());
    if (!extend) {
        _anchor = _caret;
    }
    // Restarts the blink in its lit half, so the caret shows while it moves.
    _blinkStart = Time::Real();
}

void TextInput::Insert(std::string_view text) {
    // The selection will be replaced, so it does not count: with a limit of 5 and two of five
    // characters selected, two more fit.
    const std::string admitted = Admit(text, CountCodePoints(_string) - CountCodePoints(Selection()));
    if (!admitted.empty()) {
        ReplaceSelection(admitted);
    }
}

void TextInput::ReplaceSelection(std::string_view text) {
    const size_t start = SelectionStart();
    _string.replace(start, SelectionEnd() - start, text);
    MoveCaret(start + text.size(), false);
    Show();
    // The handlers come last, because they may set the string again and need a caret and label
    // that fit it.
    onValueChanged(std::string(_string));
}

std::string_view TextInput::Selection() const {
    return std::string_view(_string).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

std::string TextInput::Admit(std::string_view text, size_t alreadyThere) const {
    const size_t limit = characterLimit > 0 ? static_cast<size_t>(characterLimit) : HardLimit;
    std::string admitted;
    for (size_t count = alreadyThere; !text.empty() && count < limit;) {
        const size_t length = SequenceLength(text);
        const bool breaksLine = text[0] == '\n' || text[0] == '\t';
        const std::string_view character = breaksLine ? " " : text.substr(0, length);
        // A malformed byte has length 0 and is dropped alone, so reading resumes at the next byte.
        text.remove_prefix(std::max<size_t>(length, 1));

        const auto first = static_cast<unsigned char>(character.empty() ? 0 : character[0]);
        // The first byte decides: a digit has only one, and a carriage return falls below the
        // space, so a CR LF pair becomes one space. Dropped characters do not count towards the
        // limit.
        if (digitsOnly ? first >= '0' && first <= '9' : first >= ' ' && first != 0x7f) {
            admitted += character;
            ++count;
        }
    }
    return admitted;
}

void TextInput::Show() {
    label->SetString(_string);
    placeholder->GetNode().SetActive(_string.empty());
}

size_t TextInput::IndexAt(Vec2 screenPoint) const {
    return label->Block().IndexAt(Vec2(label->GetNode().InverseTransformPoint(Vec3(screenPoint, 0))));
}

void TextInput::OnDisable() {
    // Disabling gives up the focus without onEndEdit, unlike the loss of operability in
    // OnLateFrame, which goes through Blur.
    DropFocus();
}

void TextInput::OnLateFrame() {
    if (IsFocused() && !IsOperable()) {
        Blur();
    }
    KeepCaretInView();
    const double sinceBlinkStart = Time::Real() - _blinkStart;
    const bool lit = std::fmod(sinceBlinkStart, BlinkPeriod) < BlinkPeriod / 2;
    caret->GetNode().SetActive(IsFocused() && _caret == _anchor && lit);
    if (IsFocused()) {
        // Until the caret turns on or off, only input changes the field, and input wakes the loop by itself. The
        // frame comes a moment after the turn, so that it never lands a rounding error before.
        constexpr double Margin = 1e-3;
        MainLoop::RequestFrameIn(BlinkPeriod / 2 - std::fmod(sinceBlinkStart, BlinkPeriod / 2) + Margin);
    }
}

/// Being edited, a line is as wide as its text and slides in the area. At rest, a line that does not fit the area
/// takes the area's width and fits as the caller's style says (smaller type, an ellipsis), so that no letter is cut.
void TextInput::Lay() {
    Node& text = label->GetNode();
    const float room = text.Parent()->Size().x - CaretWidth;
    const bool wraps = label->Style().overflow == Overflow::Wrap;
    const bool fitted = !wraps && !IsFocused() && _restingOverflow != Overflow::Spill;
    TextStyle style = label->Style();
    if (!wraps) {
        style.overflow = fitted ? _restingOverflow : Overflow::Spill;
        style.align = fitted ? _align : Align::Start;
    }
    label->SetStyle(style);
    const float width = wraps || fitted ? room : label->Block().NaturalWidth();
    text.SetSizeDelta({width, text.SizeDelta().y});
}

void TextInput::KeepCaretInView() {
    Lay();
    Node& text = label->GetNode();
    const Vec2 room = text.Parent()->Size() - Vec2(CaretWidth, 0);
    const bool wraps = label->Style().overflow == Overflow::Wrap;
    const float width = text.SizeDelta().x;

    // Without the keyboard, the start of the text shows.
    const Rect at = label->Block().CaretAt(IsFocused() ? _caret : 0);
    const Vec2 size(width, std::max(label->Block().Size().y, at.Height()));
    caret->GetNode().Place(Anchor::TopLeft, {at.min.x, at.max.y}, {CaretWidth, at.Height()});

    // Counted right and down from the area's top left.
    const Vec2 down(1, -1);
    const Vec2 caretStart(at.min.x, -at.max.y);
    const Vec2 caretEnd(at.min.x, -at.min.y);
    const Vec2 spare = room - size;
    const Vec2 aligned = spare * Vec2(Fraction(_align), Fraction(_verticalAlign));
    // Keeps the present offset and moves it only as far as the caret needs. With 100 of room and
    // text 300 wide, a caret at 250 moves the offset from 0 to -150; back at 200 it stays at -150
    // and the caret stands at 50.
    const Vec2 following = glm::max(glm::min(text.AnchoredPosition() * down, room - caretEnd), -caretStart);
    // Held within the text's ends so that no gap opens: in that example between -200 and 0.
    const Vec2 scrolled = glm::min(glm::max(following, spare), Vec2(0));
    // Text that fits is aligned instead, and a line that does not wrap is not scrolled vertically.
    const Vec2 offset(spare.x < 0 ? scrolled.x : aligned.x, wraps && spare.y < 0 ? scrolled.y : aligned.y);
    text.SetSizeDelta(size).SetAnchoredPosition(offset * down);
}

} // namespace engine
