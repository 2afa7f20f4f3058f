/*
 * Draws the tutorials' guide from SVG fragments and builds the speech bubble that goes with her.
 * Each fragment is wrapped with the shared part library into a document of one size, which becomes
 * a sprite, and the sprites are stacked as nodes in drawing order. `AddGuide` makes all the poses
 * at once and hides those not in use, so a change of pose is a matter of switching nodes on and
 * off. The caller gets references to the nodes that can be switched and to the group that holds
 * the figure.
 */
#include "Game/Scenes/Lobby/GuideArt.h"

#include <fmt/format.h>

#include "Game/Scenes/Theme/SvgParts.h"

using namespace ui;

namespace {

// The `#` references name parts from the library that `Layer` puts in front. The head and hair are
// drawn here, while the eyes and mouth are left to the face layers.
constexpr std::string_view Body = R"svg(
    <use href="#mane-long"/><use href="#neck"/>
    <g fill="#fff" stroke="#b5bdd4" stroke-width="1.5" stroke-linejoin="round">
      <path d="M136 158C156 162 164 196 170 226Q170 244 150 246L134 200Z"/>
      <path d="M62 158L84 149L100 158L116 149L138 158L134 270H66Z"/>
    </g>
    <path d="M68 258H132L142 287H58Z" fill="#1d2648"/>
    <path d="M61 158L78 152L100 206L122 152L139 158C132 186 140 200 132 228L138 264L112 272L100 262L88 272L62 264L68 228C60 200 68 186 61 158Z" fill="url(#crimson)" stroke="#7d0f2c" stroke-width="1.5"/>
    <path class="line" d="M78 153L100 206L122 153M100 206V260" stroke="#fbc94a" stroke-width="2"/><path class="line" d="M105 218v.1M105 232v.1M105 246v.1" stroke="#fbc94a" stroke-width="5"/>
    <use href="#spade" fill="#fbc94a" transform="translate(76 192) scale(.11)"/>
    <path d="M84 146L100 158L116 146L120 156L108 168H92L80 156Z" fill="#fff"/><use href="#bow-tie" transform="translate(15 22) scale(.85)"/>
    <use href="#head"/><use href="#hair-swept"/><use href="#earrings"/>
    <use href="#aces" transform="translate(146 254) rotate(8) scale(.15)"/><ellipse class="skin" cx="149" cy="238" rx="12" ry="10"/>
)svg";

// A face is no more than eyes and a mouth, so swapping one for the other leaves the head beneath
// untouched.
constexpr std::string_view Smile = R"svg(<use href="#eyes-lashes"/><use href="#mouth-lips"/>)svg";
constexpr std::string_view Laugh = R"svg(<use href="#eyes-happy"/><use href="#mouth-grin"/>)svg";
/// Lids over the eyes, with their lashes.
constexpr std::string_view Closed = R"svg(
    <g class="skin"><ellipse cx="84" cy="96" rx="8.5" ry="7.5"/><ellipse cx="116" cy="96" rx="8.5" ry="7.5"/></g>
    <path class="line" d="M76 97q8 5 16 0M108 97q8 5 16 0" stroke="#2b1c22" stroke-width="2.6"/>
)svg";
constexpr std::string_view Wave = R"svg(
    <path d="M64 158Q46 164 42 196L34 180L16 188C22 214 30 232 44 232Q60 228 68 196Z" fill="#fff" stroke="#b5bdd4" stroke-width="1.5" stroke-linejoin="round"/>
    <g transform="translate(25 182) rotate(-12)"><path class="line" d="M-7-14L-11-29M-2-16L-3-34M3-16L5-33M7-13L11-27M8-5L17-12" stroke="#f2c197" stroke-width="5.5"/><ellipse class="skin" cy="-8" rx="10.5" ry="12"/><rect x="-11" width="22" height="8" rx="2" fill="#fff" stroke="#b5bdd4" stroke-width="1.5"/></g>
)svg";
constexpr std::string_view Hip = R"svg(
    <path d="M64 158Q44 168 40 204Q40 226 58 236L70 224Q56 214 60 200L68 186Z" fill="#fff" stroke="#b5bdd4" stroke-width="1.5" stroke-linejoin="round"/>
    <ellipse class="skin" cx="66" cy="232" rx="11" ry="9"/>
)svg";

// Wraps a fragment in the scale and the skin and hair colours that all layers share. A point at x
// 100, the middle of the drawing, lands at 100 * 1.9 - 10 = 180, the middle of the 360 wide
// picture. The hem of the skirt at y 287 lands at 521, just at the lower edge.
Sprite Layer(const std::string& library, std::string_view name, std::string_view content) {
    // The doubled braces come out of the formatter as single ones for the style sheet. The content
    // goes in as an argument, so its own braces would need no doubling.
    const std::string figure = fmt::format(
        R"svg(<g transform="translate(-10 -24) scale(1.9)"><style>.skin {{ fill: #f2c197 }} .hair {{ fill: #6e341c }}</style>{}</g>)svg",
        content);
    const auto size = GuideFigure::Size;
    return Sprite::FromSvg(fmt::format("ui/guide-{}", name),
                           art::SvgDocument(int(size.x), int(size.y), library + figure));
}

// No spot is given, so the layers share the default one, and with pictures of one size they stay
// in register.
Node& AddLayer(Node& parent, std::string name, const Sprite& sprite) {
    return AddImage(parent, std::move(name), sprite).GetNode();
}

} // namespace

GuideFigure AddGuide(Node& parent, const Spot& spot) {
    // Read once for the six pictures below, as each is a document of its own and must carry the
    // parts it refers to.
    const std::string library =
        art::ReadParts("ui/parts/basics") + art::ReadParts("ui/parts/people") + art::ReadParts("ui/parts/treasure");
    GuideFigure guide;
    CanvasGroup& group = AddGroup(parent, "Guide", spot);
    guide.group = group;
    Node& figure = group.GetNode();
    // The negative insets let the glow reach past the figure, by 120 at the sides, 40 above and 80
    // below.
    AddImage(figure, "Light", Sprite::Load("ui/glow"), Filling({-120, -40, -120, -80}), theme::Gold.WithAlpha(0.35f));
    // The hands lie behind the body, whose sleeves hide where the arms join it.
    guide.waveHand = AddLayer(figure, "WaveHand", Layer(library, "wave", Wave));
    guide.hipHand = AddLayer(figure, "HipHand", Layer(library, "hip", Hip));
    AddLayer(figure, "Body", Layer(library, "body", Body));
    const Sprite closed = Layer(library, "closed", Closed);
    guide.headSmile = AddLayer(figure, "HeadSmile", Layer(library, "smile", Smile));
    // The lids are a child of their head, so they are drawn over its open eyes and vanish with it
    // when the head is switched.
    guide.eyesSmile = AddLayer(*guide.headSmile, "EyesClosed", closed);
    guide.headLaugh = AddLayer(figure, "HeadLaugh", Layer(library, "laugh", Laugh));
    guide.eyesLaugh = AddLayer(*guide.headLaugh, "EyesClosed", closed);

    // One hand and one face stay on. Whoever shows the other must hide its counterpart, or both
    // are drawn at once.
    guide.hipHand->SetActive(false);
    guide.headLaugh->SetActive(false);
    guide.eyesSmile->SetActive(false);
    guide.eyesLaugh->SetActive(false);
    return guide;
}

Node& AddSpeechBubble(Node& parent, std::string name, const Spot& spot) {
    Node& bubble = AddPanel(parent, std::move(name), theme::DialogPlate, spot);
    Node& tail = AddPlate(bubble, "Tail", theme::DialogPlate.Rounded(6), At(Anchor::BottomLeft, {57, -31}, {46, 46}));
    tail.SetLocalEuler({0, 0, 45});
    // First among the children, so that the bubble's content is drawn over the tail. The tail
    // shares the bubble's plate style, so the two read as one shape.
    tail.SetSiblingIndex(0);
    return bubble;
}
