/*
 * Defines the hit pair that carries a partial update of the player: the request takes one slot per
 * kind of data, and the response may bring back modified data and cross-promotion states. Nearly
 * every slot in the request can be null, so a sender fills only those it has something for. A
 * constructor moves its arguments into public members, and the field list at the end of each class
 * names those members for the wire code. The response also implements two interfaces, so its
 * contents can be read without naming the concrete class.
 */
#pragma once

#include "data/campaign/CampaignIds.h"
#include "data/net/hits/BaseHit.h"
#include "data/records/features/ChestRoomDto.h"
#include "data/records/features/ContractsDto.h"
#include "data/records/features/DailyRewardsDto.h"
#include "data/records/features/DioramaDto.h"
#include "data/records/features/GlobalVariablesDto.h"
#include "data/records/features/LeagueUserDto.h"
#include "data/records/features/SideJobDto.h"
#include "data/records/liveevents/LiveEventDataDto.h"
#include "data/records/playmodes/CampaignChapterDto.h"
#include "data/records/playmodes/MissionDto.h"
#include "data/records/playmodes/MissionRewardDto.h"
#include "data/records/playmodes/PlayStylesDto.h"
#include "data/records/purchases/AdImpressionsDto.h"
#include "data/records/purchases/FreeOfferDto.h"
#include "data/records/purchases/PurchaseDto.h"
#include "data/records/user/ModifiedUserDataDto.h"
#include "data/records/user/ProgressDto.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/weapons/PerksDto.h"
#include "data/records/weapons/WeaponsDto.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ServerData
{

// Sending what changed since the last batch.

/// The changes of the player since the last batch; every value is absolute, so a batch sent twice does no harm.
class CModifiedDataBatchRequest final : public CCommTokenBasedRequest
{
public:
    // Sets only the hit id. The arrays and optionals stay null and ActiveEventInstanceId stays
    // empty.
    CModifiedDataBatchRequest() : CCommTokenBasedRequest(EHit::ModifiedDataBatchRequest) {}
    // Arguments come by value and are moved into the members, so a caller that passes temporaries
    // or moved values avoids deep copies. No argument carries a token, unlike in
    // CUserUpdateRequest. The order matters most for perks and shopPerks: they share one type, so
    // swapping them still compiles and sends each set under the other's field.
    CModifiedDataBatchRequest(CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> entities, std::optional<CWeaponsDto> weapons,
                              CNullableArray<CMissionWithChapterDto> campaignMissions,
                              CNullableArray<CCampaignChapterCoreDto> campaignChapters,
                              CNullableArray<EMissionLocationId> campaignChosenLocations,
                              CNullableArray<CCompletedTutorialDto> completedTutorials, CNullableArray<CPurchaseDto> purchases,
                              CNullableArray<CGlobalVariableDto> globalVariables, std::optional<CMissionRewardDto> unclaimedReward,
                              std::optional<CContractsDto> contracts, std::optional<CChestRoomDto> chestRoom,
                              std::optional<CSideJobDto> sideJob, std::optional<CDioramaDto> diorama,
                              std::optional<CFreeOfferDto> freeOffer, std::optional<CDailyRewardsDto> dailyRewards,
                              std::optional<CLeagueUserDto> leagueUser, CNullableArray<CLiveEventDataDto> liveEvents,
                              std::string activeEventInstanceId, std::optional<Ads::CAdImpressionsDto> adImpressions,
                              std::optional<CPerksDto> perks, std::optional<CPerksDto> shopPerks, std::optional<CPlayStylesDto> playStyles,
                              CNullableArray<std::string> claimedEnlistmentBonusSourceGameIds)
        : CCommTokenBasedRequest(EHit::ModifiedDataBatchRequest),
          Entities(std::move(entities)),
          Weapons(std::move(weapons)),
          CampaignMissions(std::move(campaignMissions)),
          CampaignChapters(std::move(campaignChapters)),
          CampaignChosenLocations(std::move(campaignChosenLocations)),
          CompletedTutorials(std::move(completedTutorials)),
          Purchases(std::move(purchases)),
          GlobalVariables(std::move(globalVariables)),
          UnclaimedReward(std::move(unclaimedReward)),
          Contracts(std::move(contracts)),
          ChestRoom(std::move(chestRoom)),
          SideJob(std::move(sideJob)),
          Diorama(std::move(diorama)),
          FreeOffer(std::move(freeOffer)),
          DailyRewards(std::move(dailyRewards)),
          LeagueUser(std::move(leagueUser)),
          LiveEvents(std::move(liveEvents)),
          ActiveEventInstanceId(std::move(activeEventInstanceId)),
          AdImpressions(std::move(adImpressions)),
          Perks(std::move(perks)),
          ShopPerks(std::move(shopPerks)),
          PlayStyles(std::move(playStyles)),
          ClaimedEnlistmentBonusSourceGameIds(std::move(claimedEnlistmentBonusSourceGameIds))
    {
    }

    // Held through pointers because the elements are used through an interface and may differ in
    // concrete type. Copying the request copies the pointers, so both copies share the same
    // entities.
    CNullableArray<std::shared_ptr<IOwnedValueEntityDto>> Entities;
    // An unset optional differs from a set one holding default values: the first has no record at
    // all, the second has a record whose contents happen to be default. The same holds for the
    // other optionals below.
    std::optional<CWeaponsDto> Weapons;
    CNullableArray<CMissionWithChapterDto> CampaignMissions;
    CNullableArray<CCampaignChapterCoreDto> CampaignChapters;
    CNullableArray<EMissionLocationId> CampaignChosenLocations;
    CNullableArray<CCompletedTutorialDto> CompletedTutorials;
    CNullableArray<CPurchaseDto> Purchases;
    CNullableArray<CGlobalVariableDto> GlobalVariables;
    std::optional<CMissionRewardDto> UnclaimedReward;
    std::optional<CContractsDto> Contracts;
    std::optional<CChestRoomDto> ChestRoom;
    std::optional<CSideJobDto> SideJob;
    std::optional<CDioramaDto> Diorama;
    std::optional<CFreeOfferDto> FreeOffer;
    std::optional<CDailyRewardsDto> DailyRewards;
    std::optional<CLeagueUserDto> LeagueUser;
    CNullableArray<CLiveEventDataDto> LiveEvents;
    // A plain string among nullable neighbours: it has no null state, so a request built without
    // an event id simply holds the empty string.
    std::string ActiveEventInstanceId;
    std::optional<Ads::CAdImpressionsDto> AdImpressions;
    // Same type as ShopPerks; only the member name keeps the two sets apart.
    std::optional<CPerksDto> Perks;
    std::optional<CPerksDto> ShopPerks;
    std::optional<CPlayStylesDto> PlayStyles;
    CNullableArray<std::string> ClaimedEnlistmentBonusSourceGameIds;

    // Names the base class and then the members declared above. A new member has to be added here
    // as well as to the constructor, since a member left out of the list is not handed to the wire
    // code.
    WIRE_FIELDS_EXTEND(CModifiedDataBatchRequest, CCommTokenBasedRequest, Entities, Weapons, CampaignMissions, CampaignChapters,
                       CampaignChosenLocations, CompletedTutorials, Purchases, GlobalVariables, UnclaimedReward, Contracts, ChestRoom,
                       SideJob, Diorama, FreeOffer, DailyRewards, LeagueUser, LiveEvents, ActiveEventInstanceId, AdImpressions, Perks,
                       ShopPerks, PlayStyles, ClaimedEnlistmentBonusSourceGameIds)
};

// The reply to a batch. Code that handles modified data or participant states can work through the
// two interfaces, and so treat this reply and CUserUpdateResponse alike.
class CModifiedDataBatchResponse final : public CResponseHit, public IIHaveModifiedData, public IIHaveCrossPromoParticipantState
{
public:
    // Leaves ModifiedData unset, so GetModifiedData answers null until the member is filled.
    CModifiedDataBatchResponse() : CResponseHit(EHit::ModifiedDataBatchResponse) {}
    // Explicit, so an optional record does not turn into a reply by accident. The participant
    // states are not an argument and stay null in a reply built this way.
    explicit CModifiedDataBatchResponse(std::optional<CModifiedUserDataDto> modifiedData)
        : CResponseHit(EHit::ModifiedDataBatchResponse), ModifiedData(std::move(modifiedData))
    {
    }
    // Turns the optional into a pointer: null when nothing was modified, otherwise the address of
    // the record inside this reply. The reply keeps ownership, so the pointer must not outlive it
    // or be kept across a change to ModifiedData.
    const CModifiedUserDataDto* GetModifiedData() const override { return ModifiedData ? &*ModifiedData : nullptr; }
    /// Filled only by the wire reader.
    const CNullableArray<CCrossPromoParticipantStateDto>& CrossPromoParticipantStates() const override
    {
        // Returns a reference to the member, not a copy, so it is valid only while this reply
        // lives.
        return _crossPromoParticipantStates;
    }

    std::optional<CModifiedUserDataDto> ModifiedData;

private:
    // Has no setter and no constructor argument; the field list below is what gives the wire code
    // access to it.
    CNullableArray<CCrossPromoParticipantStateDto> _crossPromoParticipantStates;

    // The private array is listed beside the public member, so both are part of the wire form.
    WIRE_FIELDS_EXTEND(CModifiedDataBatchResponse, CResponseHit, ModifiedData, _crossPromoParticipantStates)
};

} // namespace ServerData
