#include <optional>

#include "Corvane/Model/Bonus.h"
#include "Corvane/Model/Me.h"
#include "Platform/Services/EventLog.h"
#include "Platform/Services/StandIns/AdStandIns.h"
#include "Platform/Services/StandIns/MeasuringStandIns.h"
#include "support/TableJourney.h"

namespace {

using Fields = EventLog::Fields;

/// What the dashboards hear as the player goes about the game, checked where the player does each thing.
class AnalyticsJourneyTest : public TableJourney {
protected:
    /// The fields of the latest analytics event of that name, if there was one.
    static std::optional<Fields> Heard(std::string_view name) { return Latest(AnalyticsStandIn::LogName, name); }

    /// The texts of the game analytics service's design events, oldest first.
    static std::vector<std::string> Designs() {
        // Other kinds of events share this log, such as "ad" and "error", so the name is tested
        // before the "id" field is read; at() throws on an event without one.
        std::vector<std::string> texts;
        for (const EventLog::Entry& event : EventLog::Recent(GameAnalyticsStandIn::LogName)) {
            if (event.name == "design") {
                texts.push_back(std::get<std::string>(event.fields.at("id")));
            }
        }
        return texts;
    }

    // Searches from the newest entry backwards, so of two events with one name the later wins. The
    // fields are copied into the result, which therefore outlives the local list of events.
    static std::optional<Fields> Latest(std::string_view service, std::string_view name) {
        const auto events = EventLog::Recent(service);
        const auto found = std::ranges::find(events.rbegin(), events.rend(), name, &EventLog::Entry::name);
        return found == events.rend() ? std::nullopt : std::optional(found->fields);
    }

    /// Waits for an event of that name whose fields include `expected`.
    void ExpectHeard(std::string_view name, const Fields& expected) {
        // Only the expected fields are compared; further ones in the event are ignored, and an
        // empty list asks just that the event was sent. Values are variants, so the held type must
        // match as well as the number: int64_t{100} does not equal 100.0, which is why the tests
        // spell out the types.
        const auto matches = [&] {
            const auto heard = Heard(name);
            return heard && std::ranges::all_of(expected, [&](const auto& field) {
                       const auto found = heard->find(field.first);
                       return found != heard->end() && found->second == field.second;
                   });
        };
        // A timeout alone would not tell what was sent instead, so the newest event of that name
        // is added to the failure. The exception is then thrown on, which keeps the test from
        // continuing past a missing event.
        try {
            WaitUntil(fmt::format("{} with{}", name, Describe(expected)), matches);
        } catch (const std::exception&) {
            const auto heard = Heard(name);
            ADD_FAILURE() << "The latest " << name << (heard ? " had" + Describe(*heard) : " was never sent");
            throw;
        }
    }

    // Puts a space before each field, so that the callers can append the result directly after a
    // word: {{"bw_type", "Guest"}} gives " bw_type=Guest", and the wait is then called
    // "bw_login_click with bw_type=Guest".
    static std::string Describe(const Fields& fields) {
        std::string text;
        for (const auto& [key, value] : fields) {
            text += " " + key + "=" + std::visit([](const auto& held) { return fmt::to_string(held); }, value);
        }
        return text;
    }
};

TEST_F(AnalyticsJourneyTest, TheStoreAPurchaseAndTheRulesAreReportedAsThePlayerOpensThem) {
    SignIn();
    ExpectHeard("bw_login_click", {{"bw_type", "Guest"}});
    ExpectHeard("bw_lobby_scene", {});

    Tap("StoreButton");
    WaitForDialogs({"StoreManager"});
    ExpectHeard("bw_store_open", {{"bw_source", "lobby"}});
    Tap("Product0/Terms/BuyButton");
    Tap("PayButton");
    WaitForDialogs({});
    ExpectHeard("bw_purchase_initiated", {{"bw_source", "store"}});
    // The product is taken from the event itself rather than written down here, and is used again
    // below to build the expected design text. The check before it has made sure that the event
    // exists, so the optional can be dereferenced.
    const std::string product = std::get<std::string>(Heard("bw_purchase_initiated")->at("bw_product_id"));
    EXPECT_FALSE(product.empty());
    ExpectHeard("purchase", {{"source", "store"}, {"currency", "USD"}});
    ExpectHeard("bw_resource_gain", {{"bw_type", "IAP"}, {"bw_id", "StoreProduct"}});
    EXPECT_TRUE(Latest(AttributionStandIn::LogName, "af_purchase").has_value());
    EXPECT_FALSE(Heard("bw_purchase_failed").has_value());

    Tap("HowToPlayButton");
    ExpectHeard("bw_how_to_play", {});
    // A superset is asked for because the journey may send further design events; neither their
    // number nor their order is fixed here.
    EXPECT_THAT(Designs(),
                testing::IsSupersetOf(std::vector<std::string>{"Lobby_Scene", "Store_Open:lobby",
                                                               "Purchase_Initiated:store:" + product, "How_To_Play"}));
}

TEST_F(AnalyticsJourneyTest, AFailedSignInIsReportedWithItsCodeOnceItsRetryHasFailedToo) {
    Launch();
    // The fault is set after the launch and before the tap, so that the guest sign-in is the
    // request that meets it.
    Server().SetFault("auth/mobile", {.kind = server::HttpFault::Kind::ServerError});
    Tap("GuestButton");
    WaitForText("Server Trouble", 2 * Patience);
    ExpectHeard("bw_login_click", {{"bw_type", "Guest"}});
    ExpectHeard("bw_login_error", {{"bw_type", "Guest"}, {"bw_error_code", "-13"}});
    ExpectHeard("bw_int_login_error", {{"bw_type", "Guest"}, {"bw_error_code", "-13"}});
    const auto events = EventLog::Recent(AnalyticsStandIn::LogName);
    // ExpectHeard would also pass with two such events. The count proves that the first failure,
    // which is followed by a retry, is not reported on its own.
    EXPECT_EQ(std::ranges::count(events, std::string("bw_login_error"), &EventLog::Entry::name), 1);
    EXPECT_THAT(EventLog::Recent(GameAnalyticsStandIn::LogName),
                testing::Contains(testing::Field(&EventLog::Entry::name, "error")));
}

TEST_F(AnalyticsJourneyTest, ATableGameIsReportedFromItsJoinThroughItsEmotesToItsAbandonment) {
    SitDown();
    ExpectHeard("bw_table_join", {{"bw_source", "playnow"}, {"bw_game_type", "knock_gin"}, {"bw_game_mode", "normal"}});
    WaitForMyTurn(4 * Patience);
    ExpectHeard("bw_game_started", {{"bw_game_type", "knock_gin"}, {"bw_game_mode", "normal"}});

    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    Tap("Sticker4");
    // The index repeats the number in the control's name, Sticker4, and a static sticker costs
    // nothing.
    ExpectHeard("bw_emotes", {{"bw_type", "Static"}, {"bw_index", int64_t{4}}, {"bw_price", int64_t{0}}});

    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    Tap("GiftsTab");
    Tap("Gift2");
    // Gift2 costs 100 chips, which is reported twice: as the whole number bw_price of the emote
    // and as the floating-point bw_amount of the chips lost.
    ExpectHeard("bw_emotes", {{"bw_type", "Animated"}, {"bw_index", int64_t{2}}, {"bw_price", int64_t{100}}});
    ExpectHeard("bw_resource_lose", {{"bw_type", "Free"}, {"bw_id", "Emote"}, {"bw_amount", 100.0}});

    // With 40 chips the gift of 100 can no longer be paid. The client must have heard of the new
    // balance before the tap, or it would still judge the gift by the old one.
    Server().SetMoney(PlayerId(), 40);
    WaitUntil("the client knows", [] { return Me::Player.Money == 40; });
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    Tap("GiftsTab");
    Tap("Gift2");
    WaitForDialogs({"StoreManager"});
    // The source is "emotes" and no longer "lobby": it tells from where the player was sent to the
    // store.
    ExpectHeard("bw_store_open", {{"bw_source", "emotes"}});
    Tap("Store/Container/Panel/CloseButton");
    WaitForDialogs({});

    Server().MakeOpponentQuit(PlayerId());
    // The result names the side that stayed: "me" when the opponent quits, and "opponent" further
    // down when the player leaves.
    ExpectHeard("bw_game_incomplete", {{"bw_game_result", "me"}});
    // A new game has to be under way before the player leaves, so that there is a second one to
    // abandon. Neither of the two may count as completed.
    WaitForState("DealingState", 4 * Patience);
    WaitForMyTurn(4 * Patience);
    LeaveMidMatch();
    ExpectHeard("bw_game_incomplete", {{"bw_game_result", "opponent"}});
    EXPECT_FALSE(Heard("bw_game_completed").has_value());
    EXPECT_THAT(Designs(), testing::Contains(testing::StartsWith("Game_Incomplete:")));
}

TEST_F(AnalyticsJourneyTest, AVideoBonusTheTimeBonusAndALevelUpAreReportedWithWhatTheyPay) {
    settings = R"({"remote": {"lobby_flow_order": ""}})";
    SignIn();
    // Read before the video is claimed, so that the event is compared with the amount that was on
    // offer. The time bonus below is read before its claim for the same reason, as the claim may
    // move it on to another step.
    const int64_t videoBonus = Bonus::Find("lobbyad")->items.front().Money;
    Tap("AdBonusButton");
    Tap("ConsentBasicButton");
    WaitForText("Reward earned!", 2 * AdStandIn::VideoSeconds);
    Tap("VideoCollectButton");
    ExpectHeard("bw_resource_gain", {{"bw_type", "Ad"}, {"bw_id", "LobbyAd"}, {"bw_amount", double(videoBonus)}});
    std::vector<std::string> actions;
    for (const EventLog::Entry& event : EventLog::Recent(GameAnalyticsStandIn::LogName)) {
        // Ads at other placements would be logged under the same name, so only those of this
        // button are kept. ElementsAre then demands exactly these two actions in this order.
        if (event.name == "ad" && event.fields.at("placement") == EventLog::Value("adbonus")) {
            actions.push_back(std::get<std::string>(event.fields.at("action")));
        }
    }
    EXPECT_THAT(actions, testing::ElementsAre("clicked", "show"));

    WaitForState("IdleState");
    OpenDueTimeBonus();
    const int64_t timeBonus = Bonus::Find("time")->Current()->Money;
    Tap("ClaimButton");
    ExpectHeard("bw_resource_gain", {{"bw_type", "Free"}, {"bw_id", "Daily"}, {"bw_amount", double(timeBonus)}});
    WaitForDialogs({});

    GainLevelAtATable(3);
    // The player jumps from level 1 to level 3. One end is expected for the level left and one
    // start for the level reached, and level_up names the new level, 3.
    ExpectHeard("level_end", {{"level", int64_t{1}}});
    ExpectHeard("level_start", {{"level", int64_t{3}}});
    ExpectHeard("level_up", {{"level", int64_t{3}}});
    ExpectHeard("bw_resource_gain", {{"bw_type", "GameItem"}, {"bw_id", "LevelUp"}});
}

TEST_F(AnalyticsJourneyTest, AnOfferAndThePiggyBankAreReportedAsTheyAreShownBoughtAndOpened) {
    // The settings have to be in place before the launch. The offer's key in them, 48, comes back
    // as the text "48" in the bw_id of bw_offer_show.
    settings = R"({"remote": {
        "lobby_flow_order": [4],
        "standard_offers": {"48": 0},
        "standard_offers_config": {"AutoShow": true, "IntervalInMinutes": 0, "MinLevel": 0}}})";
    Launch();
    // The condition drives the login itself: every check taps on through whatever step is up, then
    // looks whether the offer is the one open dialog.
    WaitUntil("the offer shows", [this] {
        TapThroughLogin();
        return Dialogs() == std::vector<std::string>{"LobbyOfferManager"};
    });
    ExpectHeard("bw_offer_show", {{"bw_source", "lobby"}, {"bw_id", "48"}});
    WaitForPressPoint("BuyButton0");
    Tap("BuyButton0");
    Tap("PayButton");
    WaitForDialogs({});
    ExpectHeard("bw_purchase_initiated", {{"bw_source", "lobby_offer"}});
    ExpectHeard("purchase", {{"source", "lobby_offer"}});
    ExpectHeard("bw_resource_gain", {{"bw_type", "IAP"}, {"bw_id", "OfferProduct"}});
    EXPECT_THAT(Designs(), testing::Contains("Offer_Show:lobby"));

    WaitForState("IdleState");
    // The bonus is made due on the server before the player sits down, so that the piggy bank at
    // the table has chips to offer.
    Server().RipenBonus(PlayerId(), "playcount");
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitUntil("the piggy offers its chips", [] { return IsVisible("PiggyButton/Claim"); });
    Tap("PiggyButton");
    ExpectHeard("bw_resource_gain", {{"bw_type", "GameItem"}, {"bw_id", "Piggy"}});
}

TEST_F(AnalyticsJourneyTest, AWholeMatchIsReportedWithItsResultAndEveryHandAndTheRematchStartsAnother) {
    constexpr int Jokers = 8;
    // Counts all starts logged so far, because the newest event alone could not tell a second
    // match from the first.
    const auto started = [] {
        const auto events = EventLog::Recent(AnalyticsStandIn::LogName);
        return std::ranges::count(events, std::string("bw_game_started"), &EventLog::Entry::name);
    };
    SitDown(Jokers);
    const int hands = PlayOutMatch();
    // The match may be won or lost, so the expected result is derived from the final score instead
    // of being fixed.
    const bool won = View().score >= TargetScore;
    ExpectHeard(
        "bw_game_completed",
        {{"bw_game_mode", "joker"}, {"bw_game_result", won ? "win" : "lose"}, {"bw_round_count", int64_t{hands}}});
    // One start for the whole match, however many hands it took; only the rematch may add the
    // second.
    EXPECT_EQ(started(), 1);

    Tap("RematchButton");
    WaitForState("StartingState");
    Tap("ReadyButton");
    WaitForState("DealingState", 2 * Patience);
    WaitUntil("the new match is reported", [&] { return started() == 2; });
}

} // namespace
