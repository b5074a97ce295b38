/*
 * Follows a store purchase through CPurchaseValidator: it asks the bus for the purchase's record,
 * completes at once if the server has already handled it, and otherwise saves, uploads and waits
 * for a sync signal with the server's marked copy or for the time-out. The fixture stands at the
 * other ends: its handler answers with Record and Added, CFakeUpload counts the calls, and the two
 * callbacks write their results to Outcomes. Registrations run as tasks, so a test has to step the
 * scheduler before it looks at the outcome.
 */
#include "game/sync/PurchaseValidator.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/events/RootEventBus.h"
#include "data/values/SubscriptionValueEntity.h"
#include "data/values/store/InAppPrices.h"
#include "data/values/store/Subscriptions.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/PurchaseRequests.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/purchases/Purchase.h"

#include <gtest/gtest.h>

using namespace Morvik;

namespace
{

class CFakeUpload final : public IPurchaseUpload
{
public:
    void Save() override { ++Saves; }
    bool Upload() override
    {
        ++Uploads;
        // False stands for a server that can't be reached; the attempt is counted either way.
        return Connected;
    }
    bool SaveInProgress() const override { return false; }
    bool SaveFailed() const override { return false; }

    int Saves = 0;
    int Uploads = 0;
    bool Connected = true;
};

class CPurchaseValidatorTest : public ::testing::Test
{
protected:
    CPurchaseValidatorTest()
    {
        // The answer is read from the fixture when the request is handled, so a test sets Record,
        // Added and CutOff before it calls Validate().
        Bus.AddAsyncTaskHandler<CGetOrAddPurchaseRequest, CGetOrAddPurchaseResponse>(
            [this](const CGetOrAddPurchaseRequest& request, Platform::CCancellationToken) -> Platform::CTask<CGetOrAddPurchaseResponse>
            {
                // Kept before the cut-off, so even a request that is then cancelled is on record.
                Requests.push_back(request);
                if (CutOff)
                {
                    // As the handler's own wait ends when the game resets.
                    co_await Platform::NextFrame();
                    throw Platform::CTaskCancelled();
                }
                co_return CGetOrAddPurchaseResponse{Record, Added};
            });
        Bus.Subscribe<CPurchaseAddedSignal>([this](const CPurchaseAddedSignal&) { ++Announced; });
    }

    /// Starts a registration of an offer purchase; its answer is kept.
    void Validate(const std::string& purchaseId)
    {
        Tessaro::SStoreProduct product;
        product.ProductId = "com.morvik.gold_pack";
        // The outcomes are told apart by text: a completed registration gives "granted" or
        // "success" by its flag, a failure gives its reason and purchase id, such as
        // "InternalError p-1".
        Validator.Validate(
            "token-1", Tessaro::CPurchaseMetadata("offer-gold", purchaseId), product,
            [this](bool granted, const std::optional<Tessaro::CPurchaseMetadata>&) { Outcomes.push_back(granted ? "granted" : "success"); },
            [this](Tessaro::EPurchaseFailureReason reason, const std::optional<Tessaro::CPurchaseMetadata>& metaData)
            { Outcomes.push_back(Platform::EnumName(reason) + " " + (metaData ? metaData->PurchaseId : "")); });
    }

    // Every record carries token-1, the token Validate() sends, so the records differ only in
    // purchase id and in whether the server has marked them.
    static std::shared_ptr<CPurchase> MakeRecord(const std::string& purchaseId, bool validated)
    {
        SPurchaseRecord record;
        record.OfferId = "offer-gold";
        record.PurchaseId = purchaseId;
        record.PurchaseToken = "token-1";
        record.Validated = validated;
        return std::make_shared<CPurchase>(record);
    }

    void Frames(int count, float delta = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
        {
            Scheduler.Step(delta);
        }
    }

    // What the answers write to comes first, so it outlives the bus: a registration still waiting when the bus goes
    // is cancelled, and its failure is written here.
    std::shared_ptr<CPurchase> Record;
    bool Added = true;
    bool CutOff = false;
    std::vector<CGetOrAddPurchaseRequest> Requests;
    std::vector<std::string> Outcomes;
    int Announced = 0;
    Platform::CScheduler Scheduler;
    OrvaneEngine::CRootEventBus Bus;
    CFakeUpload Upload;
    ServerData::CSubscriptions Subscriptions;
    ServerData::CInAppPrices Prices;
    // Declared last, because it is built on the upload, the tables and the bus above, and so it is
    // also destroyed before them.
    CPurchaseValidator Validator{Upload, Subscriptions, Prices, Bus};
};

} // namespace

TEST_F(CPurchaseValidatorTest, ARecordTheServerHandledCompletesWithoutSaveOrUpload)
{
    Record = MakeRecord("p-1", true);
    Validate("p-1");
    Frames(2);
    EXPECT_EQ(Outcomes, std::vector<std::string>{"success"});
    // The server has nothing left to do for a marked record, so neither a save nor an upload may
    // be spent on it.
    EXPECT_EQ(Upload.Saves + Upload.Uploads, 0);
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].PurchaseToken, "token-1");

    // One whose grant was saved before the store heard of it is only to be confirmed.
    Outcomes.clear();
    // The same record, now also granted, must turn the callback's flag to true, which is how the
    // caller learns not to grant again.
    Record->MarkGranted();
    Validate("p-1");
    Frames(2);
    EXPECT_EQ(Outcomes, std::vector<std::string>{"granted"});
}

TEST_F(CPurchaseValidatorTest, WithoutTheServerTheRegistrationFailsAtOnce)
{
    Record = MakeRecord("p-1", false);
    Upload.Connected = false;
    Validate("p-1");
    // One frame is enough: a refused upload must not start the wait for the server's copy.
    Frames(1);
    EXPECT_EQ(Outcomes, std::vector<std::string>{"InternalError p-1"});
    // The record has still been saved, although the upload got nowhere.
    EXPECT_EQ(Upload.Saves, 1);
}

TEST_F(CPurchaseValidatorTest, TheWaitEndsOnlyWithTheServersMarkedCopyOfTheRecordsPurchase)
{
    // Found by its token: the record carries the purchase id of the first delivery, and the server's copy that one.
    Record = MakeRecord("p-first", false);
    Validate("p-second");
    Frames(2);
    // Two near misses: a marked copy of another purchase, then the right purchase without the
    // server's mark. Neither may end the wait.
    Bus.Send(CPurchasesSyncSignal(MakeRecord("p-other", true)));
    Bus.Send(CPurchasesSyncSignal(MakeRecord("p-first", false)));
    Frames(5);
    // Empty also means that the marked copy of p-other was not taken as a failure.
    EXPECT_TRUE(Outcomes.empty());
    Bus.Send(CPurchasesSyncSignal(MakeRecord("p-first", true)));
    Frames(2);
    EXPECT_EQ(Outcomes, std::vector<std::string>{"success"});
    EXPECT_EQ(Upload.Uploads, 1);
}

TEST_F(CPurchaseValidatorTest, NoServerCopyWithinTheTimeOutFailsOnce)
{
    Record = MakeRecord("p-1", false);
    Validate("p-1");
    // 59 times 60 frames of a sixtieth are 59 seconds, still within the time allowed. Two more
    // seconds make 61 and must bring the failure, so the limit lies between them.
    Frames(59 * 60);
    EXPECT_TRUE(Outcomes.empty());
    Frames(2 * 60);
    EXPECT_EQ(Outcomes, std::vector<std::string>{"InternalError p-1"});
    // A late copy changes nothing.
    Bus.Send(CPurchasesSyncSignal(MakeRecord("p-1", true)));
    Frames(2);
    // The wait was over with the time-out, so the late copy must not add a success after the
    // failure already reported.
    EXPECT_EQ(Outcomes.size(), 1u);
}

TEST_F(CPurchaseValidatorTest, ARecordKeptFromAnEarlierDeliveryGoesInTheNextUploadAgain)
{
    Record = MakeRecord("p-1", false);
    Validate("p-1");
    Frames(1);
    EXPECT_EQ(Announced, 0); // a new record was announced when it was made
    // False tells the validator that the record was there before. It then sends
    // CPurchaseAddedSignal itself, since nobody announced the record this time.
    Added = false;
    Validate("p-1");
    Frames(1);
    EXPECT_EQ(Announced, 1);
}

TEST_F(CPurchaseValidatorTest, ARegistrationCutOffByAResetEndsAsCancelledNotFailed)
{
    CutOff = true;
    // The handler waits one frame before it throws, so the cancellation arrives in a later frame
    // than the request.
    Validate("p-1");
    Frames(3);
    // The metadata given at the start must come back with the cancellation, and the reason must
    // differ from the InternalError of a real failure.
    EXPECT_EQ(Outcomes, std::vector<std::string>{"Cancelled p-1"});
}

// No metadata is passed in, so the offer has to be found from the product alone: product id to
// subscription, subscription to the player's offer.
TEST_F(CPurchaseValidatorTest, ASubscriptionRegistersUnderThePlayersOfferOfItWithANewPurchaseId)
{
    std::vector<ServerData::ESubscription> asked;
    std::shared_ptr<IOffer> offer;
    Bus.AddAsyncTaskHandler<CGetSubscriptionOfferRequest, CGetSubscriptionOfferResponse>(
        [&](const CGetSubscriptionOfferRequest& request, Platform::CCancellationToken) -> Platform::CTask<CGetSubscriptionOfferResponse>
        {
            // Answers with whatever the local offer holds at that moment, so the test switches
            // from no offer to one by assigning it between calls.
            asked.push_back(request.Subscription);
            co_return CGetSubscriptionOfferResponse{offer};
        });
    std::vector<std::optional<Tessaro::CPurchaseMetadata>> registered;
    const auto subscribe = [&]
    {
        Tessaro::SStoreProduct product;
        // The store id is looked up in the same tables the validator was given, so the product can
        // be traced back to the Premium subscription.
        product.ProductId = Prices.GetStoreId(
            Subscriptions.GetSubscriptionPrice(ServerData::ESubscription::Premium, ServerData::ESubscripionVariant::VariantA));
        Validator.Validate(
            "token-1", std::nullopt, product,
            [&](bool, const std::optional<Tessaro::CPurchaseMetadata>& metaData) { registered.push_back(metaData); },
            [this](Tessaro::EPurchaseFailureReason reason, const std::optional<Tessaro::CPurchaseMetadata>& metaData)
            { Outcomes.push_back(Platform::EnumName(reason) + (metaData ? " with metadata" : "")); });
        Frames(2);
    };

    // The player has no offer of that subscription: nothing is registered.
    subscribe();
    // The subscription was recognised and its offer asked for; only the missing offer ends the
    // registration, and the failure carries no metadata because there is no offer id to put in it.
    EXPECT_EQ(asked, std::vector{ServerData::ESubscription::Premium});
    EXPECT_EQ(Outcomes, std::vector<std::string>{"InternalError"});
    EXPECT_TRUE(Requests.empty());

    // Delivered again, it asks under a new purchase id, and the record its token finds, already handled by the
    // server, completes it at once under that record's ids.
    offer = std::make_shared<CDynamicOffer>(
        "premium-offer", std::make_shared<ServerData::CSubscriptionValueEntity>(ServerData::ESubscription::Premium), nullptr,
        IOffer::CRewards{}, "Premium", "", std::nullopt, 0, std::nullopt, std::nullopt, false, nullptr, nullptr, ETrayIcon::Subscription,
        EOfferPlacement::All, std::vector<ServerData::EOfferTag>{ServerData::EOfferTag::SubscriptionOffer}, std::nullopt);
    // This record has the ids offer-gold and p-first, unlike the offer made above, so the last
    // checks can tell whose ids are reported.
    Record = MakeRecord("p-first", true);
    subscribe();
    subscribe();
    ASSERT_EQ(Requests.size(), 2u);
    EXPECT_EQ(Requests[0].OfferId, "premium-offer");
    EXPECT_EQ(Requests[0].PurchaseId.size(), 36u);
    // The two deliveries share a token but not a purchase id: the id is made anew for each.
    EXPECT_NE(Requests[0].PurchaseId, Requests[1].PurchaseId);
    // Both callbacks get the found record's offer-gold and p-first, not premium-offer and the new
    // ids the requests were sent with.
    EXPECT_EQ(registered, (std::vector<std::optional<Tessaro::CPurchaseMetadata>>(2, Tessaro::CPurchaseMetadata("offer-gold", "p-first"))));
    EXPECT_EQ(Upload.Saves + Upload.Uploads, 0);
}
