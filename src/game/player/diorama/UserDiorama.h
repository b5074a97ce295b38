#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/features/diorama/DioramaConfigBase.h"
#include "data/features/perks/PerkId.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CObject;
template <class T>
class CRef;
} // namespace Platform

namespace ServerData
{
class CConsumableValueEntity;
class IDioramaData;
} // namespace ServerData

namespace Morvik
{

class CDioramaTownProgress;
class CSoftCurrencyInflationHandler;
class CUser;
class CUserPerks;
class IUnlockConditionManager;

/// Town building: the build currency earned in missions goes into the towns one after another, in table order; a
/// town's reward slots open as the investment passes fractions of its cost.
class CUserDiorama final
{
public:
    /// What a reward slot would pay now: currency, or a perk to switch on or extend.
    struct SDioramaRewardPreview
    {
        static SDioramaRewardPreview Currency(std::shared_ptr<ServerData::CConsumableValueEntity> reward);
        static SDioramaRewardPreview Perk(ServerData::EPerkId perkId, bool isExtend);

        std::shared_ptr<ServerData::CConsumableValueEntity> CurrencyReward;
        bool IsPerkExtend = false;
        ServerData::EPerkId PerkId{};
        bool IsPerk = false;
    };

    CUserDiorama(const ServerData::CDioramaConfigBase& config, IUnlockConditionManager& unlockConditions,
                 CSoftCurrencyInflationHandler& inflation, CUserPerks& perks, OrvaneEngine::IEventBus& eventBus);
    ~CUserDiorama();

    /// Restores the towns begun; nothing (a new player) leaves none.
    void Setup(CUser& user, const ServerData::IDioramaData* data);

    bool IsActive() const;
    int GetBuildCurrencyBalance() const;
    const Platform::COrderedMap<ServerData::EDioramaTownId, std::shared_ptr<CDioramaTownProgress>>& TownProgresses() const
    {
        return _towns;
    }

    int GetInvested(ServerData::EDioramaTownId townId) const;
    float GetProgress(ServerData::EDioramaTownId townId) const;
    std::vector<ServerData::CDioramaTownConfig::SDioramaPartState> GetPartStates(ServerData::EDioramaTownId townId) const;
    bool IsTownCompleted(ServerData::EDioramaTownId townId) const;
    /// The first town of the table not complete, or null.
    const ServerData::CDioramaTownConfig* GetCurrentTownOrDefault() const;
    bool AreAllTownsCompleted() const { return GetCurrentTownOrDefault() == nullptr; }

    /// Pours up to the amount into the current town, as far as the balance and the town's cost allow; returns what
    /// went in. Nothing spills into the next town.
    int Build(int amount);

    bool IsRewardClaimed(ServerData::EDioramaTownId townId, int slot) const;
    bool CanClaimReward(ServerData::EDioramaTownId townId, int slot) const;
    /// Throws std::logic_error for a slot that cannot be claimed.
    void ClaimReward(ServerData::EDioramaTownId townId, int slot, const Platform::CRef<Platform::CObject>& visualSource);
    SDioramaRewardPreview GetRewardPreview(ServerData::EDioramaTownId townId, int slot) const;

private:
    CDioramaTownProgress& GetOrCreateProgress(ServerData::EDioramaTownId townId);
    const CDioramaTownProgress* FindProgress(ServerData::EDioramaTownId townId) const;
    int SlotCount() const { return static_cast<int>(_config.RewardSlots().size()); }
    std::shared_ptr<ServerData::CConsumableValueEntity> Inflated(const std::shared_ptr<ServerData::CConsumableValueEntity>& reward) const;
    void GrantCurrency(const std::shared_ptr<ServerData::CConsumableValueEntity>& reward,
                       const Platform::CRef<Platform::CObject>& visualSource);

    const ServerData::CDioramaConfigBase& _config;
    IUnlockConditionManager& _unlockConditions;
    CSoftCurrencyInflationHandler& _inflation;
    CUserPerks& _perks;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::COrderedMap<ServerData::EDioramaTownId, std::shared_ptr<CDioramaTownProgress>> _towns;
};

} // namespace Morvik
