/*
 * Plays what surrounds the cards at a table: stickers, gifts, invitations and the piggy bank. The
 * tests mostly press buttons as a player would and then compare three views: what the scene shows,
 * what the client holds in Me::Player, and what the local server has recorded. Since the client
 * learns of changes later than the server, its side is usually waited for and the server's read
 * directly. Server hooks, faults and ripened bonuses are set before the press they are meant to
 * affect.
 */
#include "Corvane/Model/Me.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBank.h"
#include "Game/Scripts/Table/PiggyBank/PiggyBankItem.h"
#include "Game/Scripts/Table/Seat/GiftAnimation.h"
#include "Game/Scripts/Table/Seat/Seat.h"
#include "Game/Scripts/Table/Seat/SeatGift.h"
#include "Game/Scripts/Table/Seat/SeatSticker.h"
#include "Game/Scripts/Table/StickerNGifts/StickerNGifts.h"
#include "Game/Scripts/Table/TableInvite/TableInviteManager.h"
#include "Game/Scripts/Table/TableManager.h"
#include "Game/Scripts/Table/UI/UILayer.h"
#include "support/Journey.h"

namespace {

/// The catalogue's third gift and what the server asks for it.
constexpr int PresentIndex = 2;
constexpr int64_t PresentPrice = 100;

/// A player at a table, by pointer, with what goes on around the cards.
class TableLifeTest : public Journey {
protected:
    // Looks the manager up on each call and dereferences it, so this and the two seat helpers may
    // be used only while the table scene is up.
    static TableManager& Table() { return *Scenes::Find<TableManager>(); }
    static Seat& Mine() { return *Table().playerSeat; }
    static Seat& Theirs() { return *Table().opponentSeat; }

    void SitDown() {
        SignIn();
        Tap("PlayNowButton");
        WaitForScene("TableScene");
    }

    void SitDownWithOpponent() {
        SitDown();
        WaitUntil("an opponent sits down", [] { return Theirs().Player.has_value(); });
    }

    /// In a hand, with the piggy offering its chips.
    void SitDownWithAFullPiggy() {
        SignIn();
        // The bonus is ripened before the player sits down, so the piggy is already full when the
        // first hand is dealt.
        Server().RipenBonus(PlayerId(), "playcount");
        Tap("PlayNowButton");
        WaitForScene("TableScene");
        WaitUntil("a hand is dealt", [] { return Table().uiLayer->piggyBank->StatusNow() == PiggyBank::InProgress; });
        WaitUntil("the piggy offers its chips", [] { return IsVisible("PiggyButton/Claim"); });
    }

    /// The sticker that the seat pops up now, or nothing.
    static std::string StickerOn(const Seat& seat) {
        const SpriteRenderer& picture = *seat.sticker->stickerImage;
        // A hidden picture counts as no sticker, whatever sprite it still carries.
        return picture.GetNode().ActiveInHierarchy() ? picture.GetSprite().Name() : "";
    }

    /// The gift that plays on the seat now, or -1.
    static int GiftOn(const Seat& seat) {
        const auto& gifts = seat.gift->giftAnimations;
        const auto playing = std::ranges::find_if(
            gifts, [](const Ref<GiftAnimation>& gift) { return gift->GetNode().ActiveInHierarchy(); });
        // The result is the position in giftAnimations, so an active third animation gives 2; if
        // several were active, the first would be reported.
        return playing == gifts.end() ? -1 : static_cast<int>(playing - gifts.begin());
    }

    // Counts the commands the server has recorded from this player that carry the key. Without a
    // value any content matches: CommandsNamed("gift") counts every command with a gift key, while
    // CommandsNamed("y", "BonusClaim") counts only those whose y is BonusClaim.
    int CommandsNamed(std::string_view key, std::string_view value = {}) const {
        const auto commands = Server().Commands(PlayerId());
        return static_cast<int>(std::ranges::count_if(commands, [&](const Dynamic& command) {
            const auto text = command.ToString(key);
            return command.ContainsKey(key) && (value.empty() || text == value);
        }));
    }

    // Returns right after the press on the cell, because what follows depends on the balance: the
    // gift plays, or the store opens.
    void SendGift(std::string_view cell) {
        Tap("ChatButton");
        WaitForDialogs({"StickerNGifts"});
        Tap("GiftsTab");
        Tap(cell);
    }
};

TEST_F(TableLifeTest, StickersAndGiftsPlayOnTheSendersSeatAndGiftsCostTheirChips) {
    SitDownWithOpponent();

    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    Tap("Sticker4");
    WaitUntil("my sticker shows", [] { return StickerOn(Mine()) == "🤔"; });
    EXPECT_EQ(StickerOn(Theirs()), "");
    EXPECT_THAT(Dialogs(), testing::IsEmpty());

    Server().OpponentSendsSticker(PlayerId(), "😎");
    WaitUntil("their sticker shows", [] { return StickerOn(Theirs()) == "😎"; });

    const int64_t before = Server().Money(PlayerId());
    SendGift("Gift" + std::to_string(PresentIndex));
    WaitUntil("my gift plays", [] { return GiftOn(Mine()) == PresentIndex; });
    EXPECT_EQ(GiftOn(Theirs()), -1);
    // The server has charged the sender by the time the gift plays; the client's own balance may
    // lag behind, which is why the next line waits.
    EXPECT_EQ(Server().Money(PlayerId()), before - PresentPrice);
    WaitUntil("the seat shows what is left", [&] { return Me::Player.Money == before - PresentPrice; });

    Server().OpponentSendsGift(PlayerId(), 107);
    // Gift 107 is the animation at index 7. It is charged to its sender, so the player's balance
    // must stay where it was.
    WaitUntil("their crown plays", [] { return GiftOn(Theirs()) == 7; });
    EXPECT_EQ(Server().Money(PlayerId()), before - PresentPrice);
}

TEST_F(TableLifeTest, AGiftThatIsTooDearIsNotSent) {
    SitDownWithOpponent();
    Server().SetMoney(PlayerId(), 40);
    // The client decides by its own balance whether a gift can be paid for, so it has to hear of
    // the 40 chips before the press.
    WaitUntil("the client knows", [] { return Me::Player.Money == 40; });
    SendGift("Gift0");
    // The store offers the chips instead.
    WaitForDialogs({"StoreManager"});
    // No gift command at all shows that the client held it back, rather than the server refusing
    // it.
    EXPECT_EQ(CommandsNamed("gift"), 0);
    EXPECT_EQ(GiftOn(Mine()), -1);
    EXPECT_EQ(Server().Money(PlayerId()), 40);
}

TEST_F(TableLifeTest, AnInvitedPlayerSitsDown) {
    SignIn();
    // With the house joining, its bot could take the seat that the invited guest is meant to fill.
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitForText("Invite a player");
    Tap("OpponentSeat");
    WaitForDialogs({"TableInviteManager"});
    Tap("InviteButton");
    EXPECT_EQ(CommandsNamed("player"), 1);
    WaitUntil("the guest sits down", [] { return Theirs().Player.has_value(); });
    EXPECT_EQ(TextOf("OpponentSeat/Sitter/Nick"), Theirs().Player->Nick);
    WaitForDialogs({});
}

/// Whether the message or one of the maps in it has that key.
bool Mentions(const Dynamic& message, std::string_view key) {
    // Descends into nested maps, so {"table": {"bonusinfo": {}}} mentions bonusinfo although its
    // top level has only table. AsDynamic gives null for a value that is no map, which ends the
    // descent; an empty message mentions nothing.
    return std::ranges::any_of(message, [key](const auto& entry) {
        const Dynamic* inner = entry.value.AsDynamic();
        return entry.key == key || (inner && Mentions(*inner, key));
    });
}

TEST_F(TableLifeTest, ThePiggyBankPaysOnceOnADoubleTapAndMovesToItsNextStep) {
    SitDownWithAFullPiggy();
    const int64_t before = Server().Money(PlayerId());
    const int goal = Me::Player.PlayCountBonusGoal;

    Tap("PiggyButton");
    // The first tap claims, and the second must open the notice instead of claiming again.
    Tap("PiggyButton");
    EXPECT_TRUE(IsVisible("PiggyContent/Panel/KeepPlaying"));
    Tap("PiggyContent/Panel/CloseButton");
    WaitUntil("the coins have landed", [] { return Table().uiLayer->piggyBank->StatusNow() == PiggyBank::InProgress; });
    WaitUntil("the chips arrive", [&] { return Me::Player.Money > before; });
    // Leaves time for a second claim to reach the server before the commands are counted.
    Step(2);
    EXPECT_EQ(CommandsNamed("y", "BonusClaim"), 1);
    EXPECT_GT(Server().Money(PlayerId()), before);
    EXPECT_FALSE(Me::Player.IsClaimablePlayCountBonus);

    // The next step starts from nothing; the face follows at the next change of status.
    Table().uiLayer->PiggyButtonIdle();
    Table().uiLayer->PiggyButtonProgress();
    EXPECT_TRUE(IsVisible("PiggyButton/Progress"));
    EXPECT_EQ(TextOf("PiggyButton/Progress"), fmt::format("0/{}", Me::Player.PlayCountBonusGoal));
    EXPECT_NE(Me::Player.PlayCountBonusGoal, goal);
}

TEST_F(TableLifeTest, ASecondTapWhileThePiggysChipsAreOnTheirWaySaysNothingOfAFullPiggy) {
    SitDownWithAFullPiggy();
    // The server's answer to the claim is slow to come.
    Server().SetOutgoingHook([](int, Dynamic& message) { return !Mentions(message, "bonusinfo"); });
    // While the hook returns false for them, messages with bonusinfo at any depth are kept from
    // the client, so both taps come before it hears that the claim went through.
    Tap("PiggyButton");
    Tap("PiggyButton");
    ASSERT_TRUE(IsVisible("PiggyContent/Panel/KeepPlaying"));
    EXPECT_NE(TextOf("KeepPlaying/Title"), "It's full!");
    Server().SetOutgoingHook({});
}

TEST_F(TableLifeTest, BetweenHandsThePiggyBankTellsTheSeatedPlayerHowToFillOrCollectIt) {
    SignIn();
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    WaitForState("WaitingState");
    // The filling case has to come first: nothing in the loop collects the bonus, so the piggy
    // stays full once it has been ripened.
    for (const bool full : {false, true}) {
        if (full) {
            Server().RipenBonus(PlayerId(), "playcount");
            WaitUntil("the piggy is full", [] { return Me::Player.IsClaimablePlayCountBonus; });
        }
        Tap("PiggyButton");
        WaitUntil("the notice opens", [] { return IsVisible("PiggyContent/Panel/KeepPlaying"); });
        EXPECT_THAT(TextOf("KeepPlaying/Note"), testing::Not(testing::HasSubstr("Sit down"))) << "seated already";
        // Comparing with the flag checks both directions: the title must appear on the full pass
        // and must not on the filling one.
        EXPECT_EQ(TextOf("KeepPlaying/Title") == "It's full!", full);
        // Pictures are taken only when the variable names a folder, which then receives
        // piggy-filling.png and piggy-full.png; otherwise getenv gives null and the step is
        // skipped.
        if (const char* folder = std::getenv("TABLE_PICTURES")) {
            Screenshot(fmt::format("{}/piggy-{}.png", folder, full ? "full" : "filling"));
        }
        Tap("PiggyContent/Panel/CloseButton");
    }
}

TEST_F(TableLifeTest, AGiftListThatArrivesAfterTheDialogClosedIsDropped) {
    Launch();
    // Nothing is cached at the login, so the dialog asks for the list itself.
    Server().SetFault("listgift", {});
    // The fault must be in place before this call, as it signs the player in.
    SitDownWithOpponent();
    Server().SetFault("listgift", {.kind = server::HttpFault::Kind::Stall});
    Tap("ChatButton");
    WaitForDialogs({"StickerNGifts"});
    Step(1);
    EXPECT_TRUE(IsVisible("StickerPanel") && !CanTap("Sticker0"));
    Tap("CloseButton");
    // Comes after the closing on purpose: the stalled request may go on only once there is no open
    // dialog to fill.
    Server().ClearFaults();
    Step(2);
    // Closing leaves the dialog object in the scene, so this one reference serves the later
    // openings too.
    const StickerNGifts& dialog = *Scenes::Find<StickerNGifts>();
    EXPECT_EQ(dialog.giftContainer->ChildCount(), 0);
    EXPECT_EQ(dialog.stickerContainer->ChildCount(), 0);
    EXPECT_FALSE(dialog.noGifts->ActiveSelf());

    // The catalogue has a picture for each of its gifts, and each gets a cell.
    Tap("ChatButton");
    WaitUntil("the stickers are filled", [] { return CanTap("Sticker17"); });
    EXPECT_EQ(dialog.stickerContainer->ChildCount(), StickerNGifts::StickerCount);
    EXPECT_EQ(dialog.giftContainer->ChildCount(), static_cast<int>(dialog.giftSprites.size()));

    // A second opening fills the same cells again.
    Tap("CloseButton");
    Tap("ChatButton");
    WaitUntil("the stickers are filled", [] { return CanTap("Sticker17"); });
    // Cells added on top of the old ones would give twice the count here.
    EXPECT_EQ(dialog.stickerContainer->ChildCount(), StickerNGifts::StickerCount);
    EXPECT_EQ(dialog.giftContainer->ChildCount(), static_cast<int>(dialog.giftSprites.size()));
}

TEST_F(TableLifeTest, WithoutAGiftListTheGiftTabSaysSoAndStickersStillWork) {
    Launch();
    Server().SetFault("listgift", {});
    SitDownWithOpponent();
    // A list that cannot be read is no list either.
    for (const auto kind : {server::HttpFault::Kind::ServerError, server::HttpFault::Kind::Garbage}) {
        Server().SetFault("listgift", {.kind = kind});
        Tap("ChatButton");
        WaitUntil("the stickers are filled", [] { return CanTap("Sticker17"); });
        Tap("GiftsTab");
        WaitForText("No gifts to be had right now");
        EXPECT_FALSE(CanTap("Gift0"));
        // The loading sign must go away after a failed request as well, not just after a good one.
        EXPECT_FALSE(Scenes::Find<StickerNGifts>()->loader->ActiveSelf());
        Tap("CloseButton");
    }
    EXPECT_TRUE(log.Has("the answer to listgift cannot be read"));
}

TEST_F(TableLifeTest, SomeoneInvitedCanBeInvitedAgainOnlyAfterTwentySeconds) {
    SignIn();
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    TableInviteManager& dialog = *Scenes::Find<TableInviteManager>();
    // Nobody answers to this id, so the seat stays free.
    constexpr int Nobody = 987'654;
    dialog.InvitePlayer(Nobody);
    Step(0.1);
    EXPECT_EQ(CommandsNamed("player"), 1);
    // The waits add up from the invitation: 0.1 + 10 = 10.1 seconds, then 19.6, then 20.6, so only
    // the last lies beyond twenty.
    for (const auto& [seconds, invitable] :
         std::vector<std::pair<double, bool>>{{10, false}, {9.5, false}, {1, true}}) {
        Step(seconds);
        dialog.Refresh();
        EXPECT_EQ(dialog.IsInvitable(Nobody), invitable) << seconds;
    }
}

TEST_F(TableLifeTest, OpeningTheInvitationsStopsTheirClosing) {
    SignIn();
    Server().SetHouseJoins(false);
    Tap("PlayNowButton");
    WaitForScene("TableScene");
    Tap("OpponentSeat");
    WaitForDialogs({"TableInviteManager"});
    TableInviteManager& dialog = *Scenes::Find<TableInviteManager>();
    dialog.Close();
    // Short enough that the dialog is still on its way out when it is opened again.
    Step(0.05);
    dialog.Open();
    // A closing that was left running would have hidden or moved the dialog by the end of this
    // second.
    Step(1);
    EXPECT_TRUE(dialog.container->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(dialog.dialogRectTransform->AnchoredPosition().x, TableInviteManager::OpenX);
}

TEST_F(TableLifeTest, ThePiggysLadderShowsOneRowForEachStep) {
    SitDownWithOpponent();
    // The ladder shows during a hand; between hands the same button opens the notice instead.
    WaitUntil("a hand is dealt", [] { return Table().uiLayer->piggyBank->StatusNow() == PiggyBank::InProgress; });
    Tap("PiggyButton");
    const PiggyBank& piggy = *Table().uiLayer->piggyBank;
    const size_t steps = Me::Player.PlayCountBonus->items.size();
    // At least one row must be left over, or the loop below would never check that a spare row is
    // hidden. With 3 steps and 5 rows, rows 0 to 2 show and rows 3 and 4 do not.
    ASSERT_LT(steps, piggy.piggyBankItemList.size());
    for (size_t i = 0; i < piggy.piggyBankItemList.size(); ++i) {
        EXPECT_EQ(IsVisible(piggy.piggyBankItemList[i]->GetNode().Path()), i < steps) << i;
    }
    EXPECT_TRUE(IsVisible("Step0/Progress"));
    EXPECT_TRUE(IsVisible("Step1/ToDo"));
}

} // namespace
