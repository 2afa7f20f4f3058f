/*
 * Starts a local server, points the client's API at it, and sends real requests through Http and
 * Api to check that the client can read each answer. Auth comes first, as its answer supplies the
 * player's id for the calls that follow.
 */
#include <gmock/gmock.h>

#include "Corvane/Api.h"
#include "Corvane/Http.h"
#include "Corvane/Model/Me.h"
#include "Corvane/OfferArtwork.h"
#include "LocalServer/LocalServer.h"
#include "support/AwaitHttp.h"
#include "support/FacadeTest.h"

using namespace KW;

namespace {

using ApiContractTest = FacadeTest;

TEST_F(ApiContractTest, TheClientReadsWhatTheLocalServerAnswers) {
    // The server gets the client's own key and marker, so that both ends agree on how messages are
    // written. It has to live until the last request is answered.
    const server::LocalServer local({data / "server", Config().sharedKey, Config().payloadMarker});
    Config().SetApiUrl(local.ApiUrl());

    const LoginResult login = AwaitHttp(Http::Auth());
    ASSERT_TRUE(login.Success) << login.InternalError;
    EXPECT_FALSE(login.GamePorts().empty());
    EXPECT_LE(login.AvailableVersion, R::ClientVersionCode());
    Me::Player.Id = login.PlayerId;

    EXPECT_FALSE(AwaitHttp(Api::AcceptAgreement(login.PlayerId)).RequestFailed);
    EXPECT_GT(AwaitHttp(Api::GetProducts()).List.at(0).ChipAmount, 0);
    EXPECT_FALSE(AwaitHttp(Api::GetGifts()).List.empty());
    EXPECT_FALSE(AwaitHttp(Api::GetAvatarList()).List.empty());
    EXPECT_NE(AwaitHttp(Api::GetMissionsInfo()).List.at(0).Name, "");

    const int leader = AwaitHttp(Api::GetLeaderBoard()).General.at(0).Id;
    EXPECT_EQ(AwaitHttp(Api::GetProfile(leader)).Id, leader);
    const RedeemResult referral = AwaitHttp(Api::SubmitRedeem("MARLOW"));
    ASSERT_TRUE(referral.Success);
    EXPECT_FALSE(AwaitHttp(Api::GetPrivateMessages(referral.PlayerId)).RequestFailed);

    ASSERT_FALSE(AwaitHttp(Api::GetOffers()).List.empty());
    for (const auto& offer : Offers::List) {
        std::string url = offer->Url;
        // Swaps the folder in the address, so "/offer/x" becomes "/offer2/x". An address without
        // "/offer/" makes replace throw, which fails the test.
        url.replace(url.find("/offer/"), std::string_view("/offer/").size(), "/offer2/");
        const auto artwork = AwaitHttp(Http::GetAssetBundle(url, 0));
        ASSERT_TRUE(artwork) << url;
        EXPECT_EQ(artwork->slotCount, std::ssize(offer->Products));
    }
}

} // namespace
