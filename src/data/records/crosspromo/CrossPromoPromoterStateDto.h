#pragma once

#include "data/records/values/ValueEntityDto.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ServerData
{

/// One contract of a promoted game and what completing it gives here.
class CCrossPromoContractProgressDto final
{
public:
    CCrossPromoContractProgressDto() = default;
    CCrossPromoContractProgressDto(std::shared_ptr<IValueEntityDto> reward, std::string contractId, bool isCompleted, int current,
                                   int target)
        : _reward(std::move(reward)), _contractId(std::move(contractId)), _isCompleted(isCompleted), _current(current), _target(target)
    {
    }

    /// Null when the contract gives nothing here.
    const std::shared_ptr<IValueEntityDto>& Reward() const { return _reward; }
    const std::string& ContractId() const { return _contractId; }
    bool IsCompleted() const { return _isCompleted; }
    int Current() const { return _current; }
    int Target() const { return _target; }

private:
    std::shared_ptr<IValueEntityDto> _reward;
    std::string _contractId;
    bool _isCompleted = false;
    int _current = 0;
    int _target = 0;

    WIRE_FIELDS(CCrossPromoContractProgressDto, _reward, _contractId, _isCompleted, _current, _target)
};

/// The player's progress in a promoted game.
class CCrossPromoProgressDto final
{
public:
    CCrossPromoProgressDto() = default;
    CCrossPromoProgressDto(CNullableArray<CCrossPromoContractProgressDto> contracts, std::int64_t lastUpdateTimestamp)
        : _contracts(std::move(contracts)), _lastUpdateTimestamp(lastUpdateTimestamp)
    {
    }

    const CNullableArray<CCrossPromoContractProgressDto>& Contracts() const { return _contracts; }
    /// When the server last updated the progress; the game does not act on it.
    std::int64_t LastUpdateTimestamp() const { return _lastUpdateTimestamp; }

private:
    CNullableArray<CCrossPromoContractProgressDto> _contracts;
    std::int64_t _lastUpdateTimestamp = 0;

    WIRE_FIELDS(CCrossPromoProgressDto, _contracts, _lastUpdateTimestamp)
};

/// One game this game promotes, keyed by the promoted game's id.
class CCrossPromoPromoterStateDto final
{
public:
    CCrossPromoPromoterStateDto() = default;
    CCrossPromoPromoterStateDto(std::int64_t nextRefreshAllowedAtTimestamp, std::optional<CCrossPromoProgressDto> progress,
                                CNullableArray<std::string> claimedContractIds, std::string promotedGameId, std::string pairingGuid,
                                std::string campaignId, bool isPromoting)
        : _nextRefreshAllowedAtTimestamp(nextRefreshAllowedAtTimestamp),
          _progress(std::move(progress)),
          _claimedContractIds(std::move(claimedContractIds)),
          _promotedGameId(std::move(promotedGameId)),
          _pairingGuid(std::move(pairingGuid)),
          _campaignId(std::move(campaignId)),
          _isPromoting(isPromoting)
    {
    }

    /// As the server sends it; the game does not act on it.
    std::int64_t NextRefreshAllowedAtTimestamp() const { return _nextRefreshAllowedAtTimestamp; }
    const std::optional<CCrossPromoProgressDto>& Progress() const { return _progress; }
    const CNullableArray<std::string>& ClaimedContractIds() const { return _claimedContractIds; }
    const std::string& PromotedGameId() const { return _promotedGameId; }
    const std::string& PairingGuid() const { return _pairingGuid; }
    const std::string& CampaignId() const { return _campaignId; }
    bool IsPromoting() const { return _isPromoting; }

    /// Whether the player has claimed a contract's reward here; without a list, no contract counts as claimed.
    bool IsContractClaimed(const std::string& contractId) const
    {
        return _claimedContractIds &&
               std::find(_claimedContractIds->begin(), _claimedContractIds->end(), contractId) != _claimedContractIds->end();
    }
    /// A contract's reward can be claimed once the contract is completed and not yet claimed.
    bool CanClaimReward(const CCrossPromoContractProgressDto& contract) const
    {
        return contract.IsCompleted() && !IsContractClaimed(contract.ContractId());
    }

private:
    std::int64_t _nextRefreshAllowedAtTimestamp = 0;
    std::optional<CCrossPromoProgressDto> _progress;
    CNullableArray<std::string> _claimedContractIds;
    std::string _promotedGameId;
    std::string _pairingGuid;
    std::string _campaignId;
    bool _isPromoting = false;

    WIRE_FIELDS_COMPILED_ONCE(CCrossPromoPromoterStateDto, _nextRefreshAllowedAtTimestamp, _progress, _claimedContractIds, _promotedGameId,
                              _pairingGuid, _campaignId, _isPromoting)
};

} // namespace ServerData
