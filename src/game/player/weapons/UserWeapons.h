#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponRarity.h"
#include "game/player/weapons/Weapon.h"
#include "game/player/weapons/WeaponsRecord.h"

#include <memory>
#include <optional>
#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CPlayModesConfigBase;
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CNewGamePlusProvider;
class CResourceConfigs;
class CUserPlayModes;
class CWeaponReplacementProvider;
struct CNewGamePlusStartedSignal;
struct CPlaymodeChapterChangedSignal;
struct CWeaponResourceConfig;

/// The player's rifles: which weapons are owned at which display tiers, their parts, the equipped one, and the
/// try-gun offers already shown in the current chapter.
class CUserWeapons final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using EWeaponId = ServerData::EWeaponId;

    CUserWeapons(CWeaponReplacementProvider& replacementProvider, CNewGamePlusProvider& newGamePlusProvider,
                 const CResourceConfigs& resourceConfigs, const ServerData::CPlayModesConfigBase& playModesConfig,
                 const ServerData::CWeaponsConfigBase& weaponsConfig, CUserPlayModes& playModes, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;

    const std::vector<std::shared_ptr<CWeapon>>& Owned() const { return _owned; }
    /// Null only before the first set-up.
    const std::shared_ptr<CWeapon>& EquippedWeapon() const { return _equipped; }
    const std::vector<EWeaponId>& ShownTryGunOffersForChapter() const { return _shownTryGunOffers; }

    std::shared_ptr<CWeapon> GetWeapon(EWeaponId id, int tier) const;
    /// A tier below 1 means at any tier.
    bool IsOwnedWeapon(EWeaponId id, int tier) const;
    bool IsOwnedAtCurrentTier(EWeaponId id) const;
    /// Whether an offer may still sell the weapon: always when it is not owned; when it is, never for a weapon of a
    /// fixed tier, else only while the current display tier lacks it.
    bool CanOfferWeapon(EWeaponId id) const;
    /// The highest display tier owned, or -1.
    bool TryGetHighestOwnedTier(EWeaponId id, int& tier) const;
    int GetCurrentContentTier() const;
    int GetCurrentDisplayTier() const;
    const ServerData::CWeaponConfig& GetWeaponConfig(EWeaponId id) const;
    /// The resource config of the displayed id (the replacement when one is active), or null.
    const CWeaponResourceConfig* GetWeaponConfigModel(EWeaponId id) const;
    std::vector<EWeaponId> GetWeaponsIdByTierAndRarity(int tier, ServerData::EWeaponRarity rarity) const;
    int GetWeaponsUpgradeSum() const;

    void AddNewBoughtWeapon(EWeaponId id, bool mayEquip, bool isRewarded);
    void AddNewPremiumWeapon();
    void AddDynamicWeapon(EWeaponId id, int numberOfTiers, bool mayEquip);
    void SetEquipped(EWeaponId id, int tier);
    void AddShownTryGunId(EWeaponId id);

    void FirstSetup();
    void Setup(const SWeaponsRecord* data);
    void TryFixWeapons();

private:
    int CorrectStoredTier(const ServerData::CWeaponConfig& config, int tier) const;
    void TryAddOrUpdateWeapon(const SWeaponRecord& record);
    std::shared_ptr<CWeapon> CreateWeapon(EWeaponId id, int displayTier, const std::vector<SWeaponPartRecord>& parts);
    void ClearShownTryGuns();
    void OnChapterChanged(const CPlaymodeChapterChangedSignal& signal);
    void OnNewGamePlusStarted(const CNewGamePlusStartedSignal& signal);

    CWeaponReplacementProvider& _replacementProvider;
    CNewGamePlusProvider& _newGamePlusProvider;
    const CResourceConfigs& _resourceConfigs;
    const ServerData::CPlayModesConfigBase& _playModesConfig;
    const ServerData::CWeaponsConfigBase& _weaponsConfig;
    CUserPlayModes& _playModes;
    OrvaneEngine::IEventBus& _eventBus;
    std::vector<std::shared_ptr<CWeapon>> _owned;
    std::shared_ptr<CWeapon> _equipped;
    std::vector<EWeaponId> _shownTryGunOffers;
};

} // namespace Morvik
