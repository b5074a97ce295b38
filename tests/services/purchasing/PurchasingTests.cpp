/*
 * Follows purchases from the buy button through store delivery, server registration, grant and
 * confirmation, including kills between those steps. An SRun is one start of the game; its store
 * and validator are answered by hand, and the signals it sends are collected as text. What
 * outlives a run is the record of running purchases in the preferences, keyed by product, which
 * ties a late delivery to its offer. The player's own purchase ends as validated, one left from
 * earlier as resolved, and the store is told only after ConfirmGranted.
 */
#include "services/purchasing/Purchasing.h"

#include "platform/di/Container.h"
#include "engine/events/RootEventBus.h"
#include "engine/services/PlayerPrefs.h"
#include "services/attribution/Singular.h"
#include "services/purchasing/LinkedPurchaseHandler.h"
#include "services/purchasing/PurchaseDebugger.h"
#include "services/purchasing/PurchaseValidator.h"
#include "services/purchasing/PurchasingInstaller.h"
#include "services/purchasing/RunningPurchaseHandler.h"
#include "services/purchasing/SimplePurchaseHandler.h"
#include "support/FakeAnalytics.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

using namespace Tessaro;
using OrvaneEngine::CPlayerPrefs;

namespace
{

const std::string Gold = "com.morvik.gold_pack";
const std::string Cash = "com.morvik.cash_pack";
// The one product sold as a subscription, and so the one that keeps no record.
const std::string Premium = "com.morvik.premium";

/// A store whose purchases the test delivers and fails by hand; it remembers what it was asked.
class CFakeStore final : public IStore
{
public:
    void Initialize(const std::vector<std::pair<std::string, EStoreProductType>>& catalogue, IStoreListener& listener) override
    {
        Listener = &listener;
        Catalogue = catalogue;
        for (const auto& [id, type] : catalogue)
        {
            Products[id] = SStoreProduct{id, 4.99, "$4.99", "USD", {}, true, {}, {}, {}};
        }
        // Reports readiness within the call, so purchasing can be used as soon as Initialize
        // returns.
        listener.OnInitialized();
    }
    const SStoreProduct* GetProduct(const std::string& productId) const override
    {
        auto found = Products.find(productId);
        // Elements of a std::map stay where they are when others are added, so the pointer holds
        // until its product is erased.
        return found == Products.end() ? nullptr : &found->second;
    }
    std::vector<SStoreOrder> Orders() const override { return OrderList; }
    void InitiatePurchase(const std::string& productId) override { Initiated.push_back(productId); }
    // Only notes the request. The order stays in OrderList, and a test can deliver the same
    // product again.
    void ConfirmPendingPurchase(const std::string& productId) override { Confirmed.push_back(productId); }
    bool CanRestore() const override { return false; }
    void RestorePurchases(std::function<void(bool, std::string)>) override {}
    std::string GetIntroductoryPrice(const std::string&) const override { return {}; }

    /// The store reports a purchase of the product, charged, with its order.
    void Deliver(const std::string& productId, const std::string& transaction = "t1")
    {
        // An id outside the catalogue throws here, so a mistake in a test shows at once.
        SStoreProduct product = Products.at(productId);
        product.PurchaseToken = "token-" + transaction;
        product.TransactionId = transaction;
        // Listed before the report goes out, so code that reads Orders() while handling the
        // delivery finds it there.
        OrderList.push_back({transaction, productId});
        Listener->OnPurchaseProcessed(product);
    }

    IStoreListener* Listener = nullptr;
    std::vector<std::pair<std::string, EStoreProductType>> Catalogue;
    std::map<std::string, SStoreProduct> Products;
    std::vector<SStoreOrder> OrderList;
    std::vector<std::string> Initiated;
    std::vector<std::string> Confirmed;
};

/// A registration the test answers by hand.
class CFakeValidator final : public IPurchaseValidator
{
public:
    // One registration as it was asked for, with both callbacks. The bool given to Success tells
    // whether the purchase had been granted before; the second argument carries metadata the
    // registration found.
    struct SCall
    {
        std::string Token;
        std::optional<CPurchaseMetadata> MetaData;
        std::string ProductId;
        FSuccess Success;
        FFailure Failure;
    };

    void Validate(const std::string& purchaseToken, const std::optional<CPurchaseMetadata>& metaData, const SStoreProduct& product,
                  FSuccess success, FFailure failure) override
    {
        // Keeps each call instead of answering it. Tests answer by index, in the order in which
        // deliveries were sent to registration.
        Calls.push_back({purchaseToken, metaData, product.ProductId, std::move(success), std::move(failure)});
    }

    std::vector<SCall> Calls;
};

// Plays three roles from one list: all products on sale, the simple ones, and the judge of which
// is a subscription. Gold and Cash are offer products.
class CProducts final : public IPurchasingProductsProvider, public ISimpleProductsProvider, public IProductSubscriptionVerifier
{
public:
    const std::vector<std::string>& ProductIds() const override { return _all; }
    const std::vector<std::string>& SimpleProductIds() const override { return _simple; }
    bool IsSubscription(const std::string& productId) const override { return productId == Premium; }

private:
    std::vector<std::string> _all{Gold, Cash, Premium};
    std::vector<std::string> _simple{Premium};
};

class CListingSingular final : public ISingular
{
public:
    void Init() override {}
    void Init(std::string_view, bool) override {}
    void SetUser(std::string_view, bool) override {}
    void SendEvent(std::string_view, const Platform::CJson&) override {}
    void MarkAsTester() override {}
    void LogCustomRevenue(double, std::string_view, const Platform::CJson&) override {}
    void LogAdRevenue(double, std::string_view, std::string_view) override {}
    // Keeps product and transaction, enough to show which purchases reached attribution and in
    // what order.
    void LogInAppPurchase(const SPurchaseOrder& order, bool) override { Orders.push_back(order.ProductId + " " + order.TransactionId); }

    std::vector<std::string> Orders;
};

/// One run of the game: the pipeline over the store, with the device preferences of the test's data folder.
struct SRun
{
    CFakeStore Store;
    CPurchaseDebugger Debugger;
    CStoreController Controller{Store, Debugger};
    TestSupport::CFakeCrashlytics Crashlytics;
    CRunningPurchaseHandler Running{Crashlytics};
    CProducts Products;
    CFakeValidator Validator;
    OrvaneEngine::CRootEventBus Bus;
    CListingSingular Singular;
    CLinkedPurchaseHandler Linked{Running, Bus};
    CSimplePurchaseHandler Simple{Products, Bus};
    // Last of the pipeline's parts, as it takes the others in its constructor.
    CPurchasing Purchasing{Controller, Linked, Simple, Products, Products, Validator, Bus, Singular};
    std::vector<std::string> Signals;

    SRun()
    {
        // The subscriptions capture this, so a run must stay where it was built and can't be
        // copied or moved.
        Bus.Subscribe<CPurchaseCompletedSignal>([this](const auto& s)
                                                { Signals.push_back("completed " + Describe(s.ProductId, s.MetaData)); });
        Bus.Subscribe<CPurchaseValidatedSignal>([this](const auto& s)
                                                { Signals.push_back("validated " + Describe(s.ProductId, s.MetaData)); });
        Bus.Subscribe<CFailedPurchaseResolvedSignal>([this](const auto& s)
                                                     { Signals.push_back("resolved " + Describe(s.ProductId, s.MetaData)); });
        Bus.Subscribe<CPurchaseFailedSignal>(
            [this](const auto& s)
            { Signals.push_back("failed " + s.ProductId + " " + Platform::EnumName(s.FailureReason) + (s.Deferred ? " deferred" : "")); });
        // Called after the subscriptions, so that no signal sent from here on is missed.
        Purchasing.Initialize();
    }

    static std::string Describe(const std::string& productId, const std::optional<CPurchaseMetadata>& metaData)
    {
        // Adds the purchase id only when there is metadata: Gold with p-1 reads as the product id,
        // a space and p-1, a subscription without metadata as the bare product id.
        return productId + (metaData ? " " + metaData->PurchaseId : std::string());
    }
};

class CPurchasingTest : public ::testing::Test
{
protected:
    void SetUp() override { CPlayerPrefs::Open(Folder); }
    void TearDown() override { CPlayerPrefs::Close(); }

    /// The game is killed and started again on the same data folder.
    void Restart()
    {
        // Closing and opening again makes the next run start from what was stored in the folder.
        // The earlier run has to be gone by then, which is why tests put it in a block of its own.
        CPlayerPrefs::Close();
        CPlayerPrefs::Open(Folder);
    }

    TestSupport::CTempFolder Folder{"purchasing"};
};

} // namespace

TEST_F(CPurchasingTest, StoredRunningPurchasesReadAsTheyWereWrittenAndDamagedOnesAsNone)
{
    const CRunningPurchase gold{100, Gold, {"offer-gold", "p-1"}};
    const CRunningPurchase cash{200, Cash, {"offer-cash", "p-2"}};
    // Two records with different times, products and offers, so a mix-up between them would show.
    EXPECT_EQ(CRunningPurchaseHandler::Parse(CRunningPurchaseHandler::Write({gold, cash})), (std::vector{gold, cash}));
    // The single record earlier builds stored is still read.
    EXPECT_EQ(CRunningPurchaseHandler::Parse(
                  R"({"CreationTime":100,"ProductId":"com.morvik.gold_pack","MetaData":{"OfferId":"offer-gold","PurchaseId":"p-1"}})"),
              std::vector{gold});

    // Broken JSON, a list of a wrong type, a wrong field type, a record without metadata and a
    // bare string. None may stop the game from starting: the handler goes on with no records and
    // warns.
    for (const char* damaged : {"{", "[1]", R"({"ProductId":3})", R"([{"CreationTime":1,"ProductId":"x"}])", "\"text\""})
    {
        SCOPED_TRACE(damaged);
        CPlayerPrefs::SetString(CRunningPurchaseHandler::PrefsKey, damaged);
        TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
        TestSupport::CFakeCrashlytics crashlytics;
        CRunningPurchaseHandler handler(crashlytics);
        EXPECT_TRUE(handler.All().empty());
        EXPECT_TRUE(warnings.Contains("running purchases cannot be read"));
    }
}

TEST_F(CPurchasingTest, EachOfferProductKeepsItsOwnRunningPurchaseUntilConfirmed)
{
    {
        SRun run;
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-gold"});
        run.Store.Deliver(Gold);
        // The registration fails: the gold purchase stays open at the store, and the player buys cash.
        run.Validator.Calls.at(0).Failure(EPurchaseFailureReason::InternalError, std::nullopt);
        run.Purchasing.PurchaseProduct(Cash, CPurchaseMetadata{"offer-cash", "p-cash"});
        run.Store.Deliver(Cash, "t2");
        // False means not granted before, so the pipeline leaves the confirmation to
        // ConfirmGranted.
        run.Validator.Calls.at(1).Success(false, std::nullopt);
        // Closes Cash alone; Gold's record must survive it.
        run.Purchasing.ConfirmGranted(Cash);
        // Buying gold again while the store still holds the first gold purchase would lose its offer: refused.
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-gold-2"});
        // The store was asked twice, not three times: the second attempt at Gold ended inside the
        // pipeline.
        EXPECT_EQ(run.Store.Initiated, (std::vector{Gold, Cash}));
        EXPECT_EQ(run.Signals.back(), "failed " + Gold + " InternalError");
    }
    Restart();
    SRun next;
    next.Purchasing.OnServerConnected();
    next.Store.Deliver(Gold);
    ASSERT_EQ(next.Validator.Calls.size(), 1u);
    // The purchase id is the first one. The refused attempt with p-gold-2 has not overwritten the
    // record.
    EXPECT_EQ(next.Validator.Calls[0].MetaData, CPurchaseMetadata("offer-gold", "p-gold"));
}

TEST_F(CPurchasingTest, OnlyTheProductAndPurchaseTheUserStartedCountAsTheUsers)
{
    {
        SRun run;
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-old"});
        // Killed after the charge, before the store reported it.
    }
    Restart();
    SRun run;
    // Deliveries the player did not start wait for this call before they are registered.
    run.Purchasing.OnServerConnected();
    run.Purchasing.PurchaseProduct(Cash, CPurchaseMetadata{"offer-cash", "p-cash"});
    // The old gold purchase arrives first: it is not the player's, and its failure leaves the player waiting.
    run.Store.Deliver(Gold);
    // Nobody is waiting for this purchase, so its failure sends no signal, and the wait for Cash
    // goes on.
    run.Validator.Calls.at(0).Failure(EPurchaseFailureReason::InternalError, std::nullopt);
    EXPECT_TRUE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(run.Signals.empty());
    // The same transaction delivered again gets a registration of its own, since the first one
    // failed.
    run.Store.Deliver(Gold, "t1");
    run.Validator.Calls.at(1).Success(false, std::nullopt);
    run.Store.Deliver(Cash, "t2");
    run.Validator.Calls.at(2).Success(false, std::nullopt);
    // Both purchases are completed first. The old Gold then ends as resolved and the Cash just
    // bought as validated, each with the purchase id from its own record.
    EXPECT_EQ(run.Signals, (std::vector<std::string>{"completed " + Gold + " p-old", "resolved " + Gold + " p-old",
                                                     "completed " + Cash + " p-cash", "validated " + Cash + " p-cash"}));
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    // The failed registration was not reported to attribution: Gold appears once although it was
    // delivered twice.
    EXPECT_EQ(run.Singular.Orders, (std::vector<std::string>{Gold + " t1", Cash + " t2"}));
}

TEST_F(CPurchasingTest, AProductThatCannotBeBoughtFailsAtOnce)
{
    SRun run;
    // Switched off after Initialize has filled the products, so the store knows Gold but does not
    // sell it.
    run.Store.Products[Gold].AvailableToPurchase = false;
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
    run.Purchasing.PurchaseProduct("com.morvik.unknown", CPurchaseMetadata{"offer-x", "p-2"});
    EXPECT_EQ(run.Signals, (std::vector<std::string>{"failed " + Gold + " InternalError", "failed com.morvik.unknown InternalError"}));
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(run.Store.Initiated.empty());
    // A record left behind by a refused purchase would block later attempts at the same product.
    EXPECT_TRUE(run.Running.All().empty());
}

TEST_F(CPurchasingTest, ADeliveryTheUserDidNotStartWaitsForTheFirstConnection)
{
    {
        SRun run;
        // Leaves a record for Gold. Without one, the next run would confirm the delivery instead
        // of registering it.
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-old"});
    }
    Restart();
    SRun run;
    run.Store.Deliver(Gold);
    // The delivery is held, not dropped: the connection below sends it to registration with its
    // token.
    EXPECT_TRUE(run.Validator.Calls.empty());
    run.Purchasing.OnServerConnected();
    ASSERT_EQ(run.Validator.Calls.size(), 1u);
    EXPECT_EQ(run.Validator.Calls[0].Token, "token-t1");
    // The player's own purchase needs no wait: its buy button was pressed while connected.
    run.Purchasing.PurchaseProduct(Cash, CPurchaseMetadata{"offer-cash", "p-cash"});
    run.Store.Deliver(Cash, "t2");
    EXPECT_EQ(run.Validator.Calls.size(), 2u);
}

TEST_F(CPurchasingTest, ADeferredPaymentEndsTheWaitAsACancelAndArrivesLater)
{
    {
        TestSupport::CLogCapture errors;
        SRun run;
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
        run.Store.Listener->OnPurchaseDeferred(Gold);
        // Reported as a cancel with the deferred mark, so the buy button stops waiting although
        // the payment may still come through.
        EXPECT_EQ(run.Signals, (std::vector<std::string>{"failed " + Gold + " Cancelled deferred"}));
        EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
        // A deferral is an ordinary outcome and leaves no error in the log.
        EXPECT_TRUE(errors.Lines().empty());
    }
    Restart();
    SRun run;
    run.Purchasing.OnServerConnected();
    run.Store.Deliver(Gold);
    run.Validator.Calls.at(0).Success(false, std::nullopt);
    // The record outlived the deferral and the restart, so the late delivery still carries its
    // purchase id.
    EXPECT_EQ(run.Signals.back(), "resolved " + Gold + " p-1");
}

TEST_F(CPurchasingTest, TheStoreIsToldOnlyOnceTheGrantIsSaved)
{
    {
        SRun run;
        run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
        run.Store.Deliver(Gold);
        run.Validator.Calls.at(0).Success(false, std::nullopt);
        EXPECT_EQ(run.Signals.back(), "validated " + Gold + " p-1");
        // Validated means that the server accepted the purchase, not that the player has the
        // goods. Confirming now would end the store's deliveries before the grant was saved.
        EXPECT_TRUE(run.Store.Confirmed.empty());
        // Killed before the grant was saved.
    }
    Restart();
    {
        SRun run;
        run.Purchasing.OnServerConnected();
        run.Store.Deliver(Gold);
        run.Validator.Calls.at(0).Success(false, std::nullopt);
        // The same purchase ends as resolved this time, since this run did not start it.
        EXPECT_EQ(run.Signals.back(), "resolved " + Gold + " p-1");
        run.Purchasing.ConfirmGranted(Gold);
        // A repeated call must not reach the store again: its record went with the first one.
        run.Purchasing.ConfirmGranted(Gold);
        EXPECT_EQ(run.Store.Confirmed, std::vector{Gold});
        // With the last record gone the key is removed rather than left with an empty list.
        EXPECT_FALSE(CPlayerPrefs::HasKey(CRunningPurchaseHandler::PrefsKey));
    }
    {
        SRun run;
        run.Purchasing.OnServerConnected();
        run.Purchasing.PurchaseProduct(Cash, CPurchaseMetadata{"offer-cash", "p-2"});
        run.Store.Deliver(Cash, "t2");
        // Killed after the grant was saved, before the store was told.
    }
    Restart();
    // A purchase whose grant was saved but whose confirmation was lost is only confirmed.
    SRun run;
    run.Purchasing.OnServerConnected();
    run.Store.Deliver(Cash, "t2");
    run.Validator.Calls.at(0).Success(true, std::nullopt);
    EXPECT_EQ(run.Store.Confirmed, std::vector{Cash});
    // True says the goods were handed out earlier, so a signal here could lead to a second grant.
    EXPECT_TRUE(run.Signals.empty());

    // The player's own new purchase registered under a record granted before (its purchase id used twice) is
    // confirmed too, and ends the buy button's wait as a failure rather than leaving it waiting for ever.
    TestSupport::CLogCapture errors;
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-3"});
    run.Store.Deliver(Gold, "t3");
    // Answers as granted before, this time for a purchase the player is waiting for.
    run.Validator.Calls.at(1).Success(true, std::nullopt);
    EXPECT_EQ(run.Store.Confirmed, (std::vector{Cash, Gold}));
    EXPECT_EQ(run.Signals, std::vector<std::string>{"failed " + Gold + " InternalError"});
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    // The capture began after Cash was settled, so the one error belongs to Gold.
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(CPurchasingTest, AnOfferPurchaseWithNoRecordIsConfirmedAndReportedEmpty)
{
    SRun run;
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
    CPlayerPrefs::DeleteKey(CRunningPurchaseHandler::PrefsKey);
    // Built after the deletion, so it finds no record of Gold. The first run is still alive but
    // has its own store and bus.
    SRun other;
    other.Purchasing.OnServerConnected();
    other.Store.Deliver(Gold);
    EXPECT_EQ(other.Store.Confirmed, std::vector{Gold});
    // Without a record there is no offer to register the purchase for. It is confirmed at once, so
    // the store does not keep delivering it.
    EXPECT_TRUE(other.Validator.Calls.empty());
}

TEST_F(CPurchasingTest, ASubscriptionKeepsNoRecordAndCarriesNoMetadata)
{
    SRun run;
    // The metadata is given but not kept: for a simple product it reaches neither the records nor
    // the registration.
    run.Purchasing.PurchaseProduct(Premium, CPurchaseMetadata{"offer-premium", "p-1"});
    EXPECT_TRUE(run.Running.All().empty());
    run.Store.Deliver(Premium);
    // Registered without OnServerConnected, as the player started this purchase in the same run.
    ASSERT_EQ(run.Validator.Calls.size(), 1u);
    EXPECT_FALSE(run.Validator.Calls[0].MetaData);
    run.Validator.Calls[0].Success(false, std::nullopt);
    EXPECT_EQ(run.Signals, (std::vector<std::string>{"completed " + Premium, "validated " + Premium}));
    // Subscriptions are not reported to attribution from here, unlike offer products.
    EXPECT_TRUE(run.Singular.Orders.empty());
    // Premium is last in the product list, so back() is its entry, typed by the subscription
    // verifier.
    EXPECT_EQ(run.Store.Catalogue.back(), std::pair(Premium, EStoreProductType::Subscription));

    // Delivered again, it hands on the offer and purchase id its registration found, for the claim.
    run.Purchasing.OnServerConnected();
    std::optional<CPurchaseMetadata> resolved;
    run.Bus.Subscribe<CFailedPurchaseResolvedSignal>([&](const auto& signal) { resolved = signal.MetaData; });
    run.Store.Deliver(Premium, "t2");
    // The device has no record to draw on, so the offer and purchase id come from the
    // registration's answer and must reach the signal unchanged.
    run.Validator.Calls.at(1).Success(false, CPurchaseMetadata("offer-premium", "p-registered"));
    EXPECT_EQ(run.Signals.back(), "resolved " + Premium + " p-registered");
    EXPECT_EQ(resolved, CPurchaseMetadata("offer-premium", "p-registered"));
}

TEST_F(CPurchasingTest, AStoreFailureOfTheUsersPurchaseClearsItsRecord)
{
    TestSupport::CLogCapture errors;
    SRun run;
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
    run.Store.Listener->OnPurchaseFailed({Gold, EStoreFailureReason::UserCancelled, "cancelled"});
    EXPECT_EQ(run.Signals, (std::vector<std::string>{"failed " + Gold + " Cancelled"}));
    // A cancel by the player is no error, whereas a declined card below ends with InternalError.
    EXPECT_TRUE(errors.Lines().empty());
    // Accepted only because the cancel removed the record of p-1; with that record still there the
    // product would be refused.
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-2"});
    run.Store.Listener->OnPurchaseFailed({Gold, EStoreFailureReason::PaymentDeclined, "declined"});
    EXPECT_EQ(run.Signals.back(), "failed " + Gold + " InternalError");
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(run.Running.All().empty());
    EXPECT_EQ(errors.Count("Purchase failed. ProductId: " + Gold), 2);
}

TEST_F(CPurchasingTest, ARegistrationCutOffByAResetIsNoFailureAndRunsAgainAfterTheNextConnection)
{
    TestSupport::CLogCapture errors;
    SRun run;
    run.Purchasing.OnServerConnected();
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
    run.Store.Deliver(Gold);
    ASSERT_EQ(run.Validator.Calls.size(), 1u);
    // A registration ended as Cancelled was cut off, not refused by the server, so it may be tried
    // again.
    run.Validator.Calls[0].Failure(EPurchaseFailureReason::Cancelled, std::nullopt);
    // The player's wait ends quietly; the store is not told, so the purchase stays owed.
    EXPECT_EQ(run.Signals.back(), "failed " + Gold + " Cancelled");
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(run.Store.Confirmed.empty());
    EXPECT_TRUE(errors.Lines().empty());
    // No retry happens on its own; the next connection is what starts it.
    EXPECT_EQ(run.Validator.Calls.size(), 1u);
    run.Purchasing.OnServerConnected();
    ASSERT_EQ(run.Validator.Calls.size(), 2u);
    // The retry uses the record that was kept, so it registers the purchase under its first id.
    EXPECT_EQ(run.Validator.Calls[1].MetaData->PurchaseId, "p-1");
    run.Validator.Calls[1].Success(false, std::nullopt);
    // The player's wait had already ended, so this success counts as resolved and not as
    // validated.
    EXPECT_EQ(run.Signals.back(), "resolved " + Gold + " p-1");
}

TEST_F(CPurchasingTest, AFailedOrderFailsItsFirstProductAndOneWithoutProductsIsOnlyLogged)
{
    TestSupport::CLogCapture errors;
    SRun run;
    run.Purchasing.PurchaseProduct(Gold, CPurchaseMetadata{"offer-gold", "p-1"});
    // An order with an empty cart names no product, so it can't be matched to the running
    // purchase: the wait goes on and the record stays.
    run.Store.Listener->OnOrderFailed({{}, EStoreFailureReason::PaymentDeclined, "no cart"});
    EXPECT_TRUE(run.Signals.empty());
    EXPECT_TRUE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(errors.Contains("Purchase failed without cart item. Reason: 1, Details: no cart"));

    // Of the two products in the cart, the first one stands for the order: Gold fails, and no
    // signal names Cash.
    run.Store.Listener->OnOrderFailed({{Gold, Cash}, EStoreFailureReason::PaymentDeclined, "declined"});
    EXPECT_EQ(run.Signals, std::vector<std::string>{"failed " + Gold + " InternalError"});
    EXPECT_FALSE(run.Purchasing.PurchaseIsRunning());
    EXPECT_TRUE(run.Running.All().empty());
    EXPECT_TRUE(errors.Contains("Purchase failed. ProductId: " + Gold + ", Reason: 1, Message: declined"));
}

TEST_F(CPurchasingTest, TheInstallerWithoutSubscriptionsSellsEveryProductForAnOffer)
{
    CFakeStore store;
    CProducts products;
    CFakeValidator validator;
    OrvaneEngine::CRootEventBus bus;
    CListingSingular singular;
    TestSupport::CFakeAnalytics analytics;
    TestSupport::CFakeCrashlytics crashlytics;
    CPurchaseDebugger debugger;
    Platform::CContainer container;
    container.Bind<IStore>().FromInstance(static_cast<IStore&>(store));
    // The product list is bound, but neither the simple products nor the subscription verifier,
    // although the fake could play both. That absence is what this test is about.
    container.Bind<IPurchasingProductsProvider>().FromInstance(static_cast<IPurchasingProductsProvider&>(products));
    container.Bind<IPurchaseValidator>().FromInstance(static_cast<IPurchaseValidator&>(validator));
    container.Bind<OrvaneEngine::IEventBus>().FromInstance(static_cast<OrvaneEngine::IEventBus&>(bus));
    container.Bind<ISingular>().FromInstance(static_cast<ISingular&>(singular));
    container.Bind<OrvaneEngine::IAnalytics>().FromInstance(static_cast<OrvaneEngine::IAnalytics&>(analytics));
    container.Bind<OrvaneEngine::ICrashlytics>().FromInstance(static_cast<OrvaneEngine::ICrashlytics&>(crashlytics));
    CPurchasingInstaller::InstallPurchasing(container, debugger);

    auto& purchasing = container.Resolve<IPurchasing>();
    purchasing.Initialize();
    // With no verifier bound, Premium too goes to the store as a consumable.
    EXPECT_EQ(store.Catalogue,
              (std::vector<std::pair<std::string, EStoreProductType>>{
                  {Gold, EStoreProductType::Consumable}, {Cash, EStoreProductType::Consumable}, {Premium, EStoreProductType::Consumable}}));
    // Even the product the game sells as a subscription keeps an offer's record and is reported to attribution.
    purchasing.PurchaseProduct(Premium, CPurchaseMetadata{"offer-premium", "p-1"});
    EXPECT_EQ(container.Resolve<CRunningPurchaseHandler>().Get(Premium)->MetaData, CPurchaseMetadata("offer-premium", "p-1"));
    container.Resolve<CPurchasing>().OnServerConnected();
    store.Deliver(Premium);
    ASSERT_EQ(validator.Calls.size(), 1u);
    // Compare the subscription test, where the same product is registered without metadata.
    EXPECT_EQ(validator.Calls[0].MetaData, CPurchaseMetadata("offer-premium", "p-1"));
    validator.Calls[0].Success(false, std::nullopt);
    // Attribution hears of Premium here because it is handled as an offer product; sold as a
    // subscription it is left out.
    EXPECT_EQ(singular.Orders, std::vector<std::string>{Premium + " t1"});
}
