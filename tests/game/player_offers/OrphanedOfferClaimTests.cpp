/*
 * Drives the orphaned claim handler against a started player world. Claims are stored first and
 * the handler is initialized, then offer setup, the loading-screen signal and scheduler steps are
 * fed in while a subscriber records each dialog asked for. One test covers the order of those
 * inputs, the other a claim that the saved purchases already mark as claimed. Both open the
 * preferences on a temporary folder before the world is built, and close them after the inner
 * scope has destroyed the world, the claims and the handler.
 */
#include "engine/services/PlayerPrefs.h"
#include "data/records/offers/OffersDto.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/player/IOffer.h"
#include "game/player/offers/OrphanedOfferClaimHandler.h"
#include "game/player/offers/UserOffers.h"
#include "game/player/purchases/PendingOfferClaims.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "support/FakeAnalytics.h"
#include "support/TempFolder.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;

TEST(OrphanedOfferClaims, EachClaimAsksForItsDialogOnceTheOffersAreKnownAndOnlyOnce)
{
    TestSupport::CTempFolder folder{"orphaned-claims"};
    OrvaneEngine::CPlayerPrefs::Open(folder);
    {
        MorvikTest::CPlayerWorld world;
        world.Start();
        CPendingOfferClaims claims;
        claims.Add({"p-1", "com.morvik.gold_pack", "FreeOffer"});
        claims.Add({"p-2", "com.morvik.cash_pack", "an-offer-gone"});
        TestSupport::CFakeCrashlytics crashlytics;
        std::vector<std::string> dialogs;
        world.Bus.Subscribe<CUnclaimedPurchaseDialogSignal>([&dialogs](const CUnclaimedPurchaseDialogSignal& signal)
                                                            { dialogs.push_back(signal.PurchaseId + " " + signal.Offer->Guid()); });
        auto& offers = world.Get<CUserOffers>();
        COrphanedOfferClaimHandler handler(claims, crashlytics, offers, world.Get<CUserPurchases>(), world.Bus);
        handler.Initialize();
        // Several steps pass with the offers still unset, so a handler that acted without waiting
        // for them would show up here.
        for (int frame = 0; frame < 3; ++frame)
        {
            world.Scheduler.Step();
        }
        EXPECT_TRUE(dialogs.empty()) << "no dialog before the offers are known";

        // The server data is empty, yet "FreeOffer" and "HcForAd" resolve later on, so those two
        // offers do not depend on it.
        offers.ServerSetup(ServerData::COffersDto({}, {}, std::nullopt), true);
        ASSERT_TRUE(offers.OffersAreSet());
        world.Scheduler.Step();
        EXPECT_TRUE(dialogs.empty()) << "no dialog over the start's loading screen";

        world.Bus.Send(CLoadingScreenHiddenSignal());
        world.Scheduler.Step();
        EXPECT_EQ(dialogs, std::vector<std::string>{"p-1 FreeOffer"});
        EXPECT_TRUE(claims.ContainsPurchase("p-2")) << "a claim whose offer is gone is kept";

        // A claim added after the start needs no new signal: the next step picks it up, and p-1 is
        // not asked for a second time.
        claims.Add({"p-3", "com.morvik.gold_pack", "HcForAd"});
        world.Scheduler.Step();
        EXPECT_EQ(dialogs, (std::vector<std::string>{"p-1 FreeOffer", "p-3 HcForAd"}));
        // Two lines over the whole test show that the unresolved p-2 is reported again on a later
        // pass, while the resolved p-1 gets a single dialog.
        EXPECT_EQ(std::ranges::count(crashlytics.Lines,
                                     "Pending offer claim could not be resolved. OfferId: an-offer-gone, PurchaseId: p-2, "
                                     "ProductId: com.morvik.cash_pack"),
                  2);
    }
    OrvaneEngine::CPlayerPrefs::Close();
}

TEST(OrphanedOfferClaims, AClaimTheSaveMarksClaimedIsForgottenWithoutADialog)
{
    // A kill after the save that held the claim's grant and its mark, before the claim left the preferences.
    TestSupport::CTempFolder folder{"orphaned-claims-claimed"};
    OrvaneEngine::CPlayerPrefs::Open(folder);
    {
        MorvikTest::CPlayerWorld world;
        auto& user = world.Start();
        SPurchasesRecord saved;
        // Both records name the same offer and both stay in the save. The mark set on the first
        // one is what lets its claim be dropped without a dialog.
        saved.Purchases = std::vector<SPurchaseRecord>{
            {ServerData::EInAppPrice{}, "Pack", 0, "FreeOffer", "p-claimed", "t-1", {}, ServerData::EStoreId::Android},
            {ServerData::EInAppPrice{}, "Pack", 0, "FreeOffer", "p-open", "t-2", {}, ServerData::EStoreId::Android}};
        saved.Purchases->front().Claimed = true;
        user.Purchases().Setup(&saved);
        CPendingOfferClaims claims;
        claims.Add({"p-claimed", "com.morvik.gold_pack", "FreeOffer"});
        claims.Add({"p-open", "com.morvik.gold_pack", "FreeOffer"});
        TestSupport::CFakeCrashlytics crashlytics;
        std::vector<std::string> dialogs;
        world.Bus.Subscribe<CUnclaimedPurchaseDialogSignal>([&dialogs](const CUnclaimedPurchaseDialogSignal& signal)
                                                            { dialogs.push_back(signal.PurchaseId); });
        auto& offers = world.Get<CUserOffers>();
        COrphanedOfferClaimHandler handler(claims, crashlytics, offers, user.Purchases(), world.Bus);
        handler.Initialize();
        offers.ServerSetup(ServerData::COffersDto({}, {}, std::nullopt), true);
        world.Bus.Send(CLoadingScreenHiddenSignal());
        world.Scheduler.Step();
        EXPECT_EQ(dialogs, std::vector<std::string>{"p-open"}) << "only the claim not yet granted asks again";
        EXPECT_FALSE(claims.ContainsPurchase("p-claimed"));
        // A newly built claims object has to get its content from the preferences, so this checks
        // the stored copy and not the list held by `claims`.
        EXPECT_FALSE(CPendingOfferClaims().ContainsPurchase("p-claimed")) << "and the preferences forget it too";
        EXPECT_TRUE(claims.ContainsPurchase("p-open"));
    }
    OrvaneEngine::CPlayerPrefs::Close();
}
