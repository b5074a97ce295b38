/*
 * Checks how claims for paid offers are stored in the player prefs, read back and created from
 * signals about resolved purchases. The fixture opens the prefs on a temporary folder before a
 * test and closes them after it, so a claims object has to live between the two. A newly
 * constructed CPendingOfferClaims loads what an earlier one stored, which is how the tests see
 * what was really written. In the last test the recovery handler listens on the event bus and adds
 * its claims to the same list.
 */
#include "game/player/purchases/PendingOfferClaims.h"

#include "engine/events/RootEventBus.h"
#include "engine/services/PlayerPrefs.h"
#include "services/purchasing/PurchasingSignals.h"
#include "game/player/purchases/FailedPurchaseRecoveryHandler.h"
#include "support/FakeAnalytics.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace Morvik;
using OrvaneEngine::CPlayerPrefs;

namespace
{

class CPendingOfferClaimsTest : public ::testing::Test
{
protected:
    void SetUp() override { CPlayerPrefs::Open(Folder); }
    void TearDown() override { CPlayerPrefs::Close(); }

    // Made before SetUp opens the prefs in it and destroyed after TearDown has closed them.
    TestSupport::CTempFolder Folder{"claims"};
};

} // namespace

TEST_F(CPendingOfferClaimsTest, AClaimIsKeptOnceAPurchaseAndSurvivesARestartUntilRemoved)
{
    const CPendingOfferClaim gold{"p-1", "com.morvik.gold_pack", "offer-gold"};
    const CPendingOfferClaim cash{"p-2", "com.morvik.cash_pack", "offer-cash"};
    {
        CPendingOfferClaims claims;
        int added = 0;
        claims.ClaimAdded.Subscribe([&added] { ++added; });
        claims.Add(gold);
        // A repeated claim is dropped without a signal: three Add calls leave two claims and a
        // count of 2.
        claims.Add(gold);
        claims.Add(cash);
        EXPECT_EQ(added, 2);
        // An unknown purchase id is ignored, and both claims are still there after the reload.
        claims.Remove("p-unknown");
    }
    CPlayerPrefs::Close();
    CPlayerPrefs::Open(Folder);
    CPendingOfferClaims reloaded;
    EXPECT_EQ(reloaded.GetPendingClaims(), (std::vector{gold, cash}));
    reloaded.Remove("p-1");
    EXPECT_FALSE(reloaded.ContainsPurchase("p-1"));
    // Built without reopening the prefs, so it sees the shorter list only if Remove has already
    // stored it.
    CPendingOfferClaims after;
    EXPECT_EQ(after.GetPendingClaims(), std::vector{cash});
}

TEST_F(CPendingOfferClaimsTest, DamagedStoredClaimsReadAsNone)
{
    // Cut-off JSON, an array as the root, a claim with nothing but its purchase id, and a number
    // in place of the list. Each must end in a warning and an empty list, not in an exception.
    for (const char* damaged : {"{", "[]", R"({"Claims":[{"PurchaseId":"p"}]})", R"({"Claims":3})"})
    {
        SCOPED_TRACE(damaged);
        CPlayerPrefs::SetString(CPendingOfferClaims::SaveFilePrefsKey, damaged);
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        CPendingOfferClaims claims;
        EXPECT_TRUE(claims.GetPendingClaims().empty());
        EXPECT_TRUE(warnings.Contains("pending offer claims cannot be read"));
    }
}

TEST_F(CPendingOfferClaimsTest, APurchaseResolvedLateBecomesAClaimButARestoredSubscriptionDoesNot)
{
    CPendingOfferClaims claims;
    TestSupport::CFakeCrashlytics crashlytics;
    OrvaneEngine::CRootEventBus bus;
    CFailedPurchaseRecoveryHandler handler(claims, crashlytics, bus);
    handler.Initialize();

    using Tessaro::CFailedPurchaseResolvedSignal;
    using Tessaro::CPurchaseMetadata;
    bus.Send(CFailedPurchaseResolvedSignal("com.morvik.gold_pack", CPurchaseMetadata("offer-gold", "p-1")));
    // A subscription paid and cut off is claimed with the offer and purchase id of its registration.
    bus.Send(CFailedPurchaseResolvedSignal("com.morvik.premium", CPurchaseMetadata("offer-premium", "p-2"), true, false));
    bus.Send(CFailedPurchaseResolvedSignal("com.morvik.premium", CPurchaseMetadata("offer-premium", "p-3"), true, true));
    // Without metadata there is no purchase or offer id to build a claim from, so nothing is
    // stored.
    bus.Send(CFailedPurchaseResolvedSignal("com.morvik.premium", std::nullopt, true, false));
    EXPECT_EQ(claims.GetPendingClaims(), (std::vector<CPendingOfferClaim>{{"p-1", "com.morvik.gold_pack", "offer-gold"},
                                                                          {"p-2", "com.morvik.premium", "offer-premium"}}));
    EXPECT_EQ(crashlytics.Lines.front(), "Failed purchase resolved. Storing pending offer claim. OfferId: offer-gold");
}
