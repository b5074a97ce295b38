/*
 * Runs the contracts menu: a daily, a weekly and an event tab that share one header, viewer and
 * card list. _contractType is the state the rest hangs on: it is set before an opening or by
 * Repaint, read by Refresh and the badge counts, and put back to None when the menu has closed. A
 * tab switch goes through Repaint, which stores the type, refreshes the parts and plays the list's
 * entrance, and then through SetCurrentTabButton. Signals about progress, language, new contracts
 * and event state repaint in place, without that entrance. An event tab that cannot be shown
 * leaves the current tab as it was.
 */
#include "game/ui/contracts/ContractsMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/values/EGlobalVariable.h"
#include "data/weapons/WeaponConfig.h"
#include "data/weapons/WeaponsConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/WeaponResourceConfig.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/HintType.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEventData.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/contracts/header/ContractsMenuHeader.h"
#include "game/ui/contracts/header/ContractsMenuViewer.h"
#include "game/ui/contracts/list/ContractsMenuList.h"
#include "game/ui/contracts/list/ContractsMenuTitleArea.h"
#include "game/ui/contracts/liveevent/LiveEventProgressionRewardsPanel.h"
#include "game/ui/markers/badges/UiMarker.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"

#include <cstdint>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractId;
using ServerData::EContractType;
using ServerData::ELiveEvent;

REGISTER_COMPONENT(CContractsMenu);

namespace ContractsMenuDetail
{
constexpr float WeaponPulseScale = 1.4f;
constexpr float WeaponPulseDuration = 0.2f;
constexpr int WeaponPulseLoops = 4;
constexpr float WeaponPulseDelay = 0.36f;
} // namespace ContractsMenuDetail

void CContractsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                            OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                            OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                            CUser& user, const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                            OrvaneEngine::ITranslation& translation)
{
    // The base takes its share of the services first; the rest are kept as references to objects
    // owned elsewhere.
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
    _resourceConfigs = &resourceConfigs;
    _weaponsConfig = &weaponsConfig;
    _translation = &translation;
}

CContractsMenuList& CContractsMenu::List() const
{
    return *_list;
}

CContractsMenuHeader& CContractsMenu::Header() const
{
    return *_header;
}

CContractsMenuTitleArea& CContractsMenu::TitleArea() const
{
    // Reached through the header, so _header must be set before Initialize subscribes to the title
    // area's timer.
    return _header->TitleArea();
}

CContractsMenuViewer& CContractsMenu::Viewer() const
{
    return *_viewer;
}

CLiveEventProgressionRewardsPanel& CContractsMenu::ProgressionRewardsPanel() const
{
    return *_liveEventsProgressionRewardsPanel;
}

OrvaneEngine::CUiButton& CContractsMenu::LiveEventQuestionButton() const
{
    return *_liveEventQuestionButton;
}

OrvaneEngine::CUiButton& CContractsMenu::DailyButton() const
{
    return *_dailyButton;
}

OrvaneEngine::CUiButton& CContractsMenu::WeeklyButton() const
{
    return *_weeklyButton;
}

OrvaneEngine::CUiButton& CContractsMenu::EventButton() const
{
    return *_eventButton;
}

CObject& CContractsMenu::OfflinePanel() const
{
    return *_offlinePanel;
}

void CContractsMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    _dailyButton->SetAction([this] { SwitchToDailyContracts(); });
    _eventButton->SetAction([this] { TrySwitchToEventContracts(); });
    _weeklyButton->SetAction([this] { SwitchToWeeklyContracts(); });
    _liveEventQuestionButton->SetAction([this] { Bus().Send(COpenExplanationMenuSignal(EHintType::LiveEventChristmas)); });
    TitleArea().OnTimeFinished().Subscribe(*this, [this] { OnTimeFinished(); });
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { Refresh(); });
    // The badges are given callbacks rather than numbers, so their counts are worked out from the
    // contracts and the current tab when asked for. That is why a change to either has to be
    // followed by RefreshMarkers.
    CreateMarker([this] { return GetCountDailyMarkers(); }, EMenuMarkerType::Important, *_dailyMarkerPoint, EMenuMarkerInfoType::Auto);
    CreateMarker([this] { return GetCountWeeklyMarkers(); }, EMenuMarkerType::Important, *_weeklyMarkerPoint, EMenuMarkerInfoType::Auto);
    CreateMarker([this] { return GetCountEventMarkers(); }, EMenuMarkerType::Important, *_eventMarkerPoint, EMenuMarkerInfoType::Auto);

    auto& bus = Bus();
    bus.Subscribe(this, &CContractsMenu::OnContractProgressChanged);
    bus.Subscribe(this, &CContractsMenu::OnLiveEventsStateChanged);
    // Harmless while the menu is closed: Refresh returns at once when the type is None, and the
    // next opening repaints anyway.
    bus.Subscribe<CContractsGeneratedSignal>(*this, [this](const CContractsGeneratedSignal&) { Refresh(); });
    bus.Subscribe<CMainMenuHudTabSwitchedSignal>(*this,
                                                 [this](const CMainMenuHudTabSwitchedSignal&)
                                                 {
                                                     // A menu still opening or already closing ignores
                                                     // the tab switch, so CloseThisMenu is asked for from
                                                     // the Opened state alone.
                                                     if (State() == OrvaneEngine::EMenuState::Opened)
                                                     {
                                                         CloseThisMenu();
                                                     }
                                                 });
    // The explanation that opens over this menu hides the top bar itself and puts back what it found. Hiding the bar
    // here as well, on the same opening, would have it find the bar hidden and leave it so for the rest of the game.
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
}

void CContractsMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Opening the menu on any tab counts as having seen the new contracts, so the flag is cleared
    // before a tab is chosen.
    _user->GlobalVariables().SetVariable(ServerData::EGlobalVariable::NewContractsGenerated, false);
    const EContractType wanted = _contractType;
    // Asked for the event tab with no event to show there (a late toast, a go-to from elsewhere, an event that
    // ended on the way), the menu opens on the daily tab rather than on none.
    if (wanted == EContractType::LiveEvent && TrySwitchToEventContracts())
    {
        return;
    }
    // What is left after this is Daily, a failed LiveEvent, or None when no tab was set since the
    // last close; the three of them end on the daily tab.
    if (wanted == EContractType::Weekly)
    {
        SwitchToWeeklyContracts();
        return;
    }
    SwitchToDailyContracts();
}

void CContractsMenu::OnMenuCloseEnd()
{
    _list->StopAnimation();
    _liveEventsProgressionRewardsPanel->SetVisible(false);
    // Killed before the scale is reset, so the tween cannot write over it; a pulse cut off
    // part-way would otherwise leave the weapon enlarged for the next opening.
    _weaponPulseTween.Kill();
    _liveEventWeaponRt->Transform().SetLocalScale(vec3(1));
    // None marks the menu as closed: Refresh and OnContractProgressChanged do nothing until a tab
    // is set again, and the next opening falls back to the daily tab unless SetActiveTab is called
    // first.
    _contractType = EContractType::None;
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CContractsMenu::SwitchToDailyContracts()
{
    // Repaint goes first because it stores the new type. SetCurrentTabButton then refreshes the
    // badges, and their counts read that type.
    Repaint(EContractType::Daily);
    SetCurrentTabButton(EContractType::Daily);
}

void CContractsMenu::SwitchToWeeklyContracts()
{
    Repaint(EContractType::Weekly);
    SetCurrentTabButton(EContractType::Weekly);
}

// Works down from the best case: an active event with a tab here, the blacklist event, no events,
// a locked event, then one that has yet to start. Only the first changes the tab and returns true;
// OnMenuOpenStart relies on false to fall back to the daily tab.
bool CContractsMenu::TrySwitchToEventContracts()
{
    auto& liveEvents = _user->LiveEvents();
    if (const auto& event = liveEvents.ActiveEvent())
    {
        if (event->EventId() != ELiveEvent::BlacklistEvent)
        {
            Repaint(EContractType::LiveEvent);
            SetCurrentTabButton(EContractType::LiveEvent);
            return true;
        }
        // The placeholder check comes before the menu is opened, so a player without a connection
        // gets a tooltip instead of the blacklist menu.
        if (event->IsOfflinePlaceholder())
        {
            ShowTooltip(Localized("Dialog.NoInternetConnection"));
            return false;
        }
        Bus().Send(COpenMenuSignal(EMenuId::BlacklistEventMenu, true));
        return false;
    }
    const auto& events = liveEvents.Events();
    if (events.empty())
    {
        ShowTooltip(Localized("Tooltip.NoUpcomingEvents"));
        return false;
    }
    // The list is known to be non-empty here, so front() is valid. The first event alone decides
    // which explanation is given.
    const auto& first = *events.front();
    if (!first.IsUnlocked())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.CompleteMission", {std::to_string(first.NumCompletedNormalMissionsToUnlock())}));
        return false;
    }
    if (first.HasAnyOfStateFlags(ELiveEventStateFlags::Future) || first.HasAnyOfStateFlags(ELiveEventStateFlags::Upcoming))
    {
        // Whole seconds, rounded down: 90,500 ms gives 90. A start time that has just passed can
        // make this negative, and the call below then shows zero.
        const std::int64_t seconds = liveEvents.GetRemainingTimeToNextEventInMs() / 1000;
        ShowTooltip(Localized("Event.Starts.In") + ": " +
                    OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds > 0 ? seconds : 0, *_timeFormatProvider));
    }
    return false;
}

void CContractsMenu::SwitchToDailyRewardsAndPulseGotoButtons()
{
    // The switch comes first so that the list already holds the daily cards when their buttons are
    // told to pulse.
    SwitchToDailyContracts();
    _list->PulseAllGoToButtons(true);
}

void CContractsMenu::PulseLiveEventWeaponReward()
{
    using namespace ContractsMenuDetail;
    // A second call during a pulse starts afresh. Without the kill two tweens would drive the same
    // scale, and without the reset to 1 the new one would start from whatever size the old one had
    // reached, say 1.2.
    _weaponPulseTween.Kill();
    auto& weapon = _liveEventWeaponRt->Transform();
    weapon.SetLocalScale(vec3(1));
    _weaponPulseTween = TweenScale(weapon, WeaponPulseScale, WeaponPulseDuration)
                            .SetDelay(WeaponPulseDelay)
                            .SetEase(EEase::InOutSine)
                            .SetLoops(WeaponPulseLoops, ELoopType::Yoyo)
                            .SetUnscaled();
}

// The full repaint for a change of tab. The type has to be stored before Refresh, which paints
// whatever _contractType says, and the entrance comes last so that it plays on the new tab's
// cards. Refresh alone is for updates in place.
void CContractsMenu::Repaint(EContractType type)
{
    _liveEventsProgressionRewardsPanel->SetVisible(type == EContractType::LiveEvent);
    _contractType = type;
    Refresh();
    _list->ShowAnimation();
}

void CContractsMenu::PlaceList()
{
    // The cards begin under the header, which on the event tab takes the track's room too.
    const float top = _header->GetHeight() + _listGap;
    // With a header 180 high and the gap of 20, top is 200: the list moves to y -200 and its
    // height delta becomes -220, the header's room plus a gap above and a gap below. The
    // horizontal position and width stay as authored.
    auto& rect = CRectTransform::Of(_list->Object());
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -top});
    rect.SetSizeDelta({rect.SizeDelta().x, -(top + _listGap)});
}

void CContractsMenu::RepaintLiveEventWeapon()
{
    // Cleared up front so that leaving early at a missing link reports no sprite rather than the
    // previous event's.
    _liveEventWeaponSprite.clear();
    const auto& event = _user->LiveEvents().ActiveEvent();
    // Each step yields null when the one before it did: no active event, no data for that
    // instance, no weapon reward or no resource for the weapon all end with the weapon hidden.
    const auto data = event ? _user->LiveEvents().TryGetEventDataByInstanceId(event->InstanceId()) : nullptr;
    const auto* weapon = data ? data->GetWeaponRewardConfigOrDefault(*_weaponsConfig) : nullptr;
    const auto* resource = weapon ? _resourceConfigs->GetWeaponConfig(weapon->Id()) : nullptr;
    _liveEventWeaponRt->Object().SetActive(resource != nullptr);
    if (!resource)
    {
        return;
    }
    _liveEventWeaponSprite = resource->PopUpPreviewIcon;
    _liveEventWeaponImage->SetSprite(LoadSpriteOrDefault(_liveEventWeaponSprite));
}

void CContractsMenu::Refresh()
{
    // Language and contract signals arrive while the menu is closed too, when there is no tab to
    // paint.
    if (_contractType == EContractType::None)
    {
        return;
    }
    _offlinePanel->SetActive(!_user->Contracts().HasContracts());
    _header->Repaint(_contractType);
    _viewer->Repaint(_contractType);
    // Must follow the header's repaint, since the list's place is measured from the height the
    // header has for this tab.
    PlaceList();
    if (_contractType == EContractType::LiveEvent)
    {
        RepaintLiveEventWeapon();
    }
    // The list gets a way to ask for a whole refresh, so a change made from a card also reaches
    // the header, the viewer and the badges.
    _list->Repaint(_contractType, [this] { Refresh(); });
    RefreshMarkers();
}

// Called with the tab now showing. That tab's button is the one that cannot be pressed, so a tap
// cannot replay its entrance; the other two stay selectable.
void CContractsMenu::SetCurrentTabButton(EContractType type)
{
    SetActiveButton(*_dailyButton, *_dailyButtonImage, type != EContractType::Daily);
    SetActiveButton(*_weeklyButton, *_weeklyButtonImage, type != EContractType::Weekly);
    SetActiveButton(*_eventButton, *_eventButtonImage, type != EContractType::LiveEvent);
    RefreshMarkers();
}

void CContractsMenu::SetActiveButton(OrvaneEngine::CUiButton& button, OrvaneEngine::CUiComponentImage& image, bool selectable)
{
    button.SetInteractable(selectable);
    // White leaves the image in its own colours; the current tab takes the authored _disableColor
    // instead.
    image.SetColor(selectable ? SColor{1, 1, 1, 1} : _disableColor, true);
}

int CContractsMenu::CountClaimable(EContractType type) const
{
    int count = 0;
    for (const auto& contract : _user->Contracts().GetContracts(type))
    {
        count += contract->CanBeClaimed() ? 1 : 0;
    }
    return count;
}

int CContractsMenu::GetCountDailyMarkers() const
{
    // The tab on screen needs no badge, as its claimable cards are in view. With two daily and one
    // weekly contract to claim, the daily tab shows badges of 0 and 1; with the type at None both
    // count in full.
    return _contractType == EContractType::Daily ? 0 : CountClaimable(EContractType::Daily);
}

int CContractsMenu::GetCountWeeklyMarkers() const
{
    return _contractType == EContractType::Weekly ? 0 : CountClaimable(EContractType::Weekly);
}

int CContractsMenu::GetCountEventMarkers() const
{
    const auto& liveEvents = _user->LiveEvents();
    // Without an active event the badge is zero, even if event contracts are still held.
    if (_contractType == EContractType::LiveEvent || !liveEvents.ActiveEvent())
    {
        return 0;
    }
    // Contracts and milestone rewards share one badge: three claimable contracts and two rewards
    // make 5.
    return CountClaimable(EContractType::LiveEvent) + liveEvents.GetCountProgressRewardsToClaim();
}

void CContractsMenu::OnContractProgressChanged(const CContractProgressChangedSignal& signal)
{
    // Progress on the WatchAdsXTimes contract is left out altogether, so it repaints neither the
    // header nor the list.
    if (!signal.Contract || signal.Contract->Id() == EContractId::WatchAdsXTimes || _contractType == EContractType::None)
    {
        return;
    }
    RefreshMarkers();
    _header->Repaint(_contractType);
    // Badges and header are updated for progress on any tab, since the change may concern a tab
    // that is not showing. The list is rebuilt only when the contract belongs to the one that is.
    if (signal.Contract->Type() == _contractType)
    {
        _list->Repaint(_contractType, [this] { Refresh(); });
    }
}

void CContractsMenu::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal)
{
    // Pairs with OnTimeFinished, as an event's end can be noticed by either. Whichever runs first
    // moves the menu to the daily tab, and the other then finds the type changed and does nothing.
    if (State() == OrvaneEngine::EMenuState::Opened && _contractType == EContractType::LiveEvent && !signal.IsActive)
    {
        SwitchToDailyContracts();
    }
}

void CContractsMenu::OnTimeFinished()
{
    // The title area's timer also serves the daily and weekly tabs, where running out does not
    // mean that an event has ended.
    if (_contractType != EContractType::LiveEvent)
    {
        return;
    }
    Bus().Send(OrvaneEngine::CSignalTooltip("Event.Ended"));
    SwitchToDailyContracts();
}

void CContractsMenu::ShowTooltip(const std::string& text)
{
    // For text that is already translated, hence the false; the calls that send a translation key
    // leave that argument out.
    Bus().Send(OrvaneEngine::CSignalTooltip(text, false));
}

std::string CContractsMenu::Localized(const char* key) const
{
    // A key without a translation gives an empty string, so callers can join the result without a
    // check.
    return _translation->GetText(key).value_or("");
}

} // namespace Morvik
