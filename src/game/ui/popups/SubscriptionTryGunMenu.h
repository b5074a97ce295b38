#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfig;
enum class EWeaponId : int;
} // namespace ServerData

namespace Morvik
{

class CLuckyWheelMenuTrigger;
class CNewGamePlusProvider;
class CUiBuyButton;
class CUser;
class IRemoteConfig;

/// Before one of a few campaign missions, lets the player play it with the subscriber's rifle of the chapter's tier,
/// or miss out and play with the rifle in hand. The mission's energy is spent when it opens, so it closes only by one of
/// those two choices, each of which starts the mission: neither the back key nor a tap beside it closes it.
class CSubscriptionTryGunMenu final : public CMorvikMenu<CSubscriptionTryGunMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SubscriptionTryGunMenu; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }

    /// The menu's own services after the base menu's.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus,
                OrvaneEngine::ITranslation& translation, const ServerData::CWeaponsConfig& weaponsConfig, IRemoteConfig& remoteConfig,
                CUser& user);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    /// Set right before the menu opens.
    void SetMissionData(const ServerData::CCampaignChapterConfig* chapterConfig, const ServerData::CMissionConfig* missionConfig)
    {
        _missionData = {chapterConfig, missionConfig};
    }
    const SMissionPlayData& MissionData() const { return _missionData; }
    /// The rifle offered for the try, null until the menu opens.
    const ServerData::CWeaponConfig* TargetWeapon() const { return _targetWeaponConfig; }

private:
    void MissOutAction();
    void TryGunAction();
    void StartMission(ServerData::EWeaponId weaponId, int weaponTier, bool isPreviewWeapon);
    void ShowTargetWeapon();
    void ShowTryButtons();

    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponTierText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponNameText;
    Platform::CRef<OrvaneEngine::CUiButton> _tryGunButton;
    Platform::CRef<CUiBuyButton> _tryGunForAdButton;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunButtonTweener;
    Platform::CRef<OrvaneEngine::CTweener> _tryGunForAdButtonTweener;
    /// The miss-out button with the looks of the remote button-layout test.
    SFooterContinueButton _missOut{.AbVariant1TextScale = 1, .AbVariant1TextOffsetY = 0};

    Platform::CServiceRef<CLuckyWheelMenuTrigger> _luckyWheelMenuTrigger;
    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;

    SMissionPlayData _missionData{};
    const ServerData::CWeaponConfig* _targetWeaponConfig = nullptr;

    AUTHORED_FIELDS_EXTEND(CSubscriptionTryGunMenu, CMorvikMenuCore, _weaponTierText, _weaponNameText, _tryGunButton, _tryGunForAdButton,
                           _tryGunButtonTweener, _tryGunForAdButtonTweener, _missOut)
};

} // namespace Morvik
