#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "data/weapons/EWeaponId.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"
#include "game/ui/missionresult/multiplier/FooterContinueButton.h"

namespace OrvaneEngine
{
class CTweener;
class CUiButton;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfig;
} // namespace ServerData

namespace Morvik
{

class CLuckyWheelMenuTrigger;
class CNewGamePlusProvider;
class CUiBuyButton;
class CUser;
class IRemoteConfig;

/// What the menus that stop a mission's start to lend the player a rifle have in common: a try button (free, or for a
/// rewarded advert under the remote switch) that plays the mission with the lent rifle as a preview, and a miss-out
/// that plays it with the rifle in hand. The mission's energy is spent when such a menu opens, so either choice starts
/// the mission, through the lucky wheel when that is due. Menus derive from CMorvikMenu<T, CTryGunMenuCore>.
class CTryGunMenuCore : public CMorvikMenuCore
{
public:
    EInputLockLayer InputLockLayer() const override;

    /// The services every try-gun menu needs after the base menu's.
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus,
                OrvaneEngine::ITranslation& translation, const ServerData::CWeaponsConfig& weaponsConfig, IRemoteConfig& remoteConfig,
                CUser& user);
    void Initialize() override;
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override;
    void OnMenuCloseEnd() override;

    const SMissionPlayData& MissionData() const { return _missionData; }
    /// The rifle offered for the try, null while there is none.
    const ServerData::CWeaponConfig* TargetWeapon() const { return _targetWeaponConfig; }

protected:
    /// The attention loops of the two try buttons, which each menu's layout names in its own way.
    virtual OrvaneEngine::CTweener& TryGunTweener() const = 0;
    virtual OrvaneEngine::CTweener& TryGunForAdTweener() const = 0;
    /// The tier the offered rifle is lent at.
    virtual int TryGunTier() const = 0;

    /// Shows the one try button the remote switch asks for, with its attention loop, or neither without a rifle.
    void ShowTryButtons(bool canTry);
    void HideTryButtons();

    SMissionPlayData _missionData{};
    const ServerData::CWeaponConfig* _targetWeaponConfig = nullptr;

    Platform::CServiceRef<CNewGamePlusProvider> _newGamePlus;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<const ServerData::CWeaponsConfig> _weaponsConfig;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    Platform::CServiceRef<CUser> _user;

private:
    void MissOutAction();
    void TryGunAction();
    void StartMission(ServerData::EWeaponId weaponId, int weaponTier, bool isPreviewWeapon);

    Platform::CRef<OrvaneEngine::CUiButton> _tryGunButton;
    Platform::CRef<CUiBuyButton> _tryGunForAdButton;
    /// The miss-out button with the looks of the remote button-layout test.
    SFooterContinueButton _missOut{.AbVariant1TextScale = 1, .AbVariant1TextOffsetY = 0};

    Platform::CServiceRef<CLuckyWheelMenuTrigger> _luckyWheelMenuTrigger;

    AUTHORED_FIELDS_EXTEND(CTryGunMenuCore, CMorvikMenuCore, _tryGunButton, _tryGunForAdButton, _missOut)
};

} // namespace Morvik
