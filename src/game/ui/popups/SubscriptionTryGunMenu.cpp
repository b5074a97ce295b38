/*
 * Shows the premium rifle of the chapter's tier and the choices to try it or miss out.
 * SetMissionData must come before the opening, because OnMenuOpenStart picks the rifle from the
 * stored chapter. The accessors at the end hand this menu's tweeners and the rifle's tier to the
 * shared base.
 */
#include "game/ui/popups/SubscriptionTryGunMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiButton.h"
#include "data/campaign/ChapterConfig.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/player/weapons/Weapon.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/luckywheel/LuckyWheelMenuTrigger.h"

namespace Morvik
{

REGISTER_COMPONENT(CSubscriptionTryGunMenu);

void CSubscriptionTryGunMenu::Initialize()
{
    CTryGunMenuCore::Initialize();
    // A tap beside the card would close it with the energy spent and no mission.
    SetCloseMenuOnBackgroundClick(false);
}

void CSubscriptionTryGunMenu::OnMenuOpenStart()
{
    CTryGunMenuCore::OnMenuOpenStart();
    // Sets _targetWeaponConfig, which the button choice below tests, so it has to run first.
    ShowTargetWeapon();
    // Without a rifle to try only the miss-out is left, which still starts the mission.
    ShowTryButtons(_targetWeaponConfig != nullptr);
}

void CSubscriptionTryGunMenu::ShowTargetWeapon()
{
    // No chapter means no rifle, and both labels are then filled without one.
    _targetWeaponConfig = _missionData.first ? _weaponsConfig->GetPremiumTierWeapon(_missionData.first->Tier()) : nullptr;
    const auto* shown = _targetWeaponConfig ? _user->Weapons().GetWeaponConfigModel(_targetWeaponConfig->Id()) : nullptr;
    _weaponNameText->SetValue(WeaponDisplayName(*_translation, shown));
    // A rifle without a tier counts as tier 1. The 0 is never displayed, since the label is empty
    // without a rifle.
    const int tier = _targetWeaponConfig ? _newGamePlus->GetDisplayTier(_targetWeaponConfig->Tier().value_or(1)) : 0;
    _weaponTierText->SetValue(_targetWeaponConfig ? Platform::Format("{0} {1}", _translation->GetText("General.Tier").value_or(""), tier)
                                                  : std::string());
}

OrvaneEngine::CTweener& CSubscriptionTryGunMenu::TryGunTweener() const
{
    return *_tryGunButtonTweener;
}

OrvaneEngine::CTweener& CSubscriptionTryGunMenu::TryGunForAdTweener() const
{
    return *_tryGunForAdButtonTweener;
}

int CSubscriptionTryGunMenu::TryGunTier() const
{
    // Needs a rifle chosen by ShowTargetWeapon: the pointer is dereferenced without a test.
    return _targetWeaponConfig->Tier().value_or(1);
}

} // namespace Morvik
