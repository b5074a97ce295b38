/*
 * Signs receipts with the fixture's store key, runs them through the purchase check and compares
 * the verdicts with what the store has booked afterwards. The first three tests call the check
 * directly, and the last one sends purchases through the batch and whole-player requests and reads
 * the echoes. Each test connects first, so that there is an account to book on. Verdicts depend on
 * what was booked earlier in the same test, so the order of the calls is part of what is tested.
 */
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/store/InAppPrices.h"
#include "data/weapons/WeaponsConfig.h"
#include "server/shop/PurchaseCheck.h"
#include "server/shop/ShopFixture.h"
#include "support/LogCapture.h"

using namespace ServerData;
using LocalServer::EPurchaseVerdict;

namespace ShopTests
{
namespace
{

// The name must be one the catalogue has, because the search result is dereferenced without a
// comparison with the end.
const LocalServer::SCatalogueEntry& EntryNamed(std::string_view analyticsId)
{
    const auto& entries = LocalServer::ShopCatalogue();
    return *std::ranges::find(entries, analyticsId, &LocalServer::SCatalogueEntry::AnalyticsId);
}

// Taking the product id from the price table keeps the receipts matched to an entry when its price
// changes. The string is returned by value, so it outlives the temporary table.
std::string ProductOf(EInAppPrice price)
{
    return CInAppPrices().GetStoreId(price);
}

} // namespace

class PurchaseLedgerTest : public CShopFixture
{
protected:
    /// A receipt the store signs for an order of the product.
    std::string Receipt(const std::string& transaction, const std::string& product, std::int64_t timeInMs = Noon) const
    {
        // The signature is computed while its own field is still empty and filled in afterwards. A
        // field changed after that no longer fits the signature, which the tampered case relies
        // on.
        SStoreReceipt receipt{transaction, product, timeInMs, ""};
        receipt.Signature = _storeKey.Sign(receipt);
        return StoreReceiptText(receipt);
    }
    // Only the offer, the purchase id and the token vary. The purchase time stays at Noon even
    // when the receipt inside the token carries another time.
    static CPurchaseDto Purchase(std::string_view offer, const std::string& purchaseId, const std::string& token)
    {
        return CPurchaseDto(EInAppPrice::None, "pack", token, std::nullopt, Noon, std::string(offer), purchaseId, EStoreId::Android);
    }
    // Reads the account and the clock at the moment of the call, so a later Connect from another
    // device makes the same arguments count for that account.
    EPurchaseVerdict Check(std::string_view offer, const std::string& purchaseId, const std::string& token)
    {
        return _check.Check(_accountId, Purchase(offer, purchaseId, token), _now);
    }

    // Built on the fixture's own store and key: what it books can be read back through _store, and
    // receipts signed by Receipt verify.
    LocalServer::CPurchaseCheck _check{_store, _storeKey};
};

TEST_F(PurchaseLedgerTest, AReceiptIsTakenOnceForItsOwnOfferAndProductWhileBuysAreLeft)
{
    Connect();
    const auto& gold = EntryNamed("GoldPackSmall");
    const auto& noAds = EntryNamed("NoAdsPack");
    const auto& premium = EntryNamed("PremiumSubscription");
    const auto& card = EntryNamed("PremiumCard");
    // Step 1 of the chain is sold for money and step 0 is free, so only the first of them can be
    // bought with a receipt.
    const auto& step = *LocalServer::TreasureChain().at(1);
    const auto& freeStep = *LocalServer::TreasureChain().at(0);
    const std::string goldProduct = ProductOf(gold.Price);

    // Signed for the gold pack's product and then switched to another one. The row expects Forged
    // although the product is wrong too, so the signature has to be judged before the product.
    SStoreReceipt tampered{"t-tamper", goldProduct, Noon, ""};
    tampered.Signature = _storeKey.Sign(tampered);
    tampered.ProductId = ProductOf(EInAppPrice::Usd200);
    // Every field is right for the gold pack and only the signing key differs, which leaves the
    // key as the sole reason for a refusal.
    SStoreReceipt otherKey{"t-other-key", goldProduct, Noon, ""};
    otherKey.Signature = CStoreKey::MakeRandom().Sign(otherKey);

    // The offer is a view of a catalogue guid or a literal, which both outlive the table. The id
    // and the token are built for the row, so the row owns them.
    struct SCase
    {
        const char* What;
        std::string_view Offer;
        std::string PurchaseId;
        std::string Token;
        EPurchaseVerdict Verdict;
    };
    // The rows share one store and must run in this order. For the gold pack, p-1 is booked, its
    // repeat adds nothing, p-2 fails because t-1 is spent, and p-3 is booked, which makes two. The
    // first no-ads purchase sent again is Repeated and not UsedUp, so a known purchase is
    // recognised before the buy limit is applied.
    const SCase cases[] = {
        {"a pack", gold.Guid, "p-1", Receipt("t-1", goldProduct), EPurchaseVerdict::Accepted},
        {"the same upload again", gold.Guid, "p-1", Receipt("t-1", goldProduct), EPurchaseVerdict::Repeated},
        {"its receipt under another purchase", gold.Guid, "p-2", Receipt("t-1", goldProduct), EPurchaseVerdict::ReceiptTaken},
        {"a pack bought again", gold.Guid, "p-3", Receipt("t-3", goldProduct), EPurchaseVerdict::Accepted},
        {"a receipt changed after signing", gold.Guid, "p-4", StoreReceiptText(tampered), EPurchaseVerdict::Forged},
        {"a receipt of another key", gold.Guid, "p-5", StoreReceiptText(otherKey), EPurchaseVerdict::Forged},
        {"a token that is no receipt", gold.Guid, "p-6", "p-6-token", EPurchaseVerdict::Malformed},
        {"no purchase id", gold.Guid, "", Receipt("t-7", goldProduct), EPurchaseVerdict::Malformed},
        {"another product", gold.Guid, "p-8", Receipt("t-8", ProductOf(EInAppPrice::Usd20)), EPurchaseVerdict::WrongProduct},
        {"an unknown product", gold.Guid, "p-9", Receipt("t-9", "telvar.nothing"), EPurchaseVerdict::WrongProduct},
        {"an unknown offer", "no-such-offer", "p-10", Receipt("t-10", goldProduct), EPurchaseVerdict::UnknownOffer},
        {"the subscription card", card.Guid, "p-11", Receipt("t-11", goldProduct), EPurchaseVerdict::UnknownOffer},
        {"a free step", freeStep.Guid, "p-12", Receipt("t-12", goldProduct), EPurchaseVerdict::UnknownOffer},
        {"the one no-ads pack", noAds.Guid, "p-13", Receipt("t-13", ProductOf(noAds.Price)), EPurchaseVerdict::Accepted},
        {"a second no-ads pack", noAds.Guid, "p-14", Receipt("t-14", ProductOf(noAds.Price)), EPurchaseVerdict::UsedUp},
        {"the first no-ads pack again", noAds.Guid, "p-13", Receipt("t-13", ProductOf(noAds.Price)), EPurchaseVerdict::Repeated},
        {"the subscription", premium.Guid, "p-15", Receipt("t-15", "qvn.premiumsubscription_trial"), EPurchaseVerdict::Accepted},
        {"the subscription as a pack", premium.Guid, "p-16", Receipt("t-16", goldProduct), EPurchaseVerdict::WrongProduct},
        {"today's paid step", step.Guid, "p-17", Receipt("t-17", ProductOf(step.Price)), EPurchaseVerdict::Accepted},
        {"today's paid step twice", step.Guid, "p-18", Receipt("t-18", ProductOf(step.Price)), EPurchaseVerdict::UsedUp},
        {"tomorrow's paid step", step.Guid, "p-19", Receipt("t-19", ProductOf(step.Price), Noon + DayInMs), EPurchaseVerdict::Accepted},
    };
    for (const auto& test : cases)
    {
        EXPECT_EQ(Check(test.Offer, test.PurchaseId, test.Token), test.Verdict) << test.What;
    }
    // The whole map is compared, so a refused row must leave no entry: the card and the free step
    // are absent. The six accepted rows give 2 + 1 + 1 + 2.
    EXPECT_EQ(_store.PurchaseCounts(_accountId),
              (std::map<std::string, int>{
                  {std::string(gold.Guid), 2}, {std::string(noAds.Guid), 1}, {std::string(premium.Guid), 1}, {std::string(step.Guid), 2}}));
    // The paid step is booked for the day it was paid on.
    EXPECT_TRUE(_store.TreasureStepsBought(_accountId, Noon / DayInMs).contains(std::string(step.Guid)));
    // The clock has not moved; only the receipt of p-19 is a day later. The booking day therefore
    // comes from the receipt, and the daily limit of one starts afresh for it.
    EXPECT_TRUE(_store.TreasureStepsBought(_accountId, Noon / DayInMs + 1).contains(std::string(step.Guid)));

    // Another account cannot take this one's receipt.
    _uid.clear();
    Connect("device-2");
    // The same offer, purchase id and receipt were Repeated for the first account. A repeat needs
    // the same account as well.
    EXPECT_EQ(Check(gold.Guid, "p-1", Receipt("t-1", goldProduct)), EPurchaseVerdict::ReceiptTaken);
}

TEST_F(PurchaseLedgerTest, TheSubscriptionGivesTheSubscribersStandingAndIsSoldOnce)
{
    const auto& premium = EntryNamed("PremiumSubscription");
    const auto before = Connect();
    // The iterator and the rewards reference point into this answer, so it has to stay alive until
    // the last check on them.
    const auto offer = std::ranges::find(*before.Offers(), premium.Guid, [](const auto& record) { return record->Guid(); });
    ASSERT_NE(offer, before.Offers()->end());
    const auto& rewards = *(*offer)->Rewards();
    const ServerData::CWeaponsConfig weapons;
    const auto holds = [&rewards](auto&& test) { return std::ranges::any_of(rewards, test); };
    // The standing the game reads the subscription's bonuses from, beside the gold; no rifle, which the armory would
    // stop selling while the offer holds it.
    EXPECT_TRUE(
        holds([](const auto& reward)
              { return dynamic_cast<const CTagValueEntityDto*>(reward.get()) && reward->Id() == EValueEntity::PremiumSubscription; }));
    // A reward counts as a rifle when the weapons config knows its id.
    EXPECT_FALSE(holds([&weapons](const auto& reward) { return weapons.TryGetWeaponConfig(reward->Id()) != nullptr; }));
    EXPECT_TRUE(holds([](const auto& reward) { return dynamic_cast<const CConsumableValueEntityDto*>(reward.get()); }));
    EXPECT_EQ((*offer)->RemainingBuyCount(), 1);

    // The two receipts name different products of the one offer and have their own transaction and
    // purchase ids. The second is still UsedUp, so the limit is counted by offer and not by
    // product.
    EXPECT_EQ(Check(premium.Guid, "p-1", Receipt("t-1", "qvn.premiumsubscription_launchcheaper")), EPurchaseVerdict::Accepted);
    // A subscriber is not sold it again, under any of its price variants.
    EXPECT_EQ(Check(premium.Guid, "p-2", Receipt("t-2", "qvn.premiumsubscription_default")), EPurchaseVerdict::UsedUp);
    // The answer served after the purchase must still list the offer, with its one buy gone.
    const auto after = DailyReset();
    const auto kept = std::ranges::find(*after.Offers(), premium.Guid, [](const auto& record) { return record->Guid(); });
    ASSERT_NE(kept, after.Offers()->end());
    EXPECT_EQ((*kept)->RemainingBuyCount(), 0);
}

TEST_F(PurchaseLedgerTest, WithoutTheStoreKeyNoReceiptVerifies)
{
    Connect();
    // The receipt is properly signed and names the right product, so the missing key alone makes
    // it fail. The verdict is Forged, not Malformed.
    LocalServer::CPurchaseCheck keyless(_store, std::nullopt);
    const auto& gold = EntryNamed("GoldPackSmall");
    EXPECT_EQ(keyless.Check(_accountId, Purchase(gold.Guid, "p-1", Receipt("t-1", ProductOf(gold.Price))), _now), EPurchaseVerdict::Forged);
}

TEST_F(PurchaseLedgerTest, UploadsEchoEveryAcceptedPurchaseAndKeepNoRefusedOne)
{
    Connect();
    // This player carries no purchases, so any that turn up later come from the uploads below.
    CUserUpdateRequest first(_token, 0, CAuthDataRequestDto(_uid, "device-1"), std::nullopt, ReadWireText<CUserDto>(R"({"UserInfo":{}})"));
    ASSERT_NE(Answer<CUserUpdateResponse>(first), nullptr);

    const auto& gold = EntryNamed("GoldPackMedium");
    const std::string product = ProductOf(gold.Price);
    // A well-formed receipt for the right product whose signature is only filler, so it gets past
    // parsing and fails on the signature.
    const std::string forged =
        R"({"TransactionId":"t-9","ProductId":")" + product + R"(","PurchaseTimeInMs":1,"Signature":")" + std::string(64, 'a') + "\"}";
    // Starts before the uploads and takes every severity, so the log checks at the end cover all
    // three of them.
    TestSupport::CLogCapture log(TestSupport::CLogCapture::EverySeverity);
    CModifiedDataBatchRequest batch;
    batch.CommunicationToken = _token;
    batch.Purchases = std::vector<CPurchaseDto>{Purchase(gold.Guid, "p-1", Receipt("t-1", product)), Purchase(gold.Guid, "p-9", forged)};
    auto answer = Answer<CModifiedDataBatchResponse>(batch);
    ASSERT_TRUE(answer && answer->ModifiedData && answer->ModifiedData->Purchases());
    // The forged purchase is left out of the echo without failing the request or the purchase
    // beside it.
    ASSERT_EQ(answer->ModifiedData->Purchases()->size(), 1u);
    EXPECT_EQ((*answer->ModifiedData->Purchases())[0].PurchaseId(), "p-1");

    // Sent again with one more: both accepted ones come back, the first counted once.
    batch.Purchases->push_back(Purchase(gold.Guid, "p-2", Receipt("t-2", product)));
    answer = Answer<CModifiedDataBatchResponse>(batch);
    ASSERT_TRUE(answer && answer->ModifiedData && answer->ModifiedData->Purchases());
    std::vector<std::string> echoed;
    for (const auto& purchase : *answer->ModifiedData->Purchases())
    {
        echoed.push_back(purchase.PurchaseId());
    }
    // The comparison is ordered: the batch now holds p-1, p-9 and p-2, and the accepted ones come
    // back in the order they were sent.
    EXPECT_EQ(echoed, (std::vector<std::string>{"p-1", "p-2"}));
    EXPECT_EQ(_store.PurchaseCounts(_accountId).at(std::string(gold.Guid)), 2);
    for (const auto& item : _store.BatchItems(_accountId))
    {
        EXPECT_EQ(item.Json.find("p-9"), std::string::npos) << "a refused purchase was kept";
    }

    // The whole player brings the same three: the accepted ones are echoed, the forged one is not kept.
    CUserUpdateRequest whole(_token, 0, CAuthDataRequestDto(_uid, "device-1"), std::nullopt,
                             ReadWireText<CUserDto>(R"({"UserInfo":{},"Purchases":{"UserPurchases":[)" +
                                                    WriteWireText((*batch.Purchases)[0]) + "," + WriteWireText((*batch.Purchases)[1]) +
                                                    "," + WriteWireText((*batch.Purchases)[2]) + "]}}"));
    auto updated = Answer<CUserUpdateResponse>(whole);
    ASSERT_TRUE(updated && updated->ModifiedData && updated->ModifiedData->Purchases());
    EXPECT_EQ(updated->ModifiedData->Purchases()->size(), 2u);
    const std::string stored = *_store.User(_accountId);
    EXPECT_NE(stored.find("p-2"), std::string::npos);
    EXPECT_EQ(stored.find("p-9"), std::string::npos);
    // By now p-1 has been sent three times and p-2 twice, yet each is counted once.
    EXPECT_EQ(_store.PurchaseCounts(_accountId).at(std::string(gold.Guid)), 2);

    // No receipt reaches the log, refused or not.
    EXPECT_FALSE(log.Contains("Signature"));
    EXPECT_FALSE(log.Contains("t-9"));
    // The refusal is logged by its purchase id. Finding it also proves that the capture worked, so
    // the two checks above cannot pass merely on an empty log.
    EXPECT_TRUE(log.Contains("p-9"));
}

} // namespace ShopTests
