/*
 * Checks the JSON text of purchase, ad impression and cross-promotion records, and the claim rules
 * that some of them answer. Texts go through ExpectWire where reading and writing mirror each
 * other, and through WriteWireText alone where reading fills something in. The claim rules are
 * tried on several states that differ in the flags, rewards or lists the answer depends on.
 */
#include "data/records/crosspromo/CrossPromoLinkPayloadDto.h"
#include "data/records/crosspromo/CrossPromoParticipantStateDto.h"
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"
#include "data/records/purchases/AdImpressionsDto.h"
#include "data/records/purchases/PurchasesDto.h"
#include "RecordTestSupport.h"

using namespace ServerData;
using namespace ServerData::RecordTests;

namespace
{

TEST(CPurchaseRecordTest, PurchaseListIsEmptyRatherThanNullUnlessBuiltNull)
{
    // The record starts with an empty list and a text without the member leaves it there, so
    // callers can walk the purchases without a null check.
    auto read = ReadWireText<CPurchasesDto>("{}");
    ASSERT_TRUE(read.UserPurchases().has_value());
    EXPECT_TRUE(read.Purchases().empty());
    EXPECT_FALSE(read.Purchases().IsNull());
    // A missing offer is a null pointer, unlike the missing list.
    EXPECT_EQ(read.FreeOfferData(), nullptr);
    // Only written, not read back: reading this text would restore the empty list, and a second
    // write would then add UserPurchases.
    EXPECT_EQ(WriteWireText(CPurchasesDto(std::nullopt, CFreeOfferDto(5, true, false), CAdTrayOfferDto(6, true))),
              R"({"FreeOffer":{"LastClaimTime":5,"ClaimedFree":true},"AdTrayOffer":{"LastClaimTime":6,"ClaimedVideo":true}})");
    EXPECT_EQ(WriteWireText(CPurchasesDto()), R"({"UserPurchases":[]})");
}

TEST(CPurchaseRecordTest, APurchaseInTheEditorStore)
{
    // Token, offer id and purchase id are all plain strings, so swapped arguments would still
    // compile; the text below shows which is which.
    CPurchaseDto purchase(static_cast<EInAppPrice>(4), "bundle", "test", std::vector<EOfferTag>{EOfferTag::NoAdsPack}, 1'700'000'000'000,
                          "d-1", "GPA.1", EStoreId::Editor);
    ExpectWire(purchase, R"({"InAppPrice":4,"AnalyticsId":"bundle","PurchaseToken":"test","Tags":[5],"PurchaseTimeInMs":1700000000000,)"
                         R"("OfferId":"d-1","PurchaseId":"GPA.1","StoreId":1})");
}

TEST(CPurchaseRecordTest, AdImpressions)
{
    // An impression without revenue becomes {} but keeps its place, so the list length remains the
    // number of impressions.
    ExpectWire(Ads::CAdImpressionsDto(std::vector<Ads::CAdImpressionDto>{Ads::CAdImpressionDto(0.0), Ads::CAdImpressionDto(0.0125)}),
               R"({"Impressions":[{},{"Revenue":0.0125}]})");
}

TEST(CCrossPromoRecordTest, ParticipantBonusNeedsEnlistmentAndAReward)
{
    std::shared_ptr<IValueEntityDto> reward = std::make_shared<CConsumableValueEntityDto>(EValueEntity::HardCurrency, 20);
    // The last flag is the enlistment. The seventh argument, false here, blocks the bonus when it
    // is true, as the later checks show.
    CCrossPromoParticipantStateDto notEnlisted(reward, "", "", "other-game", "", std::nullopt, false, 0, 0, false);
    ExpectWire(notEnlisted, "{\"EnlistmentReward\":{" + TypeOf("CConsumableValueEntityDto") +
                                ",\"Id\":1000,\"Count\":20},\"SourceGameId\":\"other-game\"}");
    auto read = ReadWireText<CCrossPromoParticipantStateDto>(WriteWireText(notEnlisted));
    EXPECT_FALSE(read.IsEnlisted());
    EXPECT_FALSE(read.CanClaimEnlistmentBonus());
    // Reward present, enlisted and the blocking flag off: the one combination here that allows a
    // claim. The next two checks each change one of these.
    EXPECT_TRUE(CCrossPromoParticipantStateDto(reward, "", "", "g", "", std::nullopt, false, 0, 0, true).CanClaimEnlistmentBonus());
    EXPECT_FALSE(CCrossPromoParticipantStateDto(reward, "", "", "g", "", std::nullopt, true, 0, 0, true).CanClaimEnlistmentBonus());
    EXPECT_FALSE(CCrossPromoParticipantStateDto(nullptr, "", "", "g", "", std::nullopt, false, 0, 0, true).CanClaimEnlistmentBonus());
}

TEST(CCrossPromoRecordTest, PromoterContractsAndClaims)
{
    auto state = ReadWireText<CCrossPromoPromoterStateDto>(
        R"({"Progress":{"Contracts":[{"ContractId":"c1","IsCompleted":true,"Current":3,"Target":3},{"ContractId":"c2","Current":1,"Target":3}]},)"
        R"("PromotedGameId":"other","IsPromoting":true})");
    const auto& contracts = state.Progress()->Contracts().value();
    // The first contract has no reward, and it can still be claimed below, so the rule does not
    // ask for one.
    EXPECT_EQ(contracts[0].Reward(), nullptr);
    EXPECT_FALSE(state.IsContractClaimed("c1"));
    EXPECT_TRUE(state.CanClaimReward(contracts[0]));
    // This contract stands at 1 of 3 and has no completion flag.
    EXPECT_FALSE(state.CanClaimReward(contracts[1]));

    // This state lists c1 as claimed, and the same finished contract that the first state allowed
    // is refused.
    auto claimed = ReadWireText<CCrossPromoPromoterStateDto>(R"({"ClaimedContractIds":["c1"]})");
    EXPECT_FALSE(claimed.CanClaimReward(contracts[0]));
    ExpectWire(CCrossPromoLinkPayloadDto("src", "camp", "g-1", "h"),
               R"({"SourceGameId":"src","CampaignId":"camp","Guid":"g-1","Hash":"h"})");
}

} // namespace
