/*
 * Builds the pieces that report something: loaders, badges, chip amounts, progress bars, error
 * messages and flags. Most are put together from plates, images and labels, with a script added
 * where the piece has to move or change. Loader, badge and error message start out of sight, and
 * the progress bar starts empty, until other code brings them up.
 */
#include <cctype>
#include <cmath>
#include <filesystem>

#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scenes/Theme/Tones.h"
#include "Game/Scripts/Util/UI/FlagImage.h"
#include "Game/Scripts/Util/UI/UISpinner.h"

namespace ui {
namespace {

constexpr const char* InstalledFlags = "/usr/share/iso-flags-svg/country-4x3";

std::vector<Sprite> FindFlags() {
    std::vector<Sprite> flags;
    std::error_code error;
    // With the error code, a missing directory gives an empty range instead of an exception. The
    // list is then empty, and flags have just their default picture.
    for (const auto& file : std::filesystem::directory_iterator(InstalledFlags, error)) {
        // Keeps files with a stem of two characters and names the sprite in capitals: "de.svg"
        // becomes "DE", while "gb-eng.svg" is passed over.
        if (const std::string code = file.path().stem(); code.size() == 2) {
            flags.push_back(Sprite::FromFile({char(std::toupper(code[0])), char(std::toupper(code[1]))}, file.path()));
        }
    }
    return flags;
}

} // namespace

Node& AddLoader(Node& parent, bool blocking, float size) {
    constexpr float Thickness = 0.12f;
    Node& loader = AddNode(parent, "Loader");
    // The dimmer comes first so that the spinner is drawn over it.
    if (blocking) {
        AddDimmer(loader).SetAlpha(0.55f);
    }
    AddImage(loader, "Track", art::Ring(Thickness), Sized(Vec2(size)), Color::White.WithAlpha(0.14f));
    Image& arc = AddImage(loader, "Spinner", Sprite::Load("ui/spinner"), Sized(Vec2(size)), theme::Gold);
    arc.GetNode().Add<UISpinner>().rainbow = false;
    loader.SetActive(false);
    return loader;
}

UINotificationBadge& AddBadge(Node& parent) {
    constexpr float Size = 42;
    const theme::PlateLook plate = theme::RedTile.Rounded(Size / 2).Rimmed(Color::White, 2.5f);
    Node& node = AddPlate(parent, "Badge", plate, At(Anchor::TopRight, {12, 12}, Vec2(Size)));
    // Keeps the badge on its corner when the parent arranges its children in a row or column.
    node.Add<LayoutItem>().ignored = true;
    auto& badge = node.Add<UINotificationBadge>();
    badge.countLabel = AddLabel(node, "Count", {}, theme::Strong.Sized(25), Filling({5, 0}));
    node.SetActive(false);
    return badge;
}

Label& AddChipAmount(Node& parent, std::string name, Text amount, const Spot& spot, const theme::TextLook& look,
                     Vec2 gatherAt) {
    // Chip and gap follow the text size: at 40 the chip is 44 wide and the gap 11.
    const float chipSize = std::round(look.style.size * 1.1f);
    const float gap = std::round(look.style.size * 0.28f);
    Node& row = AddRow(parent, name + "Row", spot, gap, gatherAt);
    AddPicture(row, "Chip", "ui/chip", Sized(Vec2(chipSize)));
    Label& label = AddLabel(row, std::move(name), std::move(amount), look, Sized({0, chipSize}));
    // The label gets what the chip and the gap leave of the row, so the spot must fix a width. A
    // row of 300 with text of size 40 leaves 245.
    label.SetFit(Fit::Width, row.Size().x - chipSize - gap);
    return label;
}

Text Chips(int64_t amount) {
    return Text("Common.chips").With(amount);
}

Text ShortChips(int64_t amount) {
    return Text("Common.shortChips").With(amount);
}

Image& AddProgressBar(Node& parent, std::string name, const Spot& spot, Tone tone) {
    constexpr float Inset = 3;
    Node& node = AddNode(parent, std::move(name), spot);
    // The height has to be known here, as the rounded ends are computed from it: a bar 30 high
    // gets a fill of 24 with a radius of 12.
    const float height = node.Size().y;
    node.Add<Image>(art::Plate(theme::Well.Rounded(height / 2).Rimmed(theme::TextSoft.WithAlpha(0.25f), 1.5f)));
    const ToneColors colors = ColorsOf(tone);
    const float fillHeight = height - 2 * Inset;
    Image& fill =
        AddImage(node, "Fill", art::ButtonFace(colors.top, colors.bottom, fillHeight, fillHeight / 2), Filling(Inset));
    fill.SetFillAmount(0);
    return fill;
}

ErrorPulse& AddErrorPulse(Node& parent, std::string name, Text text, const Spot& spot, const theme::PlateLook& look) {
    Node& node = AddPanel(parent, std::move(name), look.Rounded(22), spot);
    auto& pulse = node.Add<ErrorPulse>();
    // Hidden by an alpha of zero, with the node still active.
    pulse.group = node.Add<CanvasGroup>(0.0f);
    // The panel's plate stops the pointer by itself. Without this line the message would block
    // what lies beneath it, even while it cannot be seen.
    pulse.group->blocksPointer = false;
    pulse.label =
        AddLabel(node, "Label", std::move(text), theme::Strong.Sized(29).Shadowed(), Filling({theme::GapM, 0}));
    return pulse;
}

FlagImage& AddFlag(Node& parent, const Spot& spot) {
    // The directory is searched once, when the first flag is added, and the result serves all
    // later ones.
    static const std::vector<Sprite> flags = FindFlags();
    Image& image = AddPicture(parent, "Flag", "ui/flag-unknown", spot);
    auto& flag = image.GetNode().Add<FlagImage>();
    flag.image = image;
    // The unknown flag is both the first picture and the one to fall back on.
    flag.defaultSprite = image.sprite;
    flag.sprites = flags;
    return flag;
}

} // namespace ui
