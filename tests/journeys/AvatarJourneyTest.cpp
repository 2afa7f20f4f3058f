#include "Corvane/Corvane.h"
#include "Game/Scenes/Theme/AvatarArt.h"
#include "Game/Scripts/Util/Avatar.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "support/Journey.h"

namespace {

/// The first id of a social player; their pictures come from the server.
constexpr int64_t FirstSocialId = 20'001;
constexpr int RowsPerList = 12;

/// Lists of players' pictures that open and close, against the real picture downloads.
class AvatarJourney : public Journey {
protected:
    AvatarJourney() {
        options.scene = "avatars";
        Scenes::Register(options.scene, [](Node& root) {
            root.AddChild("Corvane").Add<Corvane>();
            Canvas::Create(root, "Screen");
        });
    }

    void SetUp() override {
        Launch();
        WaitForScene(options.scene);
    }

    struct List {
        Node& node;
        std::vector<Avatar*> rows;
    };

    List OpenList(int64_t firstId) {
        const BuildScope scope;
        Node& node = NodeNamed("Screen").AddChild("List");
        List list{node, {}};
        for (int row = 0; row < RowsPerList; ++row) {
            auto& avatar = node.AddChild("Row").Add<Avatar>();
            avatar.avatarImage = avatar.GetNode().Add<Image>();
            avatar.defaultSprite = fallback;
            avatar.baseAtlas = {art::LoadAvatarAtlas, art::AvatarPicture};
            list.rows.push_back(&avatar);
        }
        for (int row = 0; row < RowsPerList; ++row) {
            list.rows[row]->SetId(firstId + row);
        }
        return list;
    }

    static std::string Face(const Avatar& avatar) { return avatar.avatarImage->sprite.Name(); }
    static std::string FaceOf(int64_t id) { return fmt::format("avatar:{}", id); }

    void WaitForFaces(const List& list) {
        WaitUntil("every face has come", [&list] {
            return std::ranges::all_of(list.rows, [](const Avatar* row) { return Face(*row) == FaceOf(row->Id()); });
        });
    }

    static uint32_t Holders(int64_t id) {
        const CacheManager::CacheItem* item = Avatar::Manager().Find(id);
        return item ? item->RefCount : 0;
    }

    Sprite fallback = Sprite::FromBitmap("fallback", {1, 1, std::vector<uint8_t>(4, 255)});
};

/// One slot's square of the shared atlas.
Bitmap SquareOf(const Bitmap& atlas, int slot) {
    constexpr int Side = CacheManager::SlotPixels;
    constexpr int Columns = CacheManager::SlotsPerRow;
    return atlas.Cropped(slot % Columns * Side, slot / Columns * Side, Side, Side);
}

/// Whether both are opaque at the same pixels, and alike there: a sprite's own pixels pass through premultiplied
/// alpha, which rounds the others.
bool OpaqueAlike(const Bitmap& one, const Bitmap& other) {
    if (one.pixels.size() != other.pixels.size()) {
        return false;
    }
    for (size_t at = 0; at < one.pixels.size(); at += 4) {
        const bool opaque = one.pixels[at + 3] == 255;
        if (opaque != (other.pixels[at + 3] == 255) ||
            (opaque && !std::equal(&one.pixels[at], &one.pixels[at + 3], &other.pixels[at]))) {
            return false;
        }
    }
    return true;
}

TEST_F(AvatarJourney, ManyDownloadedFacesPassThroughListsClosedMidDownload) {
    // Eight lists of twelve: far more players than free slots. Every other list closes before its pictures arrive;
    // each list shares half its players with the one before.
    std::vector<int64_t> seen;
    for (int round = 0; round < 8; ++round) {
        const int64_t first = FirstSocialId + round * RowsPerList / 2;
        List list = OpenList(first);
        if (round % 2 == 0) {
            Step(2 * Driver::FrameSeconds);
        } else {
            WaitForFaces(list);
        }
        for (const Avatar* row : list.rows) {
            seen.push_back(row->Id());
        }
        list.node.Destroy();
        Step(Driver::FrameSeconds);
    }
    Step(2);
    std::ranges::sort(seen);
    seen.erase(std::ranges::unique(seen).begin(), seen.end());
    EXPECT_GT(seen.size(), 46);
    for (const int64_t id : seen) {
        EXPECT_EQ(Holders(id), 0) << id;
    }

    // A last list of players seen before and of new ones shows each face, and nothing but its own.
    List last = OpenList(FirstSocialId + 40);
    WaitForFaces(last);
    for (const Avatar* row : last.rows) {
        EXPECT_EQ(Holders(row->Id()), 1) << row->Id();
    }
}

TEST_F(AvatarJourney, BuiltInAndDownloadedFacesShowTheirSquaresOfOneAtlas) {
    List list = OpenList(FirstSocialId);
    list.rows[1]->SetId(13);
    WaitForFaces(list);
    const Bitmap* atlas = Avatar::Manager().AtlasPixels();
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width, CacheManager::SlotsPerRow * CacheManager::SlotPixels);
    EXPECT_EQ(atlas->height, CacheManager::SlotSize / CacheManager::SlotsPerRow * CacheManager::SlotPixels);

    // The atlas that the build made holds every built-in avatar as it is painted here, avatar 13 as the fourth of the
    // second row; the last slot, which no download has reached, is blank.
    const Bitmap painted = art::PaintAvatarAtlas();
    for (int slot = 0; slot < Avatar::BuiltInCount; ++slot) {
        EXPECT_EQ(SquareOf(*atlas, slot).pixels, SquareOf(painted, slot).pixels) << slot;
    }
    const Bitmap builtIn = SquareOf(*atlas, 13);
    EXPECT_EQ(SquareOf(*atlas, CacheManager::SlotSize - 1).pixels, std::vector<uint8_t>(200 * 200 * 4));
    // Larger than its slot, a built-in avatar is drawn from its vector art.
    EXPECT_EQ(Avatar::Manager().Find(13)->Sprite.ToBitmap(233, 233).pixels,
              art::AvatarPicture(13).ToBitmap(233, 233).pixels);
    for (const Avatar* row : list.rows) {
        const CacheManager::CacheItem& item = *Avatar::Manager().Find(row->Id());
        const Bitmap square = SquareOf(*atlas, item.Slot);
        EXPECT_TRUE(OpaqueAlike(item.Sprite.ToBitmap(200, 200), square)) << row->Id();
        EXPECT_EQ(square.pixels[(100 * 200 + 100) * 4 + 3], 255) << "the middle of " << row->Id() << "'s face";
        EXPECT_EQ(square.pixels == builtIn.pixels, row->Id() == 13) << row->Id();
    }
}

TEST_F(AvatarJourney, AnAvatarWhoseIdChangesBeforeItsPictureComesShowsOnlyTheLastOne) {
    List list = OpenList(FirstSocialId);
    Avatar& avatar = *list.rows.front();
    avatar.SetId(FirstSocialId + 100);
    avatar.SetId(FirstSocialId + 101);
    EXPECT_EQ(Face(avatar), "fallback");
    WaitForFaces(list);
    Step(1);
    EXPECT_EQ(Face(avatar), FaceOf(FirstSocialId + 101));
    EXPECT_EQ(Holders(FirstSocialId + 100), 0);
    EXPECT_EQ(Holders(FirstSocialId + 101), 1);

    // A picture that cannot be had shows the default one, not the last face.
    avatar.SetId(5000);
    EXPECT_EQ(Face(avatar), "fallback");
    Step(1);
    EXPECT_EQ(Face(avatar), "fallback");
    EXPECT_EQ(Holders(FirstSocialId + 101), 0);
}

} // namespace
