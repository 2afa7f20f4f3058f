/*
 * Lays out the splash picture in the state from which LandingState starts its animation: the room
 * and the logo's parts are fully transparent, and some parts are scaled or tilted. Everything the
 * animation moves is stored in `landing` or its `splash`.
 */
#include "Game/Scenes/Login/SplashPicture.h"

#include "Game/Scenes/Theme/CardArt.h"
#include "Game/Scenes/Theme/Kit.h"
#include "Game/Scripts/Login/States/LandingState.h"

namespace {

// White leaves a sprite's own colours alone, so raising the alpha is enough to bring a part in.
constexpr Color Unseen = Color::White.WithAlpha(0);
/// The logo leaves the foot of the screen to the sign-in panel.
constexpr float LogoScale = 0.72f;
constexpr float LogoRise = 112;

struct Card {
    // Thirteen numbers to a suit, with the ace at 0: 36 is 2 * 13 + 10, the jack of the third
    // suit.
    int no;
    float tilt;
};
/// Jack of clubs, ace of hearts, queen of diamonds, king of spades.
constexpr std::array<Card, 4> Cards{{{36, -38}, {13, -34}, {50, 40}, {12, 32}}};
constexpr std::array<std::string_view, 4> Suits{"heart", "spade", "diamond", "club"};

Image& AddPart(Node& logo, std::string name, std::string_view art) {
    const Sprite sprite = Sprite::Load(fmt::format("login/{}", art));
    return ui::AddImage(logo, std::move(name), sprite, ui::Sized(sprite.Size()), Unseen);
}

void AddDecorations(Node& logo, Splash& splash) {
    constexpr Vec2 CardSize{150, 210};
    constexpr float SuitScale = 0.72f;
    // Cards and suits alternate as siblings, so each suit lies over its own card and under the
    // next one.
    for (size_t i = 0; i < Cards.size(); ++i) {
        splash.cards[i] =
            ui::AddImage(logo, fmt::format("Card{}", i + 1), art::CardFace(Cards[i].no), ui::Sized(CardSize), Unseen);
        splash.cards[i]->GetNode().SetLocalEuler({0, 0, Cards[i].tilt});
        splash.suits[i] = AddPart(logo, fmt::format("Suit{}", i + 1), Suits[i]);
        splash.suits[i]->GetNode().SetLocalScale(SuitScale);
    }
}

} // namespace

void BuildSplashPicture(Node& parent, LandingState& landing) {
    ui::AddImage(parent, "Night", {}, {}, theme::Night);
    landing.splash.backgroundImage = ui::AddRoom(parent);
    landing.splash.backgroundImage->SetTint(Unseen);

    Node& stage = ui::AddNode(parent, "LogoStage", ui::At(Anchor::Center, {0, LogoRise}, {0, 0}));
    // The scale sits on the stage, so the logo below it keeps a scale of 1 that can be animated
    // freely. The parts multiply with it: the plate starts at 0.4 * 0.72 = 0.288 of its drawn
    // size.
    Node& logo = stage.SetLocalScale(LogoScale).AddChild("Logo");
    landing.splash.logoContainer = logo;
    AddDecorations(logo, landing.splash);
    landing.logoBaseImage = AddPart(logo, "Plate", "plate");
    landing.logoBaseImage->GetNode().SetLocalScale(0.4f);
    landing.logoNeonImage = AddPart(logo, "Neon", "neon");
    landing.logoTopWordImage = AddPart(logo, "TopWord", "word-top");
    landing.logoBottomWordImage = AddPart(logo, "BottomWord", "word-bottom");
    landing.logoMiddleWordImage = AddPart(logo, "MiddleWord", "word-middle");
    landing.logoMiddleWordImage->GetNode().SetLocalScale(2.0f);
}
