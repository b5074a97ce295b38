#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/records/ViewArray.h"
#include "data/values/BonusValue.h"
#include "data/values/CountBonusValue.h"
#include "data/values/PercentBonusValue.h"
#include "game/messages/modes/IGameModeManager.h"
#include "game/player/bonus/BonusCollectionBase.h"

#include <memory>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class IBonusValuesData;
}

namespace Morvik
{

class CUserGlobalVariables;
class CUserPerks;
class CUserShopPerks;
class CUserSideJob;
class CUserWeapons;
struct CAddBonusValueSignal;
struct CMissionEndSignal;

/// The won percentage bonuses.
class CPercentBonusValues final : public CBonusCollectionBase<ServerData::CPercentBonusValue>
{
public:
    /// Empties the list, then takes the entries given.
    void Setup(const ServerData::CViewArray<ServerData::IPercentBonusValue>* bonuses);
    /// Every entry of the id, in the list's order.
    std::vector<std::shared_ptr<ServerData::CPercentBonusValue>> GetBonuses(ServerData::EBonusValueId id) const;
};

/// The won count bonuses; several of one id add up.
class CCountBonusValues final : public CBonusCollectionBase<ServerData::CCountBonusValue>
{
public:
    void Setup(const ServerData::CViewArray<ServerData::ICountBonusValue>* bonuses);
    /// A bonus with the summed count of the id, or null when that sum is 0.
    std::shared_ptr<ServerData::CCountBonusValue> GetBonus(ServerData::EBonusValueId id) const override;
};

/// The won bonuses that are simply present or not.
class CTagBonusValues final : public CBonusCollectionBase<ServerData::CBonusValue>
{
public:
    void Setup(const ServerData::CViewArray<ServerData::IBonusValue>* bonuses);
};

/// The bonuses the player has won for the next mission, and the full list a mission starts with. The won ones are
/// used up by the next successful gameplay mission.
class CUserBonusValues final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CBonusValues = std::vector<std::shared_ptr<ServerData::IBonusValue>>;

    /// Without a game-mode manager no mission counts as a gameplay mission.
    void Inject(OrvaneEngine::IEventBus& eventBus, CUserGlobalVariables& globalVariables, CUserPerks& userPerks,
                CUserShopPerks& userShopPerks, CUserSideJob& userSideJob, CUserWeapons& userWeapons, IGameModeManager* gameModeManager);
    void Initialize() override;
    /// Without data nothing changes; otherwise each list is replaced by its stored entries (a missing list empties it).
    void Setup(const ServerData::IBonusValuesData* data);

    bool IsAnyBonusOwned() const;
    /// The equipped weapon's bonuses, the won ones, then those of the perks, the shop perks and the side-job career.
    CBonusValues GetGameplayData() const;

    const CPercentBonusValues& PercentBonusCollection() const { return _percentBonusValues; }
    const CCountBonusValues& CountBonusCollection() const { return _countBonusValues; }
    const CTagBonusValues& BonusCollection() const { return _tagBonusValues; }

private:
    void OnAddBonusValue(const CAddBonusValueSignal& signal);
    void OnMissionEnd(const CMissionEndSignal& signal);

    CPercentBonusValues _percentBonusValues;
    CCountBonusValues _countBonusValues;
    CTagBonusValues _tagBonusValues;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CUserShopPerks> _userShopPerks;
    Platform::CServiceRef<CUserPerks> _userPerks;
    Platform::CServiceRef<CUserSideJob> _userSideJob;
    Platform::CServiceRef<CUserWeapons> _userWeapons;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
};

} // namespace Morvik
