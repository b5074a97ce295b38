#pragma once

#include "data/records/values/ValueEntityDto.h"

#include <memory>
#include <string>

namespace ServerData
{

/// This game's enlistment in a promotion that another game started, keyed by the source game's id.
class CCrossPromoParticipantStateDto final
{
public:
    CCrossPromoParticipantStateDto() = default;
    CCrossPromoParticipantStateDto(std::shared_ptr<IValueEntityDto> enlistmentReward, std::string activeContractId,
                                   std::string participantGuid, std::string sourceGameId, std::string campaignId,
                                   CNullableArray<std::string> completedContractIds, bool isEnlistmentBonusGranted,
                                   int activeContractProgress, int activeContractTarget, bool isEnlisted)
        : _enlistmentReward(std::move(enlistmentReward)),
          _activeContractId(std::move(activeContractId)),
          _participantGuid(std::move(participantGuid)),
          _sourceGameId(std::move(sourceGameId)),
          _campaignId(std::move(campaignId)),
          _completedContractIds(std::move(completedContractIds)),
          _isEnlistmentBonusGranted(isEnlistmentBonusGranted),
          _activeContractProgress(activeContractProgress),
          _activeContractTarget(activeContractTarget),
          _isEnlisted(isEnlisted)
    {
    }

    /// The bonus for enlisting; null when there is none.
    const std::shared_ptr<IValueEntityDto>& EnlistmentReward() const { return _enlistmentReward; }
    const std::string& ActiveContractId() const { return _activeContractId; }
    const std::string& ParticipantGuid() const { return _participantGuid; }
    const std::string& SourceGameId() const { return _sourceGameId; }
    const std::string& CampaignId() const { return _campaignId; }
    const CNullableArray<std::string>& CompletedContractIds() const { return _completedContractIds; }
    bool IsEnlistmentBonusGranted() const { return _isEnlistmentBonusGranted; }
    int ActiveContractProgress() const { return _activeContractProgress; }
    int ActiveContractTarget() const { return _activeContractTarget; }
    bool IsEnlisted() const { return _isEnlisted; }

    /// What the record itself allows: enlisted, the bonus not yet granted, and a bonus to grant. The cross-promotion
    /// services add conditions of their own.
    bool CanClaimEnlistmentBonus() const { return _isEnlisted && !_isEnlistmentBonusGranted && _enlistmentReward != nullptr; }

private:
    std::shared_ptr<IValueEntityDto> _enlistmentReward;
    std::string _activeContractId;
    std::string _participantGuid;
    std::string _sourceGameId;
    std::string _campaignId;
    CNullableArray<std::string> _completedContractIds;
    bool _isEnlistmentBonusGranted = false;
    int _activeContractProgress = 0;
    int _activeContractTarget = 0;
    bool _isEnlisted = false;

    WIRE_FIELDS_COMPILED_ONCE(CCrossPromoParticipantStateDto, _enlistmentReward, _activeContractId, _participantGuid, _sourceGameId,
                              _campaignId, _completedContractIds, _isEnlistmentBonusGranted, _activeContractProgress, _activeContractTarget,
                              _isEnlisted)
};

/// A reply that carries the participant states of cross-promotions.
class IIHaveCrossPromoParticipantState
{
public:
    virtual ~IIHaveCrossPromoParticipantState() = default;
    /// Null when the reply had none.
    virtual const CNullableArray<CCrossPromoParticipantStateDto>& CrossPromoParticipantStates() const = 0;
};

} // namespace ServerData
