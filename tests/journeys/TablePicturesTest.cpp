#include "Game/Scenes/Theme/CardArt.h"
#include "Platform/Graphics/Camera.h"
#include "Platform/Graphics/Physics.h"
#include "Platform/Graphics/SpriteRenderer.h"
#include "Platform/UI/EventSystem.h"
#include "support/CardNames.h"
#include "support/TableJourney.h"

namespace {

/// Points of a card's corner index, as shares of the card from its top left: the rank, and the suit below it.
constexpr std::array<Vec2, 2> IndexPoints{Vec2(41, 45) / Vec2(art::CardWidth, art::CardHeight),
                                          Vec2(41, 110) / Vec2(art::CardWidth, art::CardHeight)};

/// Where a share of the face, from its top left, appears on the screen: on the card itself, however it is tilted.
Vec2 FacePointOf(const Card& card, Vec2 share) {
    const SpriteRenderer& face = *card.frontRenderer;
    const Vec2 local = (Vec2(share.x, 1 - share.y) - face.pivot) * face.Size();
    return Camera::Main()->WorldToScreen(face.GetNode().TransformPoint(Vec3(local, 0)));
}

/// Whether the card itself is what a look at that point of the screen finds, with nothing of the interface over it.
bool IsSeenAt(const Card& card, Vec2 point) {
    const auto hit =
        Physics::Raycast(Camera::Main()->ScreenPointToRay(point), Physics::Unlimited, MaskOf(card.boxCollider->layer));
    return hit && hit->collider == card.boxCollider.Get() && !EventSystem::HitTest(point);
}

class TablePicturesTest : public TableJourney, public testing::WithParamInterface<glm::ivec2> {
protected:
    TablePicturesTest() { options.size = GetParam(); }
};

TEST_P(TablePicturesTest, EveryIndexOfAnElevenCardHandShows) {
    SignIn();
    // Wide indexes and courts, so that the widest fan is drawn.
    Server().QueueDeal({.player = CardsNamed("Ts Th Tc Td Qs Kh Jc Qd Ks Jh"), .upCard = CardNamed("Kd")});
    SitDown();
    WaitForMyTurn(4 * Patience);
    TakeDiscard(5);
    WaitUntil("the hand holds eleven cards", [] { return Hand().size() == 11; });
    WaitForMyTurn();
    Step(0.5);

    for (const Ref<Card>& card : Cards().handController->handCardList) {
        for (const Vec2 share : IndexPoints) {
            const Vec2 point = FacePointOf(*card, share);
            EXPECT_TRUE(IsSeenAt(*card, point)) << "card " << card->No() << " at " << point.x << ", " << point.y;
        }
    }
    if (const char* folder = std::getenv("TABLE_PICTURES")) {
        Screenshot(fmt::format("{}/hand-{}x{}.png", folder, GetParam().x, GetParam().y));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TablePicturesTest,
                         testing::Values(glm::ivec2(1688, 780), glm::ivec2(1280, 720), glm::ivec2(1600, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
