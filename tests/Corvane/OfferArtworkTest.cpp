/*
 * Builds offer bundles in memory, parses them with OfferArtwork::FromBundle and checks either the
 * parsed elements or the text of the error. OfferBundle wraps element JSON, and optionally a
 * picture, while Zip packs entries directly where the manifest itself is the point. The last test
 * applies the same parser to the real asset folders.
 */
#include "Corvane/OfferArtwork.h"

#include <gmock/gmock.h>

#include "support/Zip.h"

using namespace KW;

TEST(OfferArtwork, ReadsElementsAndCountsSlots) {
    const auto artwork = OfferArtwork::FromBundle(OfferBundle(
        R"({"rect":[10,20,30,5],"picture":"p.svg","field":"price","slot":2,"action":"buy","color":"#FF000000"})"));
    ASSERT_EQ(artwork.elements.size(), 2u);
    const OfferArtwork::Element& button = artwork.elements[1];
    // The rect is given as x, y, width and height, so the far corner is 10 + 30 and 20 + 5.
    EXPECT_EQ(button.rect.max, Vec2(40, 25));
    EXPECT_TRUE(button.picture);
    EXPECT_EQ(button.field, OfferArtwork::Field::Price);
    EXPECT_EQ(button.action, OfferArtwork::Action::Buy);
    EXPECT_EQ(button.color, (Color{1, 0, 0, 0}));
    // Slots count from 0, so the highest number used, 2, means three slots.
    EXPECT_EQ(artwork.slotCount, 3);
}

TEST(OfferArtwork, RefusesABundleThatBreaksARule) {
    const std::string plain = R"({"rect":[0,0,9,9]})";
    const std::string chip = R"({"rect":[0,0,9,9],"field":"chip"})";
    // Each bundle is paired with a fragment of the message it must cause, so a refusal for some
    // other reason fails the case. Pictures are looked up among the bundle's own entries, which is
    // why a file path yields "no entry".
    const std::pair<std::string, const char*> cases[] = {
        {"", "manifest.json"},
        {"not a zip", "not a zip"},
        {Zip({{"manifest.json", "{"}}), "unreadable"},
        {Zip({{"manifest.json", R"({"format":1,"carousel":"p"})"}, {"p", "<svg/>"}}), "cannot be closed"},
        {OfferBundle(R"({"rect":[0,0,9,9],"picture":"/etc/passwd"})"), "no entry"},
        {OfferBundle(R"({"rect":[0,0,9,9],"action":"run"})"), "not a known word"},
        {OfferBundle(R"({"rect":[0,0,9,9],"slot":-1})"), "slot"},
        {OfferBundle(R"({"rect":[0,0,9,9],"color":"#12345z"})"), "colour"},
        {OfferBundle(R"({"rect":[0,0,101,9]})"), "inside the panel"},
        {OfferBundle(chip + "," + chip), "twice"},
        {OfferBundle(plain, R"(<svg><use href = "file:///etc/passwd"/></svg>)"), "plain SVG"},
        {OfferBundle(plain, "<!DOCTYPE svg><svg/>"), "plain SVG"},
        {OfferBundle(plain, "\x89PNG broken"), "damaged"},
        {OfferBundle(plain, "<svg/>" + std::string(5 << 20, ' ')), "too large"},
    };
    for (const auto& [bundle, message] : cases) {
        EXPECT_THAT([&] { OfferArtwork::FromBundle(bundle); },
                    testing::ThrowsMessage<BundleError>(testing::HasSubstr(message)));
    }
}

TEST(OfferArtwork, TheShippedOffersKeepTheRules) {
    for (const std::string offer : {"starter", "weekend", "royal"}) {
        std::map<std::string, std::string> entries;
        for (const std::string& folder : {std::string("common"), offer}) {
            for (const auto& file : std::filesystem::directory_iterator(Files::Asset("offers/" + folder))) {
                // The offer's folder is read after the common one, so its file replaces a common
                // file of the same name. A file that cannot be read throws through value().
                entries[file.path().filename()] = Files::Read(file).value();
            }
        }
        EXPECT_GT(OfferArtwork::FromBundle(Zip(entries)).slotCount, 0) << offer;
    }
}
