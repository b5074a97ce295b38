/*
 * Drives the Armoury tab with one panel active at a time, held in _activePanel. Show always starts
 * on the weapon list, ShowWeaponPartsPanel moves on to the parts and the back button returns. Both
 * moves go through TrySwitchPanel to SwitchPanelAsync, which locks input, hides the old panel and
 * then shows the new one. Separately, GetCountMarkers works out the badge number, which the tab's
 * marker reads through a callback and re-reads on three signals. Inject must come before
 * Initialize, which uses the event bus.
 */
#include "game/ui/armory/ArmoryTabContent.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "data/features/dailyrewards/DailyRewardsConfigBase.h"
#include "data/values/FreeValueEntity.h"
#include "data/weapons/WeaponsConfig.h"
#include "game/input/InputLock.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/rewards/UserDailyRewards.h"
#include "game/player/weapons/UserWeapons.h"
#include "game/ui/armory/parts/WeaponPartsPanel.h"
#include "game/ui/armory/weapons/ArmorySelectWeaponPanel.h"
#include "game/ui/markers/badges/UiMarker.h"

namespace Morvik
{

REGISTER_COMPONENT(CArmoryTabContent);

// The lock is made once and kept as long as the tab, because SwitchPanelAsync has to remove the
// very object it added.
CArmoryTabContent::CArmoryTabContent() : _inputLock(std::make_unique<CInputLock>("Armory Hud", EInputLockLayer::Hud, true)) {}

// Defined here because the header only forward-declares CInputLock, and unique_ptr needs the full
// type to delete it.
CArmoryTabContent::~CArmoryTabContent() = default;

// The prize manager and the event system come as pointers and may be null, so their uses are
// checked; the references are required.
void CArmoryTabContent::Inject(OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                               CHeadshotManiaPrizeManager* eventPrizeManager, ServerData::CWeaponsConfig& weaponsConfig,
                               ServerData::CDailyRewardsConfigBase& dailyRewardsConfig, OrvaneEngine::CEventSystem* eventSystem,
                               CUser& user)
{
    CTabContent::Inject(ctsProvider, eventBus);
    _eventPrizeManager = eventPrizeManager;
    _weaponsConfig = &weaponsConfig;
    _dailyRewardsConfig = &dailyRewardsConfig;
    _eventSystem = eventSystem;
    _user = &user;
}

CBaseArmoryPanel& CArmoryTabContent::Panel(EArmoryPanelType panelType) const
{
    return *_armoryPanels.Get(panelType);
}

void CArmoryTabContent::Initialize()
{
    CMainMenuHudTabContent::Initialize();
    for (const Platform::CRef<CBaseArmoryPanel>& panel : _armoryPanels)
    {
        panel->Initialize();
        // The dictionary holds base panels, so the cast picks out the weapon list, whose upgrade
        // button is the way into the parts.
        if (auto* selectPanel = dynamic_cast<CArmorySelectWeaponPanel*>(panel.Get()))
        {
            selectPanel->SetUpgradeButtonClickAction([this](ServerData::EWeaponId weaponId, int tier)
                                                     { ShowWeaponPartsPanel(weaponId, tier); });
        }
    }
    _backPartsButton->SetAction([this] { OnBackButtonClicked(); });
    SetVisibleBackButton(false, 0);
    // Each of these signals can change what GetCountMarkers returns, so all three handlers just
    // refresh the badge.
    EventBus().Subscribe(this, &CArmoryTabContent::OnWeaponAddedOrChanged);
    EventBus().Subscribe(this, &CArmoryTabContent::OnServerTimeInitialized);
    EventBus().Subscribe(this, &CArmoryTabContent::OnWeaponSeen);
}

void CArmoryTabContent::OnHudInitialized(CGameModeHudBase& parentHud)
{
    // The marker is given a callback instead of a number, so a later Refresh can count afresh.
    _buttonMarker =
        &parentHud.CreateMarker([this] { return GetCountMarkers(); }, EMenuMarkerType::Important, *_markerPoint, EMenuMarkerInfoType::Auto);
}

// Adds one for the daily reward, one for the event prize and one for each free rifle waiting in a
// reached tier. With chapter 3 as the last unlocked, tiers 1 to 3 are searched; two such rifles
// and a daily reward marker give 3.
int CArmoryTabContent::GetCountMarkers() const
{
    int count = 0;
    if (_user->DailyRewards().CanShowClaimedDailyWeaponRewardMarker())
    {
        ++count;
    }
    if (_eventPrizeManager && _eventPrizeManager->CanShowMarkerForClaimedWeaponReward())
    {
        ++count;
    }
    const auto chapter = _user->PlayModes().GetCampaign().GetLastUnlockedChapter();
    // With no unlocked chapter the last tier is 0, and the loop below does not run.
    const int lastTier = chapter ? static_cast<int>(chapter->Id()) : 0;
    for (int tier = 1; tier <= lastTier; ++tier)
    {
        for (const ServerData::CWeaponConfig* weapon : _weaponsConfig->GetTierWeapons(tier))
        {
            // A free rifle of a reached tier that the player has not taken yet, unless the calendar gives it.
            if (dynamic_cast<const ServerData::CFreeValueEntity*>(weapon->Price().get()) &&
                !_user->Weapons().IsOwnedWeapon(weapon->Id(), -1) && !_dailyRewardsConfig->HasInRewards(weapon->ValueEntity()))
            {
                ++count;
            }
        }
    }
    return count;
}

void CArmoryTabContent::RefreshMarker()
{
    // Signals may arrive before OnHudInitialized has created the marker.
    if (_buttonMarker)
    {
        _buttonMarker->Refresh();
    }
}

void CArmoryTabContent::OnWeaponAddedOrChanged(const CWeaponAddedOrChangedSignal&)
{
    RefreshMarker();
}

void CArmoryTabContent::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    RefreshMarker();
}

void CArmoryTabContent::OnWeaponSeen(const CArmoryWeaponSeenSignal&)
{
    RefreshMarker();
}

void CArmoryTabContent::Show()
{
    Object().SetAsLastSibling();
    CMainMenuHudTabContent::Show();
    EventBus().Send(CArmoryContentVisibleChangedSignal(true));
    // The tab opens on the weapon list even if the parts were up when it was hidden.
    _activePanel = _armoryPanels.Get(EArmoryPanelType::Weapons);
    if (auto* selectPanel = GetWeaponSelectPanel())
    {
        // Repainted before the fade starts, so the list does not change while it comes into view.
        selectPanel->Repaint();
    }
    _activePanel->ShowAsync(0.1f).Forget();
}

void CArmoryTabContent::Hide()
{
    if (_activePanel)
    {
        _activePanel->HideAsync().Forget();
    }
    // Both signals go out whichever panel was up, so a listener to the second must cope with the
    // list already being shown.
    EventBus().Send(CArmoryContentVisibleChangedSignal(false));
    EventBus().Send(CArmoryBackWeaponsPartSignal());
    // _activePanel still names the panel being hidden, so this tells whether the back button is
    // up.
    if (ActivePanelType() == EArmoryPanelType::Parts)
    {
        SetVisibleBackButton(false, 0.2f);
    }
    CMainMenuHudTabContent::Hide();
}

CArmorySelectWeaponPanel* CArmoryTabContent::GetWeaponSelectPanel() const
{
    return dynamic_cast<CArmorySelectWeaponPanel*>(&Panel(EArmoryPanelType::Weapons));
}

CWeaponPartsPanel* CArmoryTabContent::GetWeaponPartsPanel() const
{
    return dynamic_cast<CWeaponPartsPanel*>(&Panel(EArmoryPanelType::Parts));
}

// Scrolls the list without bringing it up; if the Weapons panel is another kind, nothing happens.
void CArmoryTabContent::ScrollToWeaponCard(ServerData::EWeaponId weaponId, int tier) const
{
    if (auto* selectPanel = GetWeaponSelectPanel())
    {
        selectPanel->ScrollToWeapon(weaponId, tier);
    }
}

void CArmoryTabContent::ScrollAndFocusToPartPanel(ServerData::EWeaponPartType partType) const
{
    if (auto* partsPanel = GetWeaponPartsPanel())
    {
        partsPanel->ScrollAndFocusToPart(partType);
    }
}

// With the parts already up the switch is skipped, but the weapon, the signal and the back button
// are still set. The switch is not awaited, so the weapon is chosen without waiting for the panel
// to finish appearing.
void CArmoryTabContent::ShowWeaponPartsPanel(ServerData::EWeaponId weaponId, int tier)
{
    TrySwitchPanel(EArmoryPanelType::Parts);
    if (auto* partsPanel = GetWeaponPartsPanel())
    {
        partsPanel->SetSelectedWeapon(weaponId, tier);
    }
    EventBus().Send(CArmoryWeaponPanelChangedSignal(EArmoryPanelType::Parts));
    SetVisibleBackButton(true, 0.2f);
}

void CArmoryTabContent::OnBackButtonClicked()
{
    EventBus().Send(CArmoryBackWeaponsPartSignal());
    TrySwitchPanel(EArmoryPanelType::Weapons);
    SetVisibleBackButton(false, 0.2f);
}

void CArmoryTabContent::TrySwitchPanel(EArmoryPanelType panelType)
{
    if (_activePanel && _activePanel->Type() == panelType)
    {
        return;
    }
    SwitchPanelAsync(panelType).Forget();
}

// Hide and show run one after the other, and input stays locked through both because the guard
// lives until the coroutine ends.
Platform::CTask<> CArmoryTabContent::SwitchPanelAsync(EArmoryPanelType panelType)
{
    if (_eventSystem)
    {
        _eventSystem->AddInputLocker(*_inputLock);
    }
    // However the switch ends, touches come back.
    Platform::CScopeGuard unlock(
        [this]
        {
            if (_eventSystem)
            {
                _eventSystem->RemoveInputLocker(*_inputLock);
            }
        });
    if (_activePanel)
    {
        co_await _activePanel->HideAsync();
    }
    // Changed only after the hide has finished; until then ActivePanelType goes on naming the old
    // panel.
    _activePanel = _armoryPanels.Get(panelType);
    co_await _activePanel->ShowAsync(0);
}

// Fades and slides the button with staggered delays. Over 0.2 seconds, showing ends the fade at
// 0.2 and the slide at 0.3; hiding starts the slide at 0.1 and the fade at 0.15, so the button is
// already moving when it begins to fade.
void CArmoryTabContent::SetVisibleBackButton(bool visible, float duration)
{
    Platform::CCanvasGroup* group = &_backButtonContent.CanvasGroup();
    Platform::CRectTransform* rect = &_backButtonContent.RectTransform();
    // Earlier tweens have to go first, or a quick show and hide would pull the button both ways.
    _backButtonContent.KillTweens(false);
    const Platform::EEase ease = visible ? Platform::EEase::InBack : Platform::EEase::OutBack;
    Platform::TweenFade(*group, visible ? 1.0f : 0.0f, duration)
        .SetDelay(visible ? 0.0f : 0.15f)
        .SetEase(ease)
        .SetTarget(group)
        .SetUnscaled();
    Platform::TweenFloat(*this, rect->AnchoredPosition().x, visible ? 15.0f : _backButtonHidePosX, duration,
                         [rect](float x) { rect->SetAnchoredPosition({x, rect->AnchoredPosition().y}); })
        .SetDelay(0.1f)
        .SetEase(ease)
        .SetTarget(rect)
        .SetUnscaled();
    // Set at once and not when the tweens end, so a button on its way out takes no more clicks.
    group->SetInteractable(visible);
    group->SetBlocksRaycasts(visible);
}

} // namespace Morvik
