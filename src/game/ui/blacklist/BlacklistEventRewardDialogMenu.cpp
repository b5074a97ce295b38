/*
 * Paints a dialog with a tier label, a rifle and a running scope effect. Initialization and every
 * opening go through the same repaint, so the tiers and the rifle follow the player's present
 * progress. The label and the picture each look up the rifle through the same track search, which
 * keeps them on the same weapon. Closing stops the scope effect, and the next repaint starts it
 * again.
 */
#include "game/ui/blacklist/BlacklistEventRewardDialogMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/input/InputLock.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/blacklist/track/BlacklistEventMainReward.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CBlacklistEventRewardDialogMenu);

void CBlacklistEventRewardDialogMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                             OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                             OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                                             CPlayerTopBar* playerTopBar, CNewGamePlusProvider& newGamePlus,
                                             const ServerData::CWeaponsConfigBase& weaponsConfig, OrvaneEngine::ITranslation& translation,
                                             CUser& user, const CResourceConfigs& resourceConfigs)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _newGamePlus = &newGamePlus;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
    _user = &user;
    _resourceConfigs = &resourceConfigs;
}

EInputLockLayer CBlacklistEventRewardDialogMenu::InputLockLayer() const
{
    return EInputLockLayer::MenuOverMenu;
}

void CBlacklistEventRewardDialogMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    Repaint();
}

void CBlacklistEventRewardDialogMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Campaign tier, claims and owned weapons may have changed since the last opening, so the
    // painting done at initialization is not enough.
    Repaint();
}

void CBlacklistEventRewardDialogMenu::OnMenuCloseEnd()
{
    CMorvikMenuCore::OnMenuCloseEnd();
    _scopeTweener->Disable();
}

void CBlacklistEventRewardDialogMenu::Repaint()
{
    _tierText->SetValue(GetDisplayTierText());
    // The first opening can find the effect already started by initialization; the check keeps it
    // from being enabled a second time.
    if (!_scopeTweener->IsRunning())
    {
        _scopeTweener->Enable();
    }
    RepaintWeapon();
}

std::string CBlacklistEventRewardDialogMenu::GetDisplayTierText() const
{
    // The campaign's tier, put through the display conversion, is both ends of the range to begin
    // with. Without a rifle on the track, the label shows this one tier.
    const int current = _newGamePlus->GetDisplayTier(_user->PlayModes().GetCampaign().GetLastUnlockedChapterTier());
    int first = current;
    int last = current;
    auto& liveEvents = _user->LiveEvents();
    const auto& active = liveEvents.ActiveEvent();
    // The track's rifle, also where the draw gave a player who holds it already its stand-in in gold: that player is
    // told the tiers held, as one who claimed it is.
    const auto* weapon = active && !active->ProgressRewards().empty()
                             ? CBlacklistEventMainReward::FindTrackRifle(*_user, *active, *_weaponsConfig)
                             : nullptr;
    if (weapon)
    {
        const int tiers = _weaponsConfig->GetNextTiers(weapon->Id());
        // The range includes its first tier, hence the minus one: from tier 7, three tiers give 7
        // to 9, and a single tier gives 7 alone.
        last = first + tiers - 1;
        const auto data = liveEvents.TryGetEventDataByInstanceId(active->InstanceId());
        // Without event data the reward does not count as still to win, so the tiers the player
        // owns decide, if there are any.
        const bool stillToWin = data && data->GetUnclaimedWeaponRewardConfigOrDefault(*_weaponsConfig);
        int highest = 0;
        // While the reward is still to win, or when the player owns no tier of the rifle, the
        // range counted from the campaign's tier stays.
        if (!stillToWin && _user->Weapons().TryGetHighestOwnedTier(weapon->Id(), highest))
        {
            // Counts back from the highest tier held: 9 with three tiers gives 7 to 9. The lower
            // bound of 1 matters for low tiers: 2 with three tiers would start at 0, and so shows
            // 1 to 2.
            first = std::max(highest - tiers + 1, 1);
            last = highest;
        }
    }
    // A missing translation falls back to the key itself.
    const std::string word = _translation->GetText("General.Tier").value_or("General.Tier");
    return first == last ? Format("{0} {1}", word, first) : Format("{0} {1}-{2}", word, first, last);
}

void CBlacklistEventRewardDialogMenu::RepaintWeapon()
{
    // The track's rifle is shown also to a player who holds it already and drew its stand-in in gold.
    const auto& active = _user->LiveEvents().ActiveEvent();
    const auto* weapon = active ? CBlacklistEventMainReward::FindTrackRifle(*_user, *active, *_weaponsConfig) : nullptr;
    // Stays null when there is no active event or no rifle on its track, and the plate and the
    // rifle display below both work from that one value.
    const auto* look = weapon ? _resourceConfigs->GetWeaponConfig(weapon->Id()) : nullptr;
    // The plate is an optional reference, so a layout without one skips this step.
    if (_weaponPlate)
    {
        _weaponPlate->SetActive(look != nullptr);
    }
    // Called with a null look as well, so the name and image are handled on every repaint and not
    // only when there is a rifle.
    CBlacklistEventMainReward::ShowRifle(look, *_translation, _weaponNameText, _weaponImage);
}

OrvaneEngine::CUiComponentText& CBlacklistEventRewardDialogMenu::TierText() const
{
    return *_tierText;
}

OrvaneEngine::CTweener& CBlacklistEventRewardDialogMenu::ScopeTweener() const
{
    return *_scopeTweener;
}

} // namespace Morvik
