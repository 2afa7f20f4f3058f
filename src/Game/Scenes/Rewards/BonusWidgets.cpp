/*
 * Builds a button and a dialog for the daily bonus and for the video bonus. Both buttons come from
 * one template, which puts a countdown and a ready face on the same area and hands both to the
 * script. The daily dialog makes a cell for each entry in the list of prizes, and each cell
 * carries three looks of the same day for its item to switch between. The video dialog has no
 * panel, just a dimmer with a loader and an error over it.
 */
#include "Game/Scenes/Rewards/BonusWidgets.h"

#include "Game/Scenes/Rewards/RewardParts.h"
#include "Game/Scripts/Lobby/AdBonus/AdBonusManager.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusCoinAnimation.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusItem.h"
#include "Game/Scripts/Lobby/DailyBonus/DailyBonusManager.h"
#include "Platform/Graphics/ParticleSystem.h"

using namespace ui;

namespace {

// One picture per day in order. The length of this list also sets how many days the dialog builds,
// so adding an entry adds a day.
constexpr std::string_view DayPrizes[] = {"ui/chip-pile-1", "ui/chip-pile-2", "ui/chip-pile-2", "ui/chip-pile-3",
                                          "ui/chip-pile-3", "ui/chip-pile-4", "ui/chip-pile-5"};
constexpr Vec2 DaySize{164, 262};
const Spot ButtonPicture = At(Anchor::Left, {14, 0}, {89, 89});
// On a button 330 wide the texts start at 330 - 16 - 210 = 104, just past the picture's end at 14
// + 89 = 103.
const Spot ButtonCaption = At(Anchor::TopRight, {-16, -13}, {210, 30});
const Spot ButtonMessage = At(Anchor::BottomRight, {-16, 9}, {210, 48});

/// A caption over either the countdown or, left to the caller, what `ready` shows.
template <class Script>
Script& AddBonusButton(Node& place, std::string name, Tone tone, Text caption) {
    Button& button = AddBlankButton(place, std::move(name), tone, Sized(place.Size()));
    Node& face = FaceOf(button);
    auto& script = button.GetNode().Add<Script>();
    script.button = button;
    script.ready = AddNode(face, "Ready");
    // The gold face is bright and gets dark ink, while the other tones get the light text colour.
    const Color ink = tone == Tone::Gold ? theme::Ink : theme::TextMain;
    AddLabel(*script.ready, "Caption", caption, theme::Caption.In(ink), ButtonCaption);

    Label& countdown =
        AddLabel(face, "Countdown", Text("Rewards.countdown").With(0), theme::Heading.Sized(36), ButtonMessage);
    // The caption is repeated as a child of the countdown, so it comes and goes with it when ready
    // is hidden.
    AddLabel(countdown.GetNode(), "Caption", caption, theme::Caption.In(theme::TextMain),
             At(Anchor::Top, {0, 26}, ButtonCaption.sizeDelta));
    // The button starts out looking ready.
    countdown.GetNode().SetActive(false);
    script.remLabel = MakeLocale(countdown);
    return script;
}

ParticleSettings Twinkle() {
    ParticleSettings settings;
    settings.sprite = Sprite::Load("ui/sparkle");
    settings.bursts = {{0, 7}};
    settings.area = {50, 50};
    settings.radial = true;
    settings.speed = {40, 90};
    settings.drag = 2;
    settings.lifetime = {0.5f, 0.9f};
    settings.size = {14, 28};
    return settings;
}

void AddHoppingGift(Node& face) {
    Node& place = AddNode(face, "Gift", ButtonPicture);
    constexpr auto Rest = DailyBonusCoinAnimation::Rest;
    // The ground lies Rest.y below the centre and the picture Rest.y above the ground. The two
    // offsets cancel out, so the gift rests in the middle of its place while its position is still
    // measured from the ground.
    Node& ground = AddNode(place, "Ground", At(Anchor::Center, {0, -Rest.y}, {0, 0}));
    const Spot resting = At(Anchor::Center, {0, Rest.y}, Vec2(Rest.height));

    auto& hop = place.Add<DailyBonusCoinAnimation>();
    hop.rect = AddImage(ground, "Picture", Sprite::Load("ui/gift-box"), resting).GetNode();
    // Hangs on the place and not on the picture, so the sparkles don't travel with the hop.
    hop.particle = AddNode(place, "Twinkle").Add<ParticleSystem>(Twinkle());
}

/// One of the three looks of a day: its plate, its heading and its prize.
Node& AddDayLook(Node& cell, std::string name, const theme::PlateLook& plate, Text heading, Color ink, int day) {
    Node& look = AddPlate(cell, std::move(name), plate);
    AddLabel(look, "Heading", std::move(heading), theme::Strong.In(ink), Band(Anchor::Top, -14, 40, 8));

    AddPicture(look, "Prize", DayPrizes[day - 1], At(Anchor::Center, {0, 8}, {150, 125}));
    return look;
}

// The looks lie on top of each other in one cell. It starts as a coming day, with the claimed and
// due looks and the amount switched off.
DailyBonusItem& AddDay(Node& row, int day) {
    Node& cell = AddNode(row, "Day" + std::to_string(day), Sized(DaySize));
    const Text heading = Text("Rewards.day").With(day);
    const Spot amount = Band(Anchor::Bottom, 14, 50, 12);
    auto& item = cell.Add<DailyBonusItem>();
    item.dayOnContainer = AddDayLook(cell, "Coming", theme::Tile, heading, theme::TextMain, day);

    item.dayOffContainer = AddDayLook(cell, "Claimed", theme::Well, heading, theme::TextSoft, day);
    // Finds the picture by the name AddDayLook gives it, so the two names must change together.
    item.dayOffContainer->Find("Prize")->Get<Image>()->SetAlpha(0.35f);
    AddIcon(*item.dayOffContainer, "check_circle", amount, theme::Green);
    item.dayOffContainer->SetActive(false);

    item.dayCurrentContainer = AddNode(cell, "Due");
    // The negative inset lets the glow spread past the cell on each side. It is added before the
    // plate so that it is drawn behind it, which is why this look has a plain node around its
    // plate.
    AddImage(*item.dayCurrentContainer, "Glow", art::SoftShadow(theme::GoldTile.radius), Filling(-art::ShadowReach),
             theme::Gold.WithAlpha(0.7f));
    AddDayLook(*item.dayCurrentContainer, "Plate", theme::GoldTile, Text("Rewards.today"), theme::Ink, day);
    item.dayCurrentContainer->SetActive(false);

    // Belongs to the cell and not to one look, so it can be shown over any of the three. It uses
    // the same spot as the claimed look's check mark.
    Node& money = AddImage(cell, "Money", art::Rounded(25), amount, theme::Night.WithAlpha(0.8f)).GetNode();
    item.money = MakeLocale(money.Add<Label>(Chips(), theme::Amount.Sized(31).style, theme::Gold));
    money.SetActive(false);
    return item;
}

} // namespace

DailyBonusButton& BuildDailyBonusButton(Node& place) {
    auto& script =
        AddBonusButton<DailyBonusButton>(place, "DailyBonusButton", Tone::Gold, Text("Rewards.dailyCaption"));
    AddLabel(*script.ready, "Label", Text("Rewards.collect"), theme::Heading.In(theme::Ink), ButtonMessage);
    // The gift is put on the face and not under ready, so it stays visible during the countdown.
    AddHoppingGift(FaceOf(*script.button));
    return script;
}

AdBonusButton& BuildAdBonusButton(Node& place) {
    auto& script = AddBonusButton<AdBonusButton>(place, "AdBonusButton", Tone::Blue, Text("Rewards.videoCaption"));
    AddPicture(FaceOf(*script.button), "Picture", "ui/video", ButtonPicture);
    const Text reward = Text("Rewards.plusChips").With(int64_t{0});
    script.moneyLabel =
        MakeLocale(AddLabel(*script.ready, "Reward", reward, theme::Heading.In(theme::Gold).Shadowed(), ButtonMessage));
    UINotificationBadge& badge = AddBadge(script.GetNode());
    // A fixed mark in place of a count; the script gets the whole badge to show or hide.
    badge.countLabel->SetString("!");
    script.badge = badge.GetNode();
    return script;
}

DailyBonusManager& BuildDailyBonusDialog(Node& parent) {
    const DialogFrame frame = AddDialogUnderBalance(parent, "DailyBonus", Text("Rewards.dailyTitle"), {1300, 610});
    auto& dialog = frame.Add<DailyBonusManager>();
    frame.closeButton.onClick.Add(dialog, &DailyBonusManager::LeaveTutorial);

    AddLabel(frame.body, "Hint", Text("Rewards.dailyHint"), theme::Body.In(theme::TextSoft), Band(Anchor::Top, 0, 44));
    // Seven cells of 164 and six gaps of 14 take 1232 of the dialog's 1300, so a wider cell or an
    // eighth day needs a wider dialog.
    Node& days = AddRow(frame.body, "Days", Band(Anchor::Top, -64, DaySize.y), 14);
    for (int day = 1; day <= std::ssize(DayPrizes); ++day) {
        // Appended in order, so day 1 is bonusItems[0].
        dialog.bonusItems.emplace_back(AddDay(days, day));
    }
    dialog.adMoneyLabel = AddClaimButtons(frame.body, dialog);
    dialog.loader = AddPanelLoader(frame.panel, frame.closeButton);

    dialog.girl =
        AddPicture(frame.container, "Guide", "ui/guide", At(Anchor::BottomLeft, {0, -20}, {280, 404})).GetNode();
    // She stands behind the dialog, whose corner would otherwise cover her hand, or she the corner.
    dialog.girl->SetSiblingIndex(frame.panel.SiblingIndex());
    // Her own group lets her fade apart from the dialog's panel.
    dialog.girlFadeTransform = dialog.girl->Add<CanvasGroup>();
    dialog.errorPanel = AddErrorToast(frame.container, Text("Rewards.videoFailed"));
    return dialog;
}

AdBonusManager& BuildAdBonusDialog(Node& parent) {
    // The manager stays on the outer node, so switching the container off doesn't switch off the
    // manager too.
    auto& dialog = AddNode(parent, "AdBonus").Add<AdBonusManager>();
    Node& container = AddNode(dialog.GetNode(), "Container");
    container.SetActive(false);
    AddDimmer(container);
    dialog.container = container;
    dialog.loader = AddLoader(container);
    dialog.errorPanel = AddErrorPulse(container, "ErrorPanel", Text("Rewards.videoFailed"), Sized({860, 96}));
    return dialog;
}
