/*
 * Checks the order in which a granted purchase is settled: the grant signal marks the player's
 * record and starts a save, and the store hears of it only after that save is written without
 * failure. The save and the store are fakes, so a test holds the write open through CSlowSave's
 * flags and reads what CConfirmingPurchasing was told. CPurchaseGrants watches the save as frames
 * pass, so a changed flag takes effect only after Frames().
 */
#include "game/sync/PurchaseGrants.h"

#include "engine/services/PlayerPrefs.h"
#include "data/values/store/EStoreId.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/UserProvider.h"
#include "game/player/purchases/Purchase.h"
#include "game/player/purchases/UserPurchases.h"
#include "game/sync/PurchaseValidator.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace PurchaseGrantsTests
{

const std::string Gold = "telvar.specialpack2";

/// A save whose write the test ends by hand.
class CSlowSave final : public IPurchaseUpload
{
public:
    void Save() override
    {
        ++Saves;
        // Stays true until the test clears it, so a save never ends by itself.
        Writing = true;
    }
    bool Upload() override { return true; }
    bool SaveInProgress() const override { return Writing; }
    bool SaveFailed() const override { return Failed; }

    int Saves = 0;
    bool Writing = false;
    bool Failed = false;
};

/// Keeps which products the store was told are finished.
class CConfirmingPurchasing final : public Tessaro::IPurchasing
{
public:
    void Initialize() override {}
    bool IsInitialized() const override { return true; }
    bool PurchaseIsRunning() const override { return false; }
    void PurchaseProduct(const std::string&, const Tessaro::IPurchaseMetaData&) override {}
    Tessaro::SProductMetadata GetProductMetadata(const std::string&) const override { return {}; }
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }
    void ConfirmGranted(const std::string& productId) override { Confirmed.push_back(productId); }

    std::vector<std::string> Confirmed;
};

class CPurchaseGrantsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The prefs are opened on a temporary folder before the world is built and closed after it
        // is gone, so they are there for its whole life.
        OrvaneEngine::CPlayerPrefs::Open(Folder);
        World = std::make_unique<MorvikTest::CPlayerWorld>();
        World->Start();
        Grants = std::make_unique<CPurchaseGrants>(Save, Purchasing, World->Get<CUserProvider>(), World->Tables.InAppPrices, World->Bus);
        Grants->Initialize();
    }
    void TearDown() override
    {
        // The grants were built on the world's user provider, price table and bus, so they go
        // first.
        Grants.reset();
        World.reset();
        OrvaneEngine::CPlayerPrefs::Close();
    }

    std::shared_ptr<CPurchase> Record(const std::string& purchaseId)
    {
        // The token is derived from the purchase id, so records with different ids never share
        // one.
        return World->Get<CUser>().Purchases().GetOrAddPurchase("FreeOffer", purchaseId, Gold, "token-" + purchaseId,
                                                                ServerData::EStoreId::Android);
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            World->Scheduler.Step();
        }
    }

    TestSupport::CTempFolder Folder{"purchase-grants"};
    CSlowSave Save;
    CConfirmingPurchasing Purchasing;
    std::unique_ptr<MorvikTest::CPlayerWorld> World;
    std::unique_ptr<CPurchaseGrants> Grants;
};

TEST_F(CPurchaseGrantsTest, TheStoreIsToldOnlyOnceTheSaveHoldingTheGrantIsWritten)
{
    auto record = Record("p-1");
    World->Bus.Send(CPurchaseGrantedSignal(Gold, std::string("p-1")));
    EXPECT_TRUE(record->Granted());
    EXPECT_EQ(Save.Saves, 1);
    Frames(5);
    EXPECT_TRUE(Purchasing.Confirmed.empty()) << "not while the save is written";
    Save.Writing = false;
    Frames(2);
    EXPECT_EQ(Purchasing.Confirmed, std::vector<std::string>{Gold});
}

TEST_F(CPurchaseGrantsTest, AFailedSaveOrAMissingRecordLeavesThePurchaseWithTheStore)
{
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    auto record = Record("p-1");
    World->Bus.Send(CPurchaseGrantedSignal(Gold, std::string("p-1")));
    // Both flags change before the next frame, so the waiting grant finds the write ended and
    // failed.
    Save.Failed = true;
    Save.Writing = false;
    Frames(2);
    World->Bus.Send(CPurchaseGrantedSignal(Gold, std::string("no-such-purchase")));
    Frames(2);
    EXPECT_TRUE(Purchasing.Confirmed.empty());
    EXPECT_EQ(Save.Saves, 1) << "nothing to mark, nothing to save";
    // One warning for the failed save and one for the purchase id that has no record.
    EXPECT_EQ(warnings.Lines().size(), 2u);
}

TEST_F(CPurchaseGrantsTest, WithoutAPurchaseIdTheProductsNewestRecordNotYetGrantedIsMarked)
{
    auto older = Record("p-1");
    // With p-1 already granted, two signals without an id must take p-3 and then p-2, newest
    // first.
    older->MarkGranted();
    auto newer = Record("p-2");
    auto newest = Record("p-3");
    World->Bus.Send(CPurchaseGrantedSignal(Gold, std::nullopt));
    EXPECT_TRUE(newest->Granted());
    EXPECT_FALSE(newer->Granted());
    // The first grant's save is still being written here, and the second grant is marked all the
    // same.
    World->Bus.Send(CPurchaseGrantedSignal(Gold, std::nullopt));
    EXPECT_TRUE(newer->Granted());
}

} // namespace PurchaseGrantsTests
