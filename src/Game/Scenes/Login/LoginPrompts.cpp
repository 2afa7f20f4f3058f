/*
 * Builds the login's pop-ups: the privacy and new-version prompts, the ban and error panels, and
 * the row of legal links. All four pop-ups start as a hidden Notice from AddNotice, which returns
 * references to its parts so that the callers can add buttons and wire them. The prompts are then
 * bound to their login state, whose methods answer the buttons, while the error panels belong to
 * LoginErrorManager and share one handler.
 */
#include "Game/Scenes/Login/LoginPrompts.h"

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Login/LoginErrorManager.h"
#include "Game/Scripts/Login/LoginManager.h"
#include "Game/Scripts/Login/States/NewVersionState.h"
#include "Game/Scripts/Login/States/PrivacyState.h"
#include "Game/Scripts/Util/Locale.h"

namespace {

constexpr Vec2 ButtonSize{340, 92};
constexpr Color LinkColor = Color::Hex(0x7db8ff);

/// A panel with an emblem on its top edge, a title, a paragraph and a row for buttons, over a dimmer.
struct Notice {
    // References to nodes that live in the scene's tree. A Notice owns nothing and is just needed
    // while the prompt is being wired.
    Node& root;
    Image& dimmer;
    Node& panel;
    Node& emblem;
    Label& title;
    Label& text;
    Node& buttons;
};

// Just the height varies between notices. The text gets what remains after 150 at the top and 140
// at the bottom: 130 of a height of 420, but 80 of 370. The emblem is centred on the top edge and
// reaches 58 into the panel, which is why the title starts at 74.
Notice AddNotice(Node& parent, std::string name, std::string_view icon, const theme::PlateLook& tile, Text title,
                 Text text, float height) {
    constexpr float EmblemSize = 116;
    Node& root = ui::AddNode(parent, std::move(name));
    root.SetActive(false);
    Image& dimmer = ui::AddDimmer(root);
    Node& panel = ui::AddPanel(root, "Panel", theme::DialogPlate, ui::At(Anchor::Center, {0, -20}, {860, height}));

    Node& emblem = ui::AddNode(panel, "Emblem", ui::At(Anchor::Top, {0, EmblemSize / 2}, Vec2(EmblemSize)));
    ui::AddPlate(emblem, "Disc", tile.Rounded(EmblemSize / 2).Rimmed(theme::Gold, 5));
    ui::AddIcon(emblem, icon, ui::Sized({68, 68}));
    // A braced list is evaluated from left to right, so title, text and buttons become children of
    // the panel in this order, after the emblem.
    return {root,
            dimmer,
            panel,
            emblem,
            ui::AddLabel(panel, "Title", std::move(title), theme::Title.Sized(46), ui::Band(Anchor::Top, -74, 64, 40)),
            ui::AddLabel(panel, "Text", std::move(text), theme::Body.Wrapped().Top(), ui::Filling({60, 150, 60, 140})),
            ui::AddRow(panel, "Buttons", ui::Band(Anchor::Bottom, theme::GapL, ButtonSize.y), theme::GapL)};
}

// Answers stand in the row in the order of the calls.
Button& AddAnswer(const Notice& notice, std::string name, std::string_view entry, ui::Tone tone) {
    return ui::AddButton(notice.buttons, std::move(name), Text(entry), tone, ui::Sized(ButtonSize));
}

// Hands a prompt to the state that shows it. The error notices don't pass through here: they get
// PopInWhenShown instead of a CanvasGroup for a state to use.
void Bind(PromptState& state, const Notice& notice) {
    notice.panel.Add<CanvasGroup>();
    state.canvasObject = notice.root;
    state.dialogPanel = notice.panel;
    state.backgroundImage = notice.dimmer;
}

// The label starts with no width and grows to fit its text in any language; the underline is its
// child and follows. `open` is a plain function, so a link works without a LoginManager at hand.
void AddLink(Node& row, std::string name, Text text, void (*open)()) {
    Label& label = ui::AddLabel(row, std::move(name), std::move(text), theme::Note.In(LinkColor), ui::Sized({0, 40}));
    label.SetFit(Fit::Width);
    ui::AddImage(label.GetNode(), "Underline", {}, ui::Band(Anchor::Bottom, 4, 2), LinkColor.WithAlpha(0.6f));
    ui::MakePressable(label.GetNode()).onClick.Add(label, open);
}

Notice AddErrorNotice(LoginErrorManager& errors, std::string name, std::string_view icon, Text title, Text text) {
    const Notice notice =
        AddNotice(errors.GetNode(), std::move(name), icon, theme::RedTile, std::move(title), std::move(text), 420);
    ui::PopInWhenShown(notice.panel);
    AddAnswer(notice, "OkButton", "Common.ok", ui::Tone::Blue).onClick.Add(errors, &LoginErrorManager::ButtonClick);
    return notice;
}

} // namespace

Node& AddLegalLinks(Node& parent, const ui::Spot& spot) {
    Node& row = ui::AddRow(parent, "LegalLinks", spot);
    AddLink(row, "TermsLink", Text("Login.terms"), &LoginManager::OpenTermsOfService);
    AddLink(row, "PrivacyLink", Text("Login.privacyPolicy"), &LoginManager::OpenPrivacyPolicy);
    return row;
}

void BuildPrivacyPrompt(Node& parent, PrivacyState& state) {
    const Notice notice = AddNotice(parent, "PrivacyPrompt", "verified_user", theme::Tile, Text("Login.privacyTitle"),
                                    Text("Login.privacyText"), 490);
    Bind(state, notice);
    // The links lie 154 to 194 above the bottom, inside the text's area. The text is aligned to
    // the top and has 490 - 150 - 194 = 146 before it would run into them.
    AddLegalLinks(notice.panel, ui::Band(Anchor::Bottom, 154, 40));
    AddAnswer(notice, "PrivacyDeclineButton", "Login.decline", ui::Tone::Glass).onClick.Add(state, &PrivacyState::Deny);
    AddAnswer(notice, "PrivacyAcceptButton", "Login.accept", ui::Tone::Green).onClick.Add(state, &PrivacyState::Accept);
}

void BuildNewVersionPrompt(Node& parent, NewVersionState& state) {
    const Notice notice = AddNotice(parent, "NewVersionPrompt", "file_download", theme::Tile, Text("Login.updateTitle"),
                                    Text("Login.updateText"), 370);
    Bind(state, notice);
    state.neonImage = ui::AddPicture(notice.emblem, "Neon", "ui/rays", ui::Sized({250, 250}));
    // The rays were added last and, at 250, are larger than the emblem's 116. As the first child
    // they lie behind the disc and the icon.
    state.neonImage->GetNode().SetSiblingIndex(0);
    AddAnswer(notice, "LaterButton", "Login.maybeLater", ui::Tone::Glass)
        .onClick.Add(state, &NewVersionState::MaybeLater);
    AddAnswer(notice, "UpdateButton", "Login.update", ui::Tone::Green).onClick.Add(state, &NewVersionState::UpdateGame);
}

LoginErrorManager& BuildLoginErrors(Node& parent) {
    auto& errors = ui::AddNode(parent, "LoginErrors").Add<LoginErrorManager>();
    errors.banPanel = AddErrorNotice(errors, "BanPanel", "block", Text("Login.banTitle"), Text("Login.banText")).root;

    const Notice notice =
        AddErrorNotice(errors, "ErrorPanel", "priority_high", Text("Login.errorTitle"), Text("Login.errorText"));
    Label& code = ui::AddLabel(notice.panel, "ErrorCode", Text("Login.errorCode").With(0), theme::Note,
                               ui::Band(Anchor::Bottom, 140, 32));
    errors.errorPanel = notice.root;
    // The ban panel keeps its fixed texts, while title, description and code of the error panel
    // each get a Locale, through which the manager can change them. The two keys below name the
    // entries that were set above, without their "Login" section.
    errors.errorTitle = notice.title.GetNode().Add<Locale>();
    errors.errorDescription = notice.text.GetNode().Add<Locale>();
    errors.errorCode = code.GetNode().Add<Locale>();
    errors.errorTitleRefKey = "errorTitle";
    errors.errorDescriptionRefKey = "errorText";
    return errors;
}
