/*
 * Checks which analytics events come out of the purchasing pipeline when things go wrong.
 * SReportingRun joins the real controller, handlers and purchasing to a store that fails on
 * request, a validator that holds its answers and analytics that record events as lines. Store
 * failures enter through the listener saved at Initialize, server refusals through the held
 * callback. The device preferences must be open before a run is built, as running purchases are
 * kept there.
 */
#include "services/purchasing/PurchasingAnalytics.h"

#include "engine/events/RootEventBus.h"
#include "engine/services/PlayerPrefs.h"
#include "services/attribution/Singular.h"
#include "services/purchasing/LinkedPurchaseHandler.h"
#include "services/purchasing/PurchaseDebugger.h"
#include "services/purchasing/PurchaseValidator.h"
#include "services/purchasing/Purchasing.h"
#include "services/purchasing/RunningPurchaseHandler.h"
#include "services/purchasing/SimplePurchaseHandler.h"
#include "support/FakeAnalytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace Tessaro;

const std::string PackId = "com.morvik.gold_pack";

/// A store with one product that starts, or not, and fails a purchase when told.
class CFailingStore final : public IStore
{
public:
    explicit CFailingStore(bool starts) : _starts(starts) {}

    void Initialize(const std::vector<std::pair<std::string, EStoreProductType>>&, IStoreListener& listener) override
    {
        Listener = &listener;
        _product = SStoreProduct{PackId, 4.99, "$4.99", "USD", {}, true, {}, {}, {}};
        if (_starts)
        {
            listener.OnInitialized();
        }
        else
        {
            listener.OnInitializeFailed(std::string("Billing is not available on this device"));
        }
    }
    // The pointer leads into the store itself and can be used as long as the store lives; a caller
    // that wants to change the product must copy it.
    const SStoreProduct* GetProduct(const std::string& productId) const override { return productId == PackId ? &_product : nullptr; }
    std::vector<SStoreOrder> Orders() const override { return {}; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const std::string&) override {}
    bool CanRestore() const override { return false; }
    void RestorePurchases(std::function<void(bool, std::string)>) override {}
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }

    IStoreListener* Listener = nullptr;

private:
    bool _starts;
    SStoreProduct _product;
};

/// A registration the test fails by hand.
class CHeldRegistration final : public IPurchaseValidator
{
public:
    void Validate(const std::string&, const std::optional<CPurchaseMetadata>&, const SStoreProduct&, FSuccess, FFailure failure) override
    {
        // The success callback is dropped, so a registration here can fail or stay open but can't
        // succeed.
        Failures.push_back(std::move(failure));
    }

    std::vector<FFailure> Failures;
};

// No simple products and no subscriptions: the pack is sold for an offer, so its purchase keeps a
// record with the offer's metadata.
class COneProduct final : public IPurchasingProductsProvider, public ISimpleProductsProvider, public IProductSubscriptionVerifier
{
public:
    const std::vector<std::string>& ProductIds() const override { return _all; }
    const std::vector<std::string>& SimpleProductIds() const override { return _none; }
    bool IsSubscription(const std::string&) const override { return false; }

private:
    std::vector<std::string> _all{PackId};
    std::vector<std::string> _none;
};

class CSilentSingular final : public ISingular
{
public:
    void Init() override {}
    void Init(std::string_view, bool) override {}
    void SetUser(std::string_view, bool) override {}
    void SendEvent(std::string_view, const Platform::CJson&) override {}
    void MarkAsTester() override {}
    void LogCustomRevenue(double, std::string_view, const Platform::CJson&) override {}
    void LogAdRevenue(double, std::string_view, std::string_view) override {}
    void LogInAppPurchase(const SPurchaseOrder&, bool) override {}
};

/// The purchasing pipeline over that store, reporting to recorded analytics.
struct SReportingRun
{
    explicit SReportingRun(bool storeStarts = true) : Store(storeStarts)
    {
        // The reporter has to be injected before Initialize: the store answers during that call,
        // and a failed start would otherwise go unreported.
        Purchasing.Inject(Reporter);
        Purchasing.Initialize();
    }

    // The order of these members matters. Most of them take earlier ones in their constructors,
    // and CPurchasing, which takes nearly all, comes last and is destroyed first.
    CFailingStore Store;
    CPurchaseDebugger Debugger;
    CStoreController Controller{Store, Debugger};
    TestSupport::CFakeCrashlytics Crashlytics;
    CRunningPurchaseHandler Running{Crashlytics};
    COneProduct Products;
    CHeldRegistration Validator;
    OrvaneEngine::CRootEventBus Bus;
    CSilentSingular Singular;
    TestSupport::CFakeAnalytics Analytics;
    CPurchasingAnalytics Reporter{Analytics};
    CLinkedPurchaseHandler Linked{Running, Bus};
    CSimplePurchaseHandler Simple{Products, Bus};
    CPurchasing Purchasing{Controller, Linked, Simple, Products, Products, Validator, Bus, Singular};
};

class CPurchasingAnalyticsTest : public ::testing::Test
{
protected:
    // Opened before the test body runs, so the pipeline built there finds the preferences ready.
    // The preferences are static, hence the Close after each test.
    void SetUp() override { OrvaneEngine::CPlayerPrefs::Open(Folder); }
    void TearDown() override { OrvaneEngine::CPlayerPrefs::Close(); }

    TestSupport::CTempFolder Folder{"purchasing-analytics"};
};

} // namespace

TEST_F(CPurchasingAnalyticsTest, ACancelIsOnlyTheStoresFailureADeclineAlsoAFailedPurchaseAndAFailedRegistrationNamesItsOffer)
{
    SReportingRun run;
    run.Purchasing.PurchaseProduct(PackId, CPurchaseMetadata("offer-gold", "purchase-1"));
    // Ends the first purchase and clears its record; otherwise the next purchase of the same pack
    // would be refused.
    run.Store.Listener->OnPurchaseFailed({PackId, EStoreFailureReason::UserCancelled, "The player closed the sheet"});
    run.Purchasing.PurchaseProduct(PackId, CPurchaseMetadata("offer-gold", "purchase-2"));
    run.Store.Listener->OnPurchaseFailed({PackId, EStoreFailureReason::PaymentDeclined, "Card declined"});
    // Charged, then refused by the server: the order stays, and with it the offer it was for.
    run.Purchasing.PurchaseProduct(PackId, CPurchaseMetadata("offer-gold", "purchase-3"));
    // Copied, as the store hands out its product as const; the copy gets the token and receipt
    // that a real charge would bring.
    SStoreProduct charged = *run.Store.GetProduct(PackId);
    // Distinctive values: the events are compared word for word, so neither the token nor the
    // receipt may turn up in them.
    charged.PurchaseToken = "secret-token";
    charged.Receipt = "secret-receipt";
    run.Store.Listener->OnPurchaseProcessed(charged);
    ASSERT_EQ(run.Validator.Failures.size(), 1u);
    // Plays the server's refusal. The empty second argument brings no metadata, so the offer in
    // the event comes from the record kept on the device.
    run.Validator.Failures.front()(EPurchaseFailureReason::InternalError, std::nullopt);
    // Three purchases make four lines: the cancel gives one, the decline gives the store's failure
    // and a failed purchase without metadata, and the refused registration gives a failed purchase
    // that names its offer.
    const std::vector<std::string> expected{
        "PurchasingFailed ProductId=com.morvik.gold_pack Reason=UserCancelled Message=The player closed the sheet",
        "PurchasingFailed ProductId=com.morvik.gold_pack Reason=PaymentDeclined Message=Card declined",
        "PurchaseFailed ProductId=com.morvik.gold_pack FailureReason=InternalError MetaData=",
        "PurchaseFailed ProductId=com.morvik.gold_pack FailureReason=InternalError MetaData=OfferId: offer-gold",
    };
    EXPECT_EQ(run.Analytics.EventLines(), expected);
}

TEST_F(CPurchasingAnalyticsTest, AStoreThatCannotStartIsReportedWithItsMessage)
{
    SReportingRun run(false);
    // The run's constructor has already called Initialize, and the store has answered it with a
    // failure.
    EXPECT_FALSE(run.Purchasing.IsInitialized());
    EXPECT_EQ(run.Analytics.EventLines(),
              std::vector<std::string>{"InitializeFailed Error=PurchasingUnavailable Message=Billing is not available on this device"});
}
