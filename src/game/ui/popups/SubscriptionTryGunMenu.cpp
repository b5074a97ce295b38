#include "game/ui/popups/SubscriptionTryGunMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/MissionConfig.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/weapons/EWeaponId.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"

#include <stdexcept>

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionTryGunMenu);

EInputLockLayer CSubscriptionTryGunMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CSubscriptionTryGunMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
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

void CSubscriptionTryGunMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // A tap beside the card would close it with the energy spent and no mission.
    SetCloseMenuOnBackgroundClick(false);
    _missOut.ContinueButton->SetAction([this] { MissOutAction(); });
    _tryGunButton->SetAction([this] { TryGunAction(); });
    _tryGunForAdButton->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::TryGunForAd,
                                                                                  ServerData::CAdvertisementValueEntity::RewardedAdType));
    _tryGunForAdButton->SetSuccessAction([this] { TryGunAction(); });
}

void CSubscriptionTryGunMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    ShowTargetWeapon();
    ShowTryButtons();
    _missOut.ApplyLayout(*_remoteConfig);
}

void CSubscriptionTryGunMenu::ShowTargetWeapon()
{
    _targetWeaponConfig = _missionData.first ? _weaponsConfig->GetPremiumTierWeapon(_missionData.first->Tier()) : nullptr;
    const auto* shown = _targetWeaponConfig ? _user->Weapons().GetWeaponConfigModel(_targetWeaponConfig->Id()) : nullptr;
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, shown));
    const int tier = _targetWeaponConfig ? _newGamePlus->GetDisplayTier(_targetWeaponConfig->Tier().value_or(1)) : 0;
    _weaponTierText->SetValue(_targetWeaponConfig ? Platform::Format("{0} {1}", _translation->GetText("General.Tier").value_or(""), tier)
                                                  : std::string());
}

void CSubscriptionTryGunMenu::ShowTryButtons()
{
    // Without a rifle to try only the miss-out is left, which still starts the mission.
    const bool canTry = _targetWeaponConfig != nullptr;
    const bool forAd = canTry && _remoteConfig->GetValue(ERemoteConfigKey::TryGunForAd).BoolValue;
    _tryGunForAdButton->Object().SetActive(forAd);
    _tryGunButton->Object().SetActive(canTry && !forAd);
    if (forAd)
    {
        _tryGunForAdButton->SetAdText(_translation->GetText("Button.TryGun").value_or(""));
        _tryGunForAdButtonTweener->Enable();
    }
    else if (canTry)
    {
        _tryGunButtonTweener->Enable();
    }
}

void CSubscriptionTryGunMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    _missOut.PlayDelayedLabel(*_remoteConfig).OwnedBy(*this).Forget();
}

void CSubscriptionTryGunMenu::OnMenuCloseEnd()
{
    _tryGunButtonTweener->Disable();
    _tryGunForAdButtonTweener->Disable();
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CSubscriptionTryGunMenu::MissOutAction()
{
    const auto& weapon = _user->Weapons().EquippedWeapon();
    StartMission(weapon ? weapon->Id() : ServerData::EWeaponId::None, weapon ? weapon->Tier() : 1, false);
}

void CSubscriptionTryGunMenu::TryGunAction()
{
    if (!_targetWeaponConfig)
    {
        return;
    }
    StartMission(_targetWeaponConfig->Id(), _targetWeaponConfig->Tier().value_or(1), true);
}

void CSubscriptionTryGunMenu::StartMission(ServerData::EWeaponId weaponId, int weaponTier, bool isPreviewWeapon)
{
    // A second press while the menu closes would start the mission twice.
    if (State() != OrvaneEngine::EMenuState::Opened)
    {
        return;
    }
    const auto& [chapter, mission] = _missionData;
    if (!chapter || !mission)
    {
        throw std::logic_error("the try-gun menu opened without its mission");
    }
    CloseThisMenu();
    if (_luckyWheelMenuTrigger->TryOpenMenu(*chapter, *mission, weaponId, weaponTier, isPreviewWeapon))
    {
        return;
    }
    Bus().ProcessTask(CLoadMissionTask(*chapter, *mission, weaponId, weaponTier, isPreviewWeapon));
}

} // namespace Morvik
