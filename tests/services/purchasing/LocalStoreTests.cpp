/*
 * Takes the local store through whole purchases: start, payment sheet, order file, delivery and
 * confirmation. An SRun is one start of the game, holding a scheduler, prices, listener, sheet and
 * store over a data folder. Runs made one after another on the same folder share its order file
 * and key, which is how restarts are tested. The store answers through the scheduler, so tests
 * step frames between a request and the check of what the listener heard.
 */
#include "services/purchasing/LocalStore.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/Files.h"
#include "engine/prices/PricesParser.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace Tessaro;
using ServerData::CStoreKey;

// Named, as the folder's tests compile together and share names such as Gold.
namespace LocalStoreTests
{

const std::string Gold = "telvar.specialpack1";
const std::string Cash = "telvar.specialpack2";
const std::string Trial = "qvn.premiumsubscription_trial";
// The price table answers 0 for this id, which makes the product known to the store but not for
// sale.
const std::string Unpriced = "telvar.unpriced";

/// Prices of the real tables' kind: a few products in dollars and euros, Germany paying in euros.
class CPrices final : public OrvaneEngine::IPricesParser
{
public:
    // Logs nothing, so a price lookup adds no line to the captured log.
    float TryGetPriceOrLogError(std::string_view productId, OrvaneEngine::ECurrencyType currency) override
    {
        return TryGetPriceOrDefault(productId, currency);
    }
    float TryGetPriceOrDefault(std::string_view productId, OrvaneEngine::ECurrencyType currency) override
    {
        if (productId == Unpriced)
        {
            return 0;
        }
        // Ids not named here cost 0.99 dollars, Gold among them. Euros add 0.1, so Gold costs 1.09
        // in Germany.
        const float dollars = productId == Cash ? 1.99f : productId == Trial ? 6.99f : 0.99f;
        return currency == OrvaneEngine::ECurrencyType::EUR ? dollars + 0.1f : dollars;
    }
    std::optional<OrvaneEngine::ECurrencyType> CurrencyOfCountry(std::string_view country) const override
    {
        if (country == "DE")
        {
            return OrvaneEngine::ECurrencyType::EUR;
        }
        // Other countries have no currency here, so the store has to choose one itself.
        return country == "US" ? std::optional(OrvaneEngine::ECurrencyType::USD) : std::nullopt;
    }
    std::string TitleOf(std::string_view productId) const override { return productId == Gold ? "Pack 1" : ""; }
};

/// Records what the store tells the game, one line each.
class CListener final : public IStoreListener
{
public:
    void OnInitialized() override { Heard.push_back("initialized"); }
    void OnInitializeFailed(const std::optional<std::string>&) override { Heard.push_back("initialize failed"); }
    void OnPurchaseProcessed(const SStoreProduct& product) override
    {
        Heard.push_back("processed " + product.ProductId);
        Delivered.push_back(product);
    }
    void OnPurchaseFailed(const SStoreFailure& failure) override
    {
        // The reason is written as its number, so expected lines must be built with the same cast.
        Heard.push_back("failed " + failure.ProductId + " " + std::to_string(static_cast<int>(failure.Reason)));
    }
    void OnOrderFailed(const SStoreFailedOrder& order) override
    {
        // Names the first product of the cart; at() throws on an empty cart instead of reading
        // past its end.
        Heard.push_back("order failed " + order.CartProductIds.at(0) + " " + std::to_string(static_cast<int>(order.Reason)));
    }
    void OnPurchaseDeferred(const std::string& productId) override { Heard.push_back("deferred " + productId); }

    std::vector<std::string> Heard;
    std::vector<SStoreProduct> Delivered;
};

/// A sheet the test answers by hand.
class CSheet final : public ILocalPaymentSheet
{
public:
    void Present(const SPaymentSheetRequest& request, std::function<void(EPaymentSheetChoice)> chosen) override
    {
        Shown.push_back(request);
        // Holds the answer back until the test calls it. An empty Chosen therefore means that no
        // sheet is waiting.
        Chosen = std::move(chosen);
    }

    std::vector<SPaymentSheetRequest> Shown;
    std::function<void(EPaymentSheetChoice)> Chosen;
};

class CLocalStoreTest : public testing::Test
{
protected:
    /// One start of the game on the test's data folder.
    struct SRun
    {
        // The failure switch captures its flag by value, as the store may ask it after this
        // constructor has returned. The key is loaded from the folder or created there, so later
        // runs on that folder sign with the same one.
        SRun(const std::filesystem::path& folder, std::string region = "", bool fails = false)
            : Store({folder, std::move(region), [fails] { return fails; }, 0.5}, Prices, CStoreKey::LoadOrCreate(folder))
        {
            Store.SetSheet(&Sheet);
        }

        void Start()
        {
            Store.Initialize({{Gold, EStoreProductType::Consumable},
                              {Cash, EStoreProductType::Consumable},
                              {Trial, EStoreProductType::Subscription},
                              {Unpriced, EStoreProductType::Consumable}},
                             Listener);
        }
        // Each Step is one frame; work the store has put off is done here and nowhere else in the
        // test.
        void Frames(int count = 1)
        {
            for (int i = 0; i < count; ++i)
            {
                Scheduler.Step();
            }
        }
        void StartAndWait()
        {
            Start();
            // Forty frames outlast the start delay given in the constructor, while a single frame
            // does not.
            Frames(40);
        }
        // Ends with the sheet answered but no frame stepped since, so the listener hears the
        // outcome only after the next Frames. The ASSERT leaves this function, not the calling
        // test.
        void Buy(const std::string& productId, EPaymentSheetChoice choice)
        {
            Store.InitiatePurchase(productId);
            Frames();
            ASSERT_TRUE(Sheet.Chosen) << productId;
            // Emptied before the answer is given, so that the next Buy can tell a new sheet from
            // this answered one.
            auto chosen = std::exchange(Sheet.Chosen, nullptr);
            chosen(choice);
        }

        Platform::CScheduler Scheduler;
        CPrices Prices;
        CListener Listener;
        CSheet Sheet;
        // Declared last, as it is built from Prices and points at Sheet: both must exist before it
        // and be destroyed after it.
        CLocalStore Store;
    };

    void SetUp() override { Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Error); }
    // The severity is set through a static function and would carry over into the tests that
    // follow.
    void TearDown() override { Platform::CLog::SetMinimumSeverity(Platform::ELogSeverity::Info); }

    TestSupport::CTempFolder Folder{"local-store"};
    TestSupport::CLogCapture Warnings{Platform::ELogSeverity::Warning};
};

TEST(CLocalStorePrices, APriceReadsAsAPhonesStoreWritesItInItsCurrency)
{
    // The currency decides the symbol, its side, the separators and the decimals: yen, won and
    // rupiah show none, and euros use a comma. The sum 0.1 + 0.2 is slightly more than 0.3 in
    // binary and must still read 0.30. The unknown code XYZ is written after the number.
    const std::vector<std::tuple<double, std::string, std::string>> cases = {
        {0.99, "USD", "$0.99"},       {1.09, "EUR", "1,09 €"},        {1.99, "GBP", "£1.99"},      {150, "JPY", "¥150"},
        {1400, "KRW", "₩1,400"},      {4.99, "BRL", "R$ 4,99"},       {16000, "IDR", "Rp 16.000"}, {3.99, "PLN", "3,99 zł"},
        {1234.5, "USD", "$1,234.50"}, {0.1 + 0.2, "CHF", "CHF 0.30"}, {7.99, "XYZ", "7.99 XYZ"},   {0, "USD", "$0.00"},
    };
    for (const auto& [amount, currency, text] : cases)
    {
        EXPECT_EQ(CLocalStore::FormatPrice(amount, currency), text) << currency;
    }
}

TEST_F(CLocalStoreTest, StartsAMomentAfterAskedWithEachProductPricedForTheRegion)
{
    struct SCase
    {
        std::string Region;
        std::string GoldPrice;
        std::string Currency;
    };
    // DE pays in euros. An empty region and ZZ, which the price table does not know, both end up
    // in dollars.
    for (const auto& c : std::vector<SCase>{{"DE", "1,09 €", "EUR"}, {"US", "$0.99", "USD"}, {"", "$0.99", "USD"}, {"ZZ", "$0.99", "USD"}})
    {
        // Each region gets its own folder, so no run reads the orders or the key of another.
        SRun run(Folder / c.Region, c.Region);
        run.Start();
        run.Frames();
        EXPECT_TRUE(run.Listener.Heard.empty()) << "answered at once";
        // Products can't be looked up before the start has finished, not even those given to
        // Initialize.
        EXPECT_EQ(run.Store.GetProduct(Gold), nullptr);
        run.Frames(40);
        ASSERT_EQ(run.Listener.Heard, std::vector<std::string>{"initialized"});
        const SStoreProduct* gold = run.Store.GetProduct(Gold);
        ASSERT_TRUE(gold) << c.Region;
        EXPECT_EQ(gold->LocalizedPriceString, c.GoldPrice);
        EXPECT_EQ(gold->IsoCurrencyCode, c.Currency);
        EXPECT_TRUE(gold->AvailableToPurchase);
        EXPECT_TRUE(gold->SubscriptionTerms.empty());
    }
    SRun run(Folder / "terms");
    run.StartAndWait();
    // P3D is an ISO 8601 period of three days. The terms are JSON text, hence the search for a
    // fragment.
    EXPECT_NE(run.Store.GetProduct(Trial)->SubscriptionTerms.find("\"FreeTrialPeriod\":\"P3D\""), std::string::npos);
    EXPECT_FALSE(run.Store.GetProduct(Unpriced)->AvailableToPurchase);
    EXPECT_EQ(run.Store.GetProduct("unknown"), nullptr);
}

TEST_F(CLocalStoreTest, TheFailureSwitchFailsTheStart)
{
    SRun run(Folder, "", true);
    run.StartAndWait();
    EXPECT_EQ(run.Listener.Heard, std::vector<std::string>{"initialize failed"});
    // A failed start leaves no products to look up, though Initialize was given the whole list.
    EXPECT_EQ(run.Store.GetProduct(Gold), nullptr);
}

TEST_F(CLocalStoreTest, PayWritesTheOrderFirstThenReportsItWithASignedReceipt)
{
    SRun run(Folder);
    run.StartAndWait();
    run.Buy(Gold, EPaymentSheetChoice::Pay);
    ASSERT_EQ(run.Sheet.Shown.size(), 1u);
    EXPECT_EQ(run.Sheet.Shown[0].Title, "Pack 1");
    EXPECT_EQ(run.Sheet.Shown[0].Price, "$0.99");
    // On disk before anyone hears of it.
    EXPECT_EQ(run.Listener.Delivered.size(), 0u);
    // Buy steps no frame after the answer, so the order was written while the answer was being
    // handled. If the game died now, the next start would still find a charged order to deliver.
    const auto stored = CLocalStore::ParseOrders(*Platform::ReadFile(Folder / CLocalStore::OrdersFileName));
    ASSERT_EQ(stored.Open.size(), 1u);
    EXPECT_EQ(stored.Open[0].State, SLocalStoreOrder::EState::Charged);
    run.Frames();
    ASSERT_EQ(run.Listener.Delivered.size(), 1u);
    const SStoreProduct& delivered = run.Listener.Delivered[0];
    auto receipt = ServerData::ParseStoreReceipt(delivered.PurchaseToken);
    ASSERT_TRUE(receipt);
    EXPECT_EQ(delivered.Receipt, delivered.PurchaseToken);
    // The delivered receipt must be the stored one, not a second receipt made for the report.
    EXPECT_EQ(*receipt, stored.Open[0].Receipt);
    EXPECT_EQ(receipt->ProductId, Gold);
    EXPECT_EQ(receipt->TransactionId, delivered.TransactionId);
    // The server reads the same key file.
    EXPECT_TRUE(CStoreKey::Load(Folder / CStoreKey::FileName).Verifies(*receipt));
    // Delivery does not close the order; it stays listed until the purchase is confirmed.
    EXPECT_EQ(run.Store.Orders().size(), 1u);
}

TEST_F(CLocalStoreTest, ASubscriptionsSheetChargesTheIntroductionItsListingGivesANewSubscriber)
{
    SRun run(Folder);
    run.StartAndWait();
    // Cancelling is enough, as only the request shown on the sheet matters here.
    run.Buy(Trial, EPaymentSheetChoice::Cancel);
    ASSERT_EQ(run.Sheet.Shown.size(), 1u);
    // The sheet shows what is charged today, which is nothing during the free trial; the listing
    // keeps the regular price, billed weekly (P1W).
    EXPECT_EQ(run.Sheet.Shown[0].Price, "$0.00");
    EXPECT_NE(run.Store.GetProduct(Trial)->LocalizedPriceString, "$0.00");
    EXPECT_NE(run.Store.GetProduct(Trial)->SubscriptionTerms.find("\"BillingPeriod\":\"P1W\""), std::string::npos);
}

TEST_F(CLocalStoreTest, CancelDeclineAndUnsellableProductsFailWithTheirReasons)
{
    SRun run(Folder);
    run.StartAndWait();
    run.Buy(Gold, EPaymentSheetChoice::Cancel);
    // The frame stepped inside this Buy brings the cancel of the first purchase. The decline needs
    // the Frames after it, which makes three lines with the start.
    run.Buy(Cash, EPaymentSheetChoice::Decline);
    run.Frames();
    run.Store.InitiatePurchase(Unpriced);
    run.Store.InitiatePurchase("unknown");
    EXPECT_EQ(run.Listener.Heard.size(), 3u) << "answers come in a later frame";
    run.Frames();
    // A cancel is reported as a failed purchase, a decline as a failed order. Products that can't
    // be sold fail without a sheet, so only two sheets are shown in all.
    const std::vector<std::string> expected{
        "initialized",
        "failed " + Gold + " " + std::to_string(static_cast<int>(EStoreFailureReason::UserCancelled)),
        "order failed " + Cash + " " + std::to_string(static_cast<int>(EStoreFailureReason::PaymentDeclined)),
        "failed " + Unpriced + " " + std::to_string(static_cast<int>(EStoreFailureReason::ProductUnavailable)),
        "failed unknown " + std::to_string(static_cast<int>(EStoreFailureReason::ProductUnavailable)),
    };
    EXPECT_EQ(run.Listener.Heard, expected);
    EXPECT_TRUE(run.Store.Orders().empty());
    EXPECT_EQ(run.Sheet.Shown.size(), 2u);
}

TEST_F(CLocalStoreTest, UnconfirmedOrdersComeAgainAtEveryStartOldestFirstUntilConfirmed)
{
    {
        SRun run(Folder);
        run.StartAndWait();
        // Cash is bought first although its id sorts after Gold's, so the expected order shows
        // that age counts and not the name.
        run.Buy(Cash, EPaymentSheetChoice::Pay);
        run.Frames();
        run.Buy(Gold, EPaymentSheetChoice::Pay);
        run.Frames();
    }
    std::string cashTransaction;
    // Two starts, because being delivered again must not count as a confirmation.
    for (int start = 0; start < 2; ++start)
    {
        SRun run(Folder);
        run.StartAndWait();
        ASSERT_EQ(run.Listener.Heard, (std::vector<std::string>{"initialized", "processed " + Cash, "processed " + Gold})) << start;
        cashTransaction = run.Listener.Delivered[0].TransactionId;
    }
    {
        SRun run(Folder);
        run.StartAndWait();
        EXPECT_EQ(run.Listener.Delivered[0].TransactionId, cashTransaction) << "the same order, not a new one";
        // The confirmation has to reach the order file, since the next run knows nothing but the
        // folder. Gold remains there.
        run.Store.ConfirmPendingPurchase(Cash);
    }
    SRun run(Folder);
    run.StartAndWait();
    EXPECT_EQ(run.Listener.Heard, (std::vector<std::string>{"initialized", "processed " + Gold}));
}

TEST_F(CLocalStoreTest, AProductWithAnOpenOrderIsRefusedAndAChargedOneDeliveredAgain)
{
    SRun run(Folder);
    run.StartAndWait();
    run.Buy(Gold, EPaymentSheetChoice::Pay);
    run.Frames();
    // The charged order is still unconfirmed. The request is refused and, in the same frame, the
    // order is delivered again under its old transaction id, so a game that missed the first
    // delivery gets another chance to grant it.
    run.Store.InitiatePurchase(Gold);
    run.Frames();
    EXPECT_EQ(run.Sheet.Shown.size(), 1u) << "no second sheet";
    const std::string refused = "failed " + Gold + " " + std::to_string(static_cast<int>(EStoreFailureReason::ExistingPurchasePending));
    ASSERT_EQ(run.Listener.Heard, (std::vector<std::string>{"initialized", "processed " + Gold, refused, "processed " + Gold}));
    EXPECT_EQ(run.Listener.Delivered[0].TransactionId, run.Listener.Delivered[1].TransactionId);

    // A second sheet while one is up is refused as well.
    run.Store.InitiatePurchase(Cash);
    run.Frames();
    // Cash's sheet has not been answered, so Trial is refused although it has no order of its own.
    run.Store.InitiatePurchase(Trial);
    run.Frames();
    EXPECT_EQ(run.Sheet.Shown.size(), 2u);
    EXPECT_EQ(run.Listener.Heard.back(),
              "failed " + Trial + " " + std::to_string(static_cast<int>(EStoreFailureReason::ExistingPurchasePending)));
}

TEST_F(CLocalStoreTest, ADeferralChargesNothingUntilTheNextStartApprovesIt)
{
    {
        SRun run(Folder);
        run.StartAndWait();
        run.Buy(Gold, EPaymentSheetChoice::Defer);
        run.Frames();
        EXPECT_EQ(run.Listener.Heard.back(), "deferred " + Gold);
        // A deferred order is kept in the file but not listed, as nothing has been charged for it
        // yet.
        EXPECT_TRUE(run.Store.Orders().empty());
        // Owned while it waits: a second purchase is refused, and nothing is delivered.
        run.Store.InitiatePurchase(Gold);
        run.Frames(2);
        EXPECT_TRUE(run.Listener.Delivered.empty());
        // Confirming an order that is still deferred must not drop it: the next start has to
        // approve and deliver it.
        run.Store.ConfirmPendingPurchase(Gold);
    }
    SRun run(Folder);
    run.StartAndWait();
    ASSERT_EQ(run.Listener.Heard, (std::vector<std::string>{"initialized", "processed " + Gold}));
    auto receipt = ServerData::ParseStoreReceipt(run.Listener.Delivered[0].PurchaseToken);
    ASSERT_TRUE(receipt);
    EXPECT_TRUE(CStoreKey::Load(Folder / CStoreKey::FileName).Verifies(*receipt));
}

TEST_F(CLocalStoreTest, ADamagedOrderFileReadsAsEmptyWithAWarning)
{
    // From an empty file to a bad number: no text, cut-off JSON, a wrong outer type, an order that
    // is no object, an order with fields missing, and a next number of 0. The parser throws on
    // each, while a store started on the same file begins with no orders.
    for (std::string_view damage :
         {"", "{", "[]", R"({"NextNumber": 1, "Orders": [5]})", R"({"NextNumber": 1, "Orders": [{"State": "Charged", "ProductId": "x"}]})",
          R"({"NextNumber": 0, "Orders": []})"})
    {
        Platform::WriteFile(Folder / CLocalStore::OrdersFileName, damage);
        EXPECT_THROW(CLocalStore::ParseOrders(damage), std::exception) << damage;
        SRun run(Folder);
        run.StartAndWait();
        EXPECT_EQ(run.Listener.Heard, std::vector<std::string>{"initialized"}) << damage;
    }
    // One warning for each of the six damaged files.
    EXPECT_EQ(Warnings.Lines().size(), 6u);
}

TEST_F(CLocalStoreTest, OrdersReadBackAsWritten)
{
    // Holds one order in each state, and a next number of 7 that follows the 5 and 6 in the
    // transaction ids, so a field lost in writing or reading shows in the comparison.
    SLocalStoreOrders orders{7,
                             {{{"LOCAL.5-ab", Gold, 1000, std::string(64, 'a')}, SLocalStoreOrder::EState::Charged},
                              {{"LOCAL.6-cd", Cash, 2000, std::string(64, 'b')}, SLocalStoreOrder::EState::Deferred}}};
    EXPECT_EQ(CLocalStore::ParseOrders(CLocalStore::WriteOrders(orders)), orders);
}

TEST_F(CLocalStoreTest, RestoreAnswersFalseInALaterFrame)
{
    SRun run(Folder);
    run.StartAndWait();
    EXPECT_FALSE(run.Store.CanRestore());
    std::optional<bool> restored;
    run.Store.RestorePurchases([&](bool result, std::string) { restored = result; });
    // Tests that the optional is still empty, not that it holds false; the answer itself is
    // compared after the frame.
    EXPECT_FALSE(restored);
    run.Frames();
    EXPECT_EQ(restored, false);
}

} // namespace LocalStoreTests
