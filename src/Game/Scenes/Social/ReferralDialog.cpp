/*
 * Builds the referral page, whose two tabs show the player's own code to copy or share, and a
 * field for redeeming a code. `BuildReferralDialog` creates both pages in the same spot and leaves
 * only the first one active. Each page starts with `AddPageHead`, which also registers that page's
 * reward text with the manager. All presses and the submitted field lead to methods of
 * `ReferralManager`, which gets references to the widgets it has to update. The tabs, their labels
 * and the page contents are matched by index, so their order must stay the same everywhere.
 */
#include "Game/Scenes/Social/ReferralDialog.h"

#include "Game/Scenes/Social/SocialBar.h"
#include "Game/Scenes/Social/SocialPage.h"
#include "Game/Scripts/Lobby/Social/Referral/ReferralManager.h"
#include "Game/Scripts/Util/Locale.h"
#include "Game/Scripts/Util/UI/CopyFeedback.h"
#include "Game/Scripts/Util/UI/ErrorPulse.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/Toggle.h"

namespace {

constexpr float TabsHeight = 72;
constexpr float PictureSize = 190;
/// Where the text of a page begins, right of its picture.
constexpr float TextLeft = PictureSize + theme::GapL;
constexpr float TextWidth = 700;
constexpr Vec2 FieldSize{430, 96};
constexpr Vec2 ActionSize{280, 96};
constexpr float ErrorHeight = 76;
constexpr theme::PlateLook SuccessPlate{Color::Hex(0x3ccb6c), Color::Hex(0x1b8f45), 22, Color::Hex(0xc9ffd9, 0.6f)};
/// Referral codes are short; the server's are eight letters.
constexpr int CodeLimit = 16;

/// The picture and the two lines that open a page; returns the column below them.
Node& AddPageHead(Node& page, std::string_view picture, const char* heading, const char* text,
                  ReferralManager& dialog) {
    // The group is exactly as wide as the picture, the gap and the text together, so centring it
    // centres the whole page head.
    Node& group = ui::AddNode(page, "Group", ui::At(Anchor::Top, {0, -24}, {TextLeft + TextWidth, 450}));
    ui::AddPicture(group, "Picture", picture, ui::At(Anchor::TopLeft, {0, 0}, Vec2(PictureSize)));
    Node& column = ui::AddNode(group, "Column", ui::At(Anchor::TopLeft, {TextLeft, 0}, {TextWidth, 450}));
    ui::AddLabel(column, "Heading", Text("Referral", heading), theme::Heading.Sized(44).Left(),
                 ui::Band(Anchor::Top, 0, 56));
    Label& note = ui::AddLabel(column, "Text", Text("Referral", text).With(int64_t{0}),
                               theme::Body.Left().Top().Wrapped(), ui::Band(Anchor::Top, -68, 80));
    // Labels are collected in the order in which the pages are built, so the refer page comes
    // first and the redeem page second.
    dialog.rewardLabels.emplace_back(note.GetNode().Add<Locale>());
    return column;
}

void AddReferPage(Node& page, ReferralManager& dialog) {
    Node& column = AddPageHead(page, "ui/gift-box", "referHeading", "referText", dialog);

    // The plate is 96 + 40 = 136 high and spans 170 to 306 below the column's top. The share
    // button starts at 346, which leaves 40 between them, and ends at 442, inside the column's
    // 450.
    Node& code = ui::AddPlate(column, "CodePlate", theme::Well.Rimmed(theme::Gold, 2),
                              ui::At(Anchor::TopLeft, {0, -170}, {FieldSize.x, FieldSize.y + 40}));
    dialog.playerReferralCode =
        ui::AddLabel(code, "Code", {}, theme::Title.Sized(58).In(theme::Gold), ui::Band(Anchor::Top, -10, 80));

    Node& copyLine = ui::AddNode(code, "CopyLine", ui::Band(Anchor::Bottom, 6, 44));
    // The component sits on the line that holds both the button and the copied message, so it
    // stays in place whichever of the two is showing.
    auto& copy = copyLine.Add<CopyFeedback>();
    Node& copyButton = ui::AddRow(copyLine, "TapToCopyButton", ui::Filling(0), theme::GapS);
    ui::AddIcon(copyButton, "content_copy", ui::Sized({28, 28}), theme::TextSoft);
    ui::AddLabel(copyButton, "Label", Text("Referral.tapToCopy"), theme::Caption, ui::Sized({0, 40}))
        .SetFit(Fit::Width);
    // This is bound to the same method as the press on the plate below, so both targets give the
    // same result.
    ui::MakePressable(copyButton).onClick.Add(dialog, &ReferralManager::TapToCopy);
    copy.button = copyButton;
    copy.copied = ui::AddGroup(copyLine, "Copied", {}, 0);
    ui::AddLabel(copy.copied->GetNode(), "Label", Text("Referral.copied"), theme::Caption.In(theme::Green));
    dialog.tapToCopy = copy;
    // The code plate itself copies too: it is the bigger target.
    ui::MakePressable(code, 0.98f).onClick.Add(dialog, &ReferralManager::TapToCopy);

    ui::AddButton(column, "ShareButton", "share", Text("Referral.share"), ui::Tone::Green,
                  ui::At(Anchor::TopLeft, {0, -346}, ActionSize))
        .onClick.Add(dialog, &ReferralManager::ShareRedeemCode);
}

void AddRedeemPage(Node& page, ReferralManager& dialog) {
    Node& column = AddPageHead(page, "ui/chest-open", "redeemHeading", "redeemText", dialog);

    // The field is 430 wide. The redeem button starts one `GapM` after it and takes the rest of
    // the column's 700, so changing `FieldSize` resizes the button too.
    const ui::Spot fieldSpot = ui::At(Anchor::TopLeft, {0, -190}, FieldSize);
    dialog.inputField =
        ui::AddTextField(column, "ReferralCodeField", Text("Referral.placeholder"), fieldSpot, theme::Heading.Left());
    dialog.inputField->characterLimit = CodeLimit;
    // `onSubmit` passes the entered text, but `OnRedeemSubmit` takes no argument. The lambda drops
    // the text, so submitting the field and pressing the button run the same path.
    dialog.inputField->onSubmit.Add(dialog, [&dialog](const std::string&) { dialog.OnRedeemSubmit(); });

    ui::AddButton(column, "RedeemButton", "redeem", Text("Referral.redeem"), ui::Tone::Green,
                  ui::At(Anchor::TopLeft, {FieldSize.x + theme::GapM, -190},
                         {TextWidth - FieldSize.x - theme::GapM, FieldSize.y}))
        .onClick.Add(dialog, &ReferralManager::OnRedeemSubmit);

    // Error and success share this spot, 20 below the field, which ends at 190 + 96 = 286. Showing
    // one while the other is still visible would stack them.
    const ui::Spot note = ui::At(Anchor::TopLeft, {0, -306}, {TextWidth, ErrorHeight});
    dialog.errorPanel = ui::AddErrorPulse(column, "RedeemError", {}, note);
    dialog.successPanel = ui::AddErrorPulse(column, "RedeemSuccess", {}, note);
    // The success panel is an error panel with another background. The plate is looked up by its
    // node name, so that name must stay in step with what `ui::AddErrorPulse` creates.
    dialog.successPanel->GetNode().Find("Plate")->Get<Image>()->sprite = art::Plate(SuccessPlate);
    // The loader's parent is the page and not the column, so it is not confined to the text area.
    dialog.loader = ui::AddLoader(page, true);
}

void AddTabs(Node& body, ReferralManager& dialog) {
    dialog.tabToggles =
        ui::AddTabs(body, {{"ReferTab", Text("Referral.referTab")}, {"RedeemTab", Text("Referral.redeemTab")}},
                    ui::Band(Anchor::Top, 0, TabsHeight));
    // `Refer` and `Redeem` are used as indices into the toggles, so the tab list above has to
    // follow the values of those enumerators.
    dialog.tabLabelRefer = ui::LabelOf(*dialog.tabToggles[ReferralManager::Refer]);
    dialog.tabLabelRedeem = ui::LabelOf(*dialog.tabToggles[ReferralManager::Redeem]);
    dialog.tabLabelColors = {theme::Ink, theme::TextSoft};
    ui::OnTabChosen(dialog, dialog.tabToggles, [&dialog](int tab) { dialog.ChangeTab(tab); });
}

} // namespace

ReferralManager& BuildReferralDialog(const LobbyLayout& layout) {
    SocialManager& bar = SocialBarOf(layout);
    const SocialPage<ReferralManager> page(layout, "ReferralDialog", Text("Referral.title"));
    ReferralManager& dialog = page.dialog;
    dialog.socialManager = bar;
    bar.tabDialogs[SocialManager::ReferralTab] = dialog;
    AddTabs(page.frame.body, dialog);

    const ui::Spot pageSpot = ui::Filling({0, TabsHeight + 14, 0, 0});
    Node& refer = ui::AddPlate(page.frame.body, "ReferPage", theme::Well, pageSpot);
    Node& redeem = ui::AddPlate(page.frame.body, "RedeemPage", theme::Well, pageSpot);
    AddReferPage(refer, dialog);
    AddRedeemPage(redeem, dialog);
    // The contents are stored in the order of the tabs, refer before redeem.
    dialog.tabContents = {refer, redeem};
    // Both pages fill the same spot, so the second one must start hidden or it would cover the
    // first.
    redeem.SetActive(false);

    layout.referralButton->onClick.Add(dialog, &DialogBase::Open);
    return dialog;
}
