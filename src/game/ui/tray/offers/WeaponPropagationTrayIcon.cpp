/*
 * Shows the current chapter's rifle as a tray icon with a looping pulse and a badge. Initialize
 * wires the button, the bus and the badge once; each Set then looks the rifle up again, restarts
 * the pulse and recounts the badge. The rifle found by ShowWeapon is kept for the tap, which sends
 * it to the armory. The badge hangs on a global variable of the player, which the tap switches
 * off, and on a remote config value, so both a tap and a fresh config can change it.
 */
#include "game/ui/tray/offers/WeaponPropagationTrayIcon.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/Sprite.h"
#include "engine/events/EventBus.h"
#include "engine/services/Analytics.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "data/values/EGlobalVariable.h"
#include "data/weapons/WeaponConfig.h"
#include "services/cloud/RemoteConfigValue.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/config/remote/RemoteConfigKeys.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/weapons/WeaponPropagationHelper.h"
#include "game/ui/goto/GoToSignals.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

REGISTER_COMPONENT(CWeaponPropagationTrayIcon);

void CWeaponPropagationTrayIcon::Inject(CWeaponPropagationHelper& weaponPropagation, const CResourceConfigs& resourceConfigs,
                                        IRemoteConfig& remoteConfig, CMainMenuHud& mainMenuHud, OrvaneEngine::IAnalytics& analytics,
                                        OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _weaponPropagation = &weaponPropagation;
    _resourceConfigs = &resourceConfigs;
    _remoteConfig = &remoteConfig;
    _mainMenuHud = &mainMenuHud;
    _analytics = &analytics;
    _eventBus = &eventBus;
    _user = &user;
}

void CWeaponPropagationTrayIcon::Initialize()
{
    _button->SetAction([this] { OnTap(); });
    _eventBus->Subscribe<CMainMenuHudTabSwitchedSignal>(*this,
                                                        [this](const CMainMenuHudTabSwitchedSignal& signal)
                                                        {
                                                            // The badge is paused while a tab other than the map
                                                            // is open. The reference is checked because the
                                                            // subscription is made before the marker below
                                                            // exists.
                                                            if (auto* marker = _marker.Get())
                                                            {
                                                                marker->SetPause(signal.OpenedTab != EMainMenuHudTabId::Map);
                                                            }
                                                        });
    _eventBus->Subscribe<CRemoteConfigFetchedSignal>(*this,
                                                     [this](const CRemoteConfigFetchedSignal&)
                                                     {
                                                         if (auto* marker = _marker.Get())
                                                         {
                                                             // The count depends on a remote config value, so
                                                             // freshly fetched values call for a recount.
                                                             marker->Refresh();
                                                         }
                                                     });
    // The HUD gets a callback rather than a number, so each recount reads the variable and the
    // config as they are then.
    auto& marker =
        _mainMenuHud->CreateMarker([this] { return MarkerCount(); }, EMenuMarkerType::Important, *_markerHolder, EMenuMarkerInfoType::Auto);
    // Tab signals only report later switches, so the starting state is taken from the HUD.
    marker.SetActive(_mainMenuHud->IsActive());
    _marker = marker;
}

// The player's variable is the switch and the config gives the number: with a configured variant
// of 2 the count is 2 until the tap clears the variable, then 0. A variant of 0 also gives 0.
int CWeaponPropagationTrayIcon::MarkerCount() const
{
    if (!_user->GlobalVariables().GetOrCreate(EGlobalVariable::EnableWeaponTrayIconScaleMarker).BoolValue())
    {
        return 0;
    }
    return _remoteConfig->GetValue(ERemoteConfigKey::WeaponHcPriceScalingVariant).IntValue;
}

Platform::CRectTransform& CWeaponPropagationTrayIcon::RectTransform()
{
    return Object().RequireComponent<Platform::CRectTransform>();
}

void CWeaponPropagationTrayIcon::SetTarget(Platform::CRectTransform& cell)
{
    Object().SetParent(&cell.Object(), false);
}

// Works as a full refresh and may be called repeatedly: the rifle is looked up anew and the
// running pulse is replaced, not doubled.
void CWeaponPropagationTrayIcon::Set(const CTrayIconCandidateData&)
{
    SetActive(true);
    ShowWeapon();
    StartPulse();
    // The marker exists only once Initialize has run, so an earlier Set leaves it out.
    if (auto* marker = _marker.Get())
    {
        marker->Refresh();
    }
}

// Hiding ends the pulse, but showing does not start one: only Set does, so an icon that was hidden
// needs a Set to pulse again.
void CWeaponPropagationTrayIcon::SetActive(bool value)
{
    if (Object().ActiveSelf() != value)
    {
        Object().SetActive(value);
    }
    if (!value)
    {
        KillPulse();
    }
}

// Stores the chapter's rifle for the tap and finds its picture. The two can part: a rifle without
// a resource config has no picture here, yet a tap still leads to it. With no rifle at all,
// _weaponCfg is null and the tap skips the armory.
void CWeaponPropagationTrayIcon::ShowWeapon()
{
    _weaponCfg = _weaponPropagation->GetCurrentWeaponForChapter();
    std::shared_ptr<const Platform::CSprite> picture;
    if (!_weaponCfg)
    {
        Platform::LogWarning("The rifle promotion's icon shows, but the chapter sells no rifle for gold");
    }
    else if (const auto* config = _resourceConfigs->Weapons.Find(_weaponCfg->Id()))
    {
        picture = LoadSpriteOrDefault(config->Icon);
    }
    else
    {
        Platform::LogWarning("The rifle promotion has no picture of {}: it has no resource config", Platform::EnumName(_weaponCfg->Id()));
    }
    // An image without a sprite draws a plain white box: without a picture the disc stands bare.
    _icon->SetSprite(picture);
    // Set on each call, so a picture hidden for one rifle comes back with the next that has one.
    _icon->SetActive(picture != nullptr);
}

void CWeaponPropagationTrayIcon::KillPulse()
{
    if (_iconTweenSequence.IsActive())
    {
        _iconTweenSequence.Kill();
    }
}

void CWeaponPropagationTrayIcon::StartPulse()
{
    // The old sequence must go first, or two endless loops would scale the same picture.
    KillPulse();
    Platform::CTransform& image = _icon->Object().Transform();
    // A pulse killed midway can leave the picture at an odd size; starting from 1 keeps that from
    // carrying over into the new punches.
    image.SetLocalScale(Platform::vec3(1));
    const Platform::vec3 punch(PulsePunch, PulsePunch, PulsePunch);
    const Platform::SPunchSettings settings{.Vibrato = 0, .Elasticity = 0};
    // The sequence belongs to the picture's object, so it ends with the picture.
    _iconTweenSequence = Platform::MakeSequence(_icon->Object());
    // Two punches of 0.25 seconds follow each other, so one loop takes half a second, each punch
    // pushing the scale from 1 towards 1.3.
    _iconTweenSequence.Append(Platform::TweenPunchScale(image, punch, PulseDuration, settings))
        .Append(Platform::TweenPunchScale(image, punch, PulseDuration, settings));
    // The delay is the sequence's own, so only a fresh start waits for it.
    _iconTweenSequence.SetDelay(PulseStartDelay).SetEase(Platform::EEase::OutQuad).SetLoops(-1, Platform::ELoopType::Restart);
}

void CWeaponPropagationTrayIcon::OnTap()
{
    if (_weaponCfg)
    {
        _eventBus->Send(CGoToArmoryToShowWeaponSignal(*_weaponCfg));
    }
    // The variable is cleared before the markers are refreshed, so a recount during that task
    // already gets 0 from MarkerCount().
    _user->GlobalVariables().SetVariable(EGlobalVariable::EnableWeaponTrayIconScaleMarker, false);
    _eventBus->ProcessTask(CMapTabContentRefreshMarkersTask{});
    // Sent for each tap, even when there was no rifle to show.
    _analytics->SendData("WeaponPromoClickthrough", {});
}

} // namespace Morvik
