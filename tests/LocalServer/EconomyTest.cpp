/*
 * Checks that chips, avatars and names change by the right amount and no more, however often a
 * client repeats a request. Each test brings Ann into the state it needs through the server's
 * controls, sends requests as her client, and compares both the change in her chips and the
 * sequence of answers. Balances are measured against StartingChips, so the tests hold for whatever
 * amount a player starts with.
 */
#include "LocalServer/ServerTest.h"

namespace server {
namespace {

class Economy : public ServerTest {
protected:
    std::int64_t Gain() { return controls.Money(ann.Id()) - StartingChips; }

    // Orders one product and hands in a receipt that names another or the same one. The receipt
    // carries its data as JSON text inside JSON, so data is turned into a string before the outer
    // object is built. Returns whether the server completed the purchase.
    bool Buy(const std::string& ordered, const std::string& paidFor, const std::string& token) {
        const Value purchase = ann.Post("payment/androidstartpay", {{"product", ordered}})["transactionid"];
        const std::string data = KW::Json::stringify(Dynamic{{"productId", paidFor}, {"purchaseToken", token}});
        const std::string receipt = KW::Json::stringify(Dynamic{{"data", data}, {"signature", "simulated"}});
        const Dynamic fields{{"transactionid", purchase}, {"receipt", receipt}, {"errorcode", 0}};
        return ann.Post("payment/androidendpay", fields)["completed"].ToBool();
    }
};

TEST_F(Economy, ARepeatedClaimPaysOnce) {
    controls.RipenBonus(ann.Id(), "playcount");
    controls.AddExperience(ann.Id(), 300);
    controls.AdvanceMission(ann.Id(), 2, 2);
    const struct {
        const char* event;
        Value first;
        Value second;
        int reward;
        // The reward and the answers cover both calls together. For the time bonus that is one
        // player message for the payment and a bonusinfo for each call.
        const char* answers;
    } claims[] = {
        {"BonusClaim", "time", "video", 2 * 1'000, "player bonusinfo bonusinfo"},
        {"BonusClaim", "lobbyad", "Ad", 1'000, "player bonusinfo bonusinfo"},
        {"BonusClaim", "playcount", "", 500, "player bonusinfo bonusinfo"},
        {"ClaimLevelBonus", {}, {}, 1'000 + 1'500, "player player"},
        {"ClaimEvent", "2", {}, 2'000, "player event event"},
        {"ClaimEvent", "1", {}, 0, "event event"},
    };
    // Drops what was sent so far, so the first comparison sees the answers to its own claim.
    Heard(ann);
    for (const auto& claim : claims) {
        const std::int64_t before = Gain();
        ann.Event(claim.event, claim.first, claim.second);
        ann.Event(claim.event, claim.first, claim.second);
        EXPECT_EQ(Gain() - before, claim.reward) << claim.event << claim.first;
        EXPECT_EQ(Heard(ann), claim.answers);
    }
}

TEST_F(Economy, LaddersWrapAndMissionsStartAfreshEachDay) {
    controls.AdvanceMission(ann.Id(), 0, 5);
    for (int day = 1; day <= 8; ++day) {
        controls.RipenBonus(ann.Id(), "playcount");
        ann.Event("BonusClaim", "playcount");
        ann.Event("BonusClaim", "time");
        const Value bonuses = ann.Take("bonusinfo")["bonusinfo"];
        EXPECT_EQ(bonuses["time"]["c"], day % 7);
        EXPECT_EQ(bonuses["playcount"]["c"], day % 5);
        // Waits as long as the server says until the next time bonus. The time ladder is back at 0
        // on day 7 and the playcount ladder on day 5, so eight days show both wrapping.
        Wait(bonuses["time"]["r"].ToLong() * Second);
    }
    ann.Event("UpdateEvent", "0");
    const Dynamic missions = ann.Take("event");
    EXPECT_EQ(missions["event"].Items().at(0)["p"], 0);
    EXPECT_GT(missions["event"].Items().at(0)["t"].ToInt(), missions.ToInt("start"));
}

TEST_F(Economy, AReceiptPaysOnceAndOnlyForItsProduct) {
    EXPECT_FALSE(Buy("chips_4999", "chips_99", "first"));
    EXPECT_FALSE(Buy("no_such_thing", "no_such_thing", "first"));
    EXPECT_TRUE(Buy("chips_99", "chips_99", "first"));
    // The same token again is reported as completed but adds nothing, so the gain stays at 10,000.
    // The refused attempts above did not use the token up.
    EXPECT_TRUE(Buy("chips_99", "chips_99", "first"));
    EXPECT_EQ(Gain(), 10'000);
    EXPECT_EQ(ann.Take("player")["player"]["money"], StartingChips + 10'000);
}

TEST_F(Economy, AnAvatarIsBoughtOnceAndNeedsItsLevel) {
    Heard(ann);
    // The answers follow this order: 24 is bought for 1000, 0 costs nothing, 24 is put on again
    // without a second payment, and the last three are refused.
    for (const int avatar : {24, 0, 24, 30, 54, 100'001}) {
        ann.Update(Target::Player, {{"avatar", avatar}});
    }
    EXPECT_EQ(Heard(ann), "player player player error1 error1 error1");
    EXPECT_EQ(Gain(), -1'000);
    EXPECT_FALSE(ann.Post("listavatar").Items().at(24)["created"].IsNull());
}

// The first three names break the rules and do not count towards the limit. The next three are
// accepted, which uses up the month, so a seventh name fails though it is valid in itself.
TEST_F(Economy, NamesAreCheckedStoredLiterallyAndLimitedEachMonth) {
    Heard(ann);
    for (const char* name :
         {"abc", "two\nlines", "seventeen letters", "Zoë Ünal", "Annie", "'); DROP--", "Once more"}) {
        ann.Update(Target::Player, {{"name", name}});
    }
    EXPECT_EQ(Heard(ann), "error1 error1 error1 player player player error102");
    EXPECT_EQ(controls.Name(ann.Id()), "'); DROP--");
}

TEST_F(Economy, EveryOfferHasProductsAndAnArchiveOfArtwork) {
    const Value offers = ann.Post("getAllOffers");
    ASSERT_EQ(offers.Items().size(), 3U);
    for (const Value& offer : offers.Items()) {
        const std::string url = offer["designurl"].ToString();
        // Skips the seven characters of "/offer/" to get the path below offer2. The body must
        // begin with PK, as a ZIP archive does.
        const std::string archive = ann.Request("offer2/" + url.substr(url.find("/offer/") + 7)).body;
        EXPECT_THAT(archive, testing::AllOf(testing::StartsWith("PK"), testing::HasSubstr("manifest.json"),
                                            testing::HasSubstr("close.svg")));
        EXPECT_FALSE(offer["offerDefinitions"].Items().empty());
    }
}

} // namespace
} // namespace server
