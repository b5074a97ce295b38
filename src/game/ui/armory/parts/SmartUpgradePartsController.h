#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/MissionRequirementWeaponProvider.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/EWeaponPartType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CUiButton;
class IEventBus;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CConsumableValueEntity;
class CWeaponsConfigBase;
class CWeaponUpgradesPriceManagerBase;
} // namespace ServerData

namespace Morvik
{

class CArmoryPartsViewList;
class CNewGamePlusProvider;
class CResourceConfigs;
class CUiBuyButton;
class CUser;
class CWeapon;
class CWeaponPartUpgradePrice;
class IRemoteConfig;
class IUnlockConditionManager;
struct CArmoryWeaponPanelChangedSignal;
struct CArmoryWeaponSelectedSignal;
struct CArmoryWeaponUpgradedSignal;
struct CEntityChangedSignal;

/// One upgrade the smart upgrade would buy: the part and what that one step costs.
struct SWeaponUpgradePartInfo
{
    ServerData::EWeaponPartType PartType = ServerData::EWeaponPartType::None;
    std::shared_ptr<ServerData::CConsumableValueEntity> Price;
};

/// The smart upgrade: one payment for as many of the upgrades that the chapter's final mission asks for as the
/// player can afford, in the mission's order. It also tells the parts panel which part to recommend next.
class CSmartUpgradePartsController final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CSequence = ServerData::CMissionRequirementWeaponProvider::CPartCounts;

    CSmartUpgradePartsController();
    ~CSmartUpgradePartsController() override;

    void Inject(CNewGamePlusProvider& newGamePlus, IUnlockConditionManager& unlockConditions, CResourceConfigs& resourceConfigs,
                const ServerData::CWeaponsConfigBase& weaponsConfig, IRemoteConfig& remoteConfig, OrvaneEngine::ITranslation& translation,
                OrvaneEngine::IEventBus& eventBus, CUser& user);
    void Initialize() override;

    ServerData::EWeaponPartType GetNextRecommended() const;
    void Refresh();
    void UpgradeParts();

    const std::vector<SWeaponUpgradePartInfo>& PartsToUpgrade() const { return _partsToUpgrade; }
    int TotalPrice() const { return _total; }

    /// The upgrades of the sequence still to buy on that weapon, priced one by one, as far as the cash reaches (the
    /// first one always, so the player sees what the next step costs). Steps past the weapon's own last level are
    /// left out, and the prices are those of the weapon's tier as it stands. Returns the total.
    static int
    CollectAffordable(const CWeapon& weapon, const CSequence& sequence, const std::function<int(ServerData::EWeaponPartType, int)>& stepsOf,
                      const std::function<std::shared_ptr<ServerData::CConsumableValueEntity>(ServerData::EWeaponPartType, int)>& priceOf,
                      const std::function<bool(int)>& canAfford, std::vector<SWeaponUpgradePartInfo>& into);

private:
    void OnPanelChanged(const CArmoryWeaponPanelChangedSignal& signal);
    void OnWeaponSelected(const CArmoryWeaponSelectedSignal& signal);
    void OnWeaponUpgraded(const CArmoryWeaponUpgradedSignal& signal);
    void OnEntityChanged(const CEntityChangedSignal& signal);
    void RefreshTexts();
    void PayAfterTopUp();
    std::string BuildSourceDetail() const;
    std::string BuildSummary(const std::vector<std::pair<ServerData::EWeaponPartType, int>>& counts) const;
    Platform::CTask<> RefreshNextFrame();

    Platform::CRef<CArmoryPartsViewList> _partsListViewer;
    Platform::CRef<CUiBuyButton> _upgradeButton;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _infoButton;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditions;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    std::unique_ptr<ServerData::CWeaponUpgradesPriceManagerBase> _priceManager;
    std::unique_ptr<CWeaponPartUpgradePrice> _price;

    std::vector<SWeaponUpgradePartInfo> _partsToUpgrade;
    ServerData::EWeaponId _selectedWeaponId = ServerData::EWeaponId::None;
    int _selectedTier = 0;
    int _total = 0;
    /// Whether the parts panel is the armory's panel now, which the smart upgrade prices for.
    bool _partsShown = false;
    bool _refreshDue = false;

    AUTHORED_FIELDS(CSmartUpgradePartsController, _partsListViewer, _upgradeButton, _infoButton)
};

} // namespace Morvik
