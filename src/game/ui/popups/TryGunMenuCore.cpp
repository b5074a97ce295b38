/*
 * Carries the player's choice in a try-gun menu through to the start of the mission. The free
 * button and the advert button share TryGunAction, which lends the target weapon, while
 * MissOutAction takes the equipped one; both end in StartMission. A derived menu fills in the
 * mission data and the target weapon, supplies the tweeners and the tier, and calls
 * ShowTryButtons. The tweeners started there run until OnMenuCloseEnd stops them.
 */
#include "game/ui/popups/TryGunMenuCore.h"

#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/User.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"

namespace Morvik
{

EInputLockLayer CTryGunMenuCore::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CTryGunMenuCore::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                             CLuckyWheelMenuTrigger& luckyWheelMenuTrigger, CNewGamePlusProvider& newGamePlus,
                             OrvaneEngine::ITranslation& translation, const ServerData::CWeaponsConfig& weaponsConfig,
                             IRemoteConfig& remoteConfig, CUser& user)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _luckyWheelMenuTrigger = &luckyWheelMenuTrigger;
    _newGamePlus = &newGamePlus;
    _translation = &translation;
    _weaponsConfig = &weaponsConfig;
    _remoteConfig = &remoteConfig;
    _user = &user;
}

void CTryGunMenuCore::Initialize()
{
    CMorvikMenuCore::Initialize();
    _tryGunButton->SetAction([this] { TryGunAction(); });
    _missOut.ContinueButton->SetAction([this] { MissOutAction(); });
    _tryGunForAdButton->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::TryGunForAd,
                                                                                  ServerData::CAdvertisementValueEntity::RewardedAdType));
    // The action hangs on the button's success rather than on its press, so the weapon is not lent
    // for a press alone.
    _tryGunForAdButton->SetSuccessAction([this] { TryGunAction(); });
}

void CTryGunMenuCore::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _missOut.ApplyLayout(*_remoteConfig);
}

void CTryGunMenuCore::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    // The label's delay is not waited for here; the running task is tied to this menu as its
    // owner.
    _missOut.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

void CTryGunMenuCore::OnMenuCloseEnd()
{
    // Both are stopped because ShowTryButtons keeps no record of which one it started.
    TryGunTweener().Disable();
    TryGunForAdTweener().Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CTryGunMenuCore::ShowTryButtons(bool canTry)
{
    // At most one button is active. With canTry true, the remote switch picks the advert button
    // when on and the free one when off; with canTry false both are hidden, whatever the switch
    // says.
    const bool forAd = canTry && _remoteConfig->GetValue(ERemoteConfigKey::TryGunForAd).BoolValue;
    _tryGunForAdButton->Object().SetActive(forAd);
    _tryGunButton->Object().SetActive(canTry && !forAd);
    if (forAd)
    {
        _tryGunForAdButton->SetAdText(_translation->GetText("Button.TryGun").value_or(""));
        TryGunForAdTweener().Enable();
    }
    else if (canTry)
    {
        TryGunTweener().Enable();
    }
}

void CTryGunMenuCore::HideTryButtons()
{
    ShowTryButtons(false);
}

void CTryGunMenuCore::MissOutAction()
{
    const auto& weapon = _user->Weapons().EquippedWeapon();
    // With nothing equipped the mission still starts, with weapon id None at tier 1. The last
    // argument marks the weapon as not being a preview.
    StartMission(weapon ? weapon->Id() : ServerData::EWeaponId::None, weapon ? weapon->Tier() : 1, false);
}

void CTryGunMenuCore::TryGunAction()
{
    // Without a target weapon the press does nothing, and the menu stays open.
    if (!_targetWeaponConfig)
    {
        return;
    }
    StartMission(_targetWeaponConfig->Id(), TryGunTier(), true);
}

void CTryGunMenuCore::StartMission(ServerData::EWeaponId weaponId, int weaponTier, bool isPreviewWeapon)
{
    // A second press while the menu closes would start the mission twice.
    if (State() != OrvaneEngine::EMenuState::Opened)
    {
        return;
    }
    // Closing comes before the mission check, so the menu goes away even when there is no mission
    // to start.
    CloseThisMenu();
    const auto& [chapter, mission] = _missionData;
    if (!chapter || !mission)
    {
        // Opened without a mission (nothing asks for that but a test or a tool): there is nothing to start.
        return;
    }
    // When the wheel menu opens, it is given the same mission and weapon choice, and the load task
    // below is skipped so that the mission is not also loaded from here.
    if (_luckyWheelMenuTrigger->TryOpenMenu(*chapter, *mission, weaponId, weaponTier, isPreviewWeapon))
    {
        return;
    }
    Bus().ProcessTask(CLoadMissionTask(*chapter, *mission, weaponId, weaponTier, isPreviewWeapon));
}

} // namespace Morvik
