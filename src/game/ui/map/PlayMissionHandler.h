#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/campaign/CampaignIds.h"
#include "data/campaign/MissionRequirementWeaponProvider.h"
#include "data/weapons/WeaponUpgradesPriceManager.h"
#include "game/messages/ui/DialogSignals.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class CConsumableValueEntity;
class CPlayModesConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CCampaign;
class CChapterVariantProvider;
class CConnectionStatusProvider;
class CLuckyWheelMenuTrigger;
class CMissionEnterInternetChecker;
class CNewGamePlusProvider;
class CSubscriptionTryGunMenuTriggerController;
class CTryOfferGunMenuTriggerController;
class CUiChargeablePriceVisual;
class CUser;
class CWeapon;
class IRemoteConfig;
struct CGameModeActivatedSignal;
struct CMainMenuHudTabSwitchedSignal;
struct COnMissionTypeChangedSignal;

/// The road from the map's play button into a mission: it keeps the kind of mission chosen on the map and, on a
/// press, checks energy, the rifle's readiness, a duel's connection and the internet gate, spends the entry price,
/// lets the pre-mission offers take over, and hands the mission to the game loader.
class CPlayMissionHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    using CRequirements = ServerData::CMissionRequirementWeaponProvider::CPartCounts;

    /// Which campaign missions the remote setting refuses to start past their rifle requirements.
    enum class EMissionWeaponUpgradeBlock : int
    {
        None = 0,
        Boss = 1,
        Normal = 2,
    };

    CPlayMissionHandler();
    void Inject(CSubscriptionTryGunMenuTriggerController& subscriptionTryGunMenuTriggerController,
                CTryOfferGunMenuTriggerController& tryOfferGunMenuTriggerController,
                CMissionEnterInternetChecker& missionEnterInternetChecker, CConnectionStatusProvider& connectionStatusProvider,
                CChapterVariantProvider& chapterVariantProvider, CLuckyWheelMenuTrigger& luckyWheelMenuTrigger,
                CNewGamePlusProvider& newGamePlus, const ServerData::CPlayModesConfig& playModesConfig,
                const ServerData::CWeaponsConfig& weaponsConfig, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus,
                CUser& user);
    ~CPlayMissionHandler();

    void Initialize() override;

    ServerData::EMissionType MissionType() const { return _missionType; }
    /// The entry price a press spends.
    const std::shared_ptr<ServerData::CConsumableValueEntity>& EntryPrice() const;
    /// The play button's price visual, which charges the entry price.
    void SetChargeablePriceVisual(CUiChargeablePriceVisual& priceVisual);
    /// The play press.
    void TryStartMission();

    bool IsWeaponReady() const;
    CRequirements GetMissionRequirements() const;
    CRequirements BuildUnmetRequirements() const;
    bool CanIgnoreRequirements(const SMissionPlayData& playData, int weaponTier) const;
    EMissionWeaponUpgradeBlock GetUpgradeBlock() const;
    SMissionPlayData GetPlayData() const;
    bool HasEnoughEnergy() const;
    const std::shared_ptr<CWeapon>& GetEquippedWeapon() const;

private:
    void OnTabSwitched(const CMainMenuHudTabSwitchedSignal& signal);
    void OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    /// Chooses the campaign's next mission, as every opening of the map does.
    void SelectCampaignMission();
    void OpenUpgradeRequirementsPopup();
    void ProcessStartCampaignMission();
    /// Spends the entry price, then goes on.
    void RunCharge(const SMissionPlayData& playData);
    void OnCharged(const SMissionPlayData& playData);
    bool IsPartRequirementMet(const std::pair<ServerData::EWeaponPartType, int>& requirement) const;

    Platform::CServiceRef<CSubscriptionTryGunMenuTriggerController> _subscriptionTryGunMenuTriggerController;
    Platform::CServiceRef<CTryOfferGunMenuTriggerController> _tryOfferGunMenuTriggerController;
    Platform::CServiceRef<CMissionEnterInternetChecker> _missionEnterInternetChecker;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    ServerData::CWeaponUpgradesPriceManager _upgradesPriceManager;
    Platform::CServiceRef<CChapterVariantProvider> _chapterVariantProvider;
    Platform::CServiceRef<CLuckyWheelMenuTrigger> _luckyWheelMenuTrigger;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<const ServerData::CPlayModesConfig> _playModesConfig;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CUser> _user;
    Platform::CRef<CUiChargeablePriceVisual> _priceVisual;
    CCampaign* _campaign = nullptr;
    ServerData::EMissionType _missionType = ServerData::EMissionType::None;
};

} // namespace Morvik
