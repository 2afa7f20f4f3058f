/*
 * Types into, clicks on and hides a single-line field 200 wide, and compares its text, caret and
 * events with what an editor should give. The fixture's tap gives the field focus, so each test
 * starts inside an edit. Keys and text are queued by Type() and handled in the frames it then
 * runs. Submitting and ending are recorded in one list, which lets a test check their order as
 * well as their number.
 */
#include "Platform/UI/TextInput.h"

#include <gmock/gmock.h>

#include "Platform/Core/MainLoop.h"

#include "support/InterfaceTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct TextInputTest : InterfaceTest {
    TextInputTest() {
        input.onSubmit.Add(nullptr, [this](const std::string& text) { heard.push_back("submit " + text); });
        input.onEndEdit.Add(nullptr, [this](const std::string& text) {
            heard.push_back((input.WasCancelled() ? "cancel " : "end ") + text);
        });
        Frames();
        Tap({0, 0});
    }

    /// Words in angle brackets are keys, the others are typed.
    static void Type(const std::vector<std::string>& words) {
        for (const std::string& word : words) {
            // Only a leading bracket makes a word a key, so "<b>" in the middle of a word is typed
            // as it stands. A key name that does not parse throws from value().
            if (word.starts_with('<')) {
                Input::FeedKey(KeyStroke::Parse(word.substr(1, word.size() - 2)).value());
            } else {
                Input::FeedText(word);
            }
        }
        Frames();
    }

    TextInput& input = TextInput::AddTo(Box(screen, {200, 60}), {.align = Align::Start}, Color::White);
    std::vector<std::string> heard;
};

} // namespace

TEST_F(TextInputTest, EditsWholeCharacters) {
    // The second case needs Backspace to take the thumb and its skin tone, two code points, as one
    // character. The last turns a line break into one space and drops the control character, the
    // invalid byte, the encoded surrogate and the cut-off sequence at the end, but keeps "<b>" as
    // plain text.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"<Backspace>", "<Delete>", "<Left>", "<Down>", "a"}, "a"},
        {{"çay👍🏽", "<Backspace>", "<Home>", "<Delete>"}, "ay"},
        {{"gn", "<Left>", "i", "<End>", "!"}, "gin!"},
        {{"abcd", "<Shift+Left>", "<Shift+Left>", "x"}, "abx"},
        {{"ab", "<Ctrl+A>", "<Ctrl+X>", "<Ctrl+V>", "<Ctrl+V>"}, "abab"},
        {{"ab", "<Ctrl+A>", "<Ctrl+C>", "<Left>", "-", "<Ctrl+V>"}, "-abab"},
        {{"a\r\nb\x01\xff\xed\xa0\x80<b>\xe2\x82"}, "a b<b>"},
    };
    for (const auto& [words, expected] : cases) {
        input.SetString("");
        Type(words);
        EXPECT_EQ(input.String(), expected);
        EXPECT_EQ(input.label->String(), expected);
    }
}

TEST_F(TextInputTest, AFocusedFieldIsWokenOnlyWhenItsCaretTurnsOnOrOff) {
    Frames(2);
    ASSERT_TRUE(input.IsFocused());
    for (const bool lit : {true, false, true}) {
        EXPECT_EQ(input.caret->GetNode().ActiveSelf(), lit);
        EXPECT_FALSE(MainLoop::FrameRequested());
        // The wait reaches up to the caret's next change, so a step of just that length must flip
        // it.
        const double due = MainLoop::SecondsUntilDue();
        EXPECT_GT(due, 0.4);
        MainLoop::Step(due);
    }
}

TEST_F(TextInputTest, LimitsCountCharactersAndRefusedTextKeepsTheSelection) {
    input.characterLimit = 3;
    Type({"ğüşö"});
    // Three characters are six bytes here, so a limit counted in bytes would have cut the text
    // shorter.
    EXPECT_EQ(input.String(), "ğüş");

    input.digitsOnly = true;
    Type({"<Ctrl+A>", "x"});
    EXPECT_EQ(input.String(), "ğüş");
    Type({"1,250"});
    // The letters go only because the refused "x" left them selected. Of the digits 1, 2, 5 and 0,
    // the limit of 3 keeps the first three.
    EXPECT_EQ(input.String(), "125");
}

TEST_F(TextInputTest, AnEditEndsOnceByEnterByEscapeOrByAPressElsewhere) {
    Type({"one", "<Enter>", "unheard"});
    Tap({0, 0});
    Type({"two", "<Escape>"});
    Tap({0, 0});
    Type({"three"});
    Tap({500, 0});
    // Escape brings back "one", the text from before that edit. The last edit then ends as "three"
    // and not "onethree", so typing replaced what was there.
    EXPECT_THAT(heard, ElementsAre("submit one", "end one", "cancel one", "end three"));
}

TEST_F(TextInputTest, HidingItDropsTheKeyboardWithoutSendingTheText) {
    Type({"draft"});
    input.GetNode().SetActive(false);
    EXPECT_EQ(TextInput::Focused(), nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(TextInputTest, ThePointerPlacesTheCaretAndSelects) {
    Type({"gin"});
    Tap({-99, 0});
    Type({"a "});
    EXPECT_EQ(input.String(), "a gin");
    // Runs from right of the text to a point beyond the field's left edge at -100, and must select
    // it all.
    Swipe({90, 0}, {-150, 0});
    Type({"<Delete>"});
    EXPECT_EQ(input.String(), "");
    EXPECT_TRUE(input.placeholder->GetNode().ActiveSelf());
}

TEST_F(TextInputTest, LongTextSlidesToKeepTheCaretInView) {
    const auto caretX = [this] { return input.caret->GetNode().WorldRect().Center().x; };
    Type({"a text that is far wider than the box"});
    EXPECT_NEAR(caretX(), 99, 1);
    Type({"<Home>"});
    EXPECT_NEAR(caretX(), -99, 1);
}

TEST_F(TextInputTest, AtRestALineTooLongForTheFieldFitsInsideIt) {
    const Rect area = input.label->GetNode().Parent()->WorldRect();
    const auto inside = [&](const Rect& rect) {
        return rect.min.x >= area.min.x - 0.5f && rect.max.x <= area.max.x + 0.5f;
    };
    const std::string wide(16, 'W');
    Type({wide});
    EXPECT_TRUE(inside(input.caret->GetNode().WorldRect()));

    Type({"<Enter>"});
    const TextBlock& block = input.label->Block();
    EXPECT_EQ(input.String(), wide);
    // Only the picture is made to fit; the string above is still whole.
    EXPECT_LE(block.Size().x, area.Width());
    EXPECT_TRUE(inside(input.label->GetNode().WorldRect()));

    // Back in the edit, the whole line is there again to move through.
    Tap({0, 0});
    Type({"<End>"});
    EXPECT_EQ(input.label->Block().NaturalWidth(), input.label->GetNode().Size().x);
    EXPECT_TRUE(inside(input.caret->GetNode().WorldRect()));
}
