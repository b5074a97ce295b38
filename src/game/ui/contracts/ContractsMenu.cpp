#include "game/ui/contracts/ContractsMenu.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/menus/MenuSignals.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "data/values/EGlobalVariable.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/player/User.h"
#include "game/player/contracts/Contract.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/contracts/list/ContractsMenuList.h"
#include "game/ui/contracts/list/ContractsMenuTitleArea.h"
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

void CContractsMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                            OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                            OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                            CUser& user, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
    _translation = &translation;
}

CContractsMenuList& CContractsMenu::List() const
{
    return *_list;
}

CContractsMenuTitleArea& CContractsMenu::TitleArea() const
{
    return *_titleArea;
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
    _titleArea->OnTimeFinished().Subscribe(*this, [this] { OnTimeFinished(); });
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { Refresh(); });
    CreateMarker([this] { return GetCountDailyMarkers(); }, EMenuMarkerType::Important, *_dailyMarkerPoint, EMenuMarkerInfoType::Auto);
    CreateMarker([this] { return GetCountWeeklyMarkers(); }, EMenuMarkerType::Important, *_weeklyMarkerPoint, EMenuMarkerInfoType::Auto);
    CreateMarker([this] { return GetCountEventMarkers(); }, EMenuMarkerType::Important, *_eventMarkerPoint, EMenuMarkerInfoType::Auto);

    auto& bus = Bus();
    bus.Subscribe(this, &CContractsMenu::OnContractProgressChanged);
    bus.Subscribe(this, &CContractsMenu::OnLiveEventsStateChanged);
    bus.Subscribe<CContractsGeneratedSignal>(*this, [this](const CContractsGeneratedSignal&) { Refresh(); });
    bus.Subscribe<CMainMenuHudTabSwitchedSignal>(*this,
                                                 [this](const CMainMenuHudTabSwitchedSignal&)
                                                 {
                                                     if (State() == OrvaneEngine::EMenuState::Opened)
                                                     {
                                                         CloseThisMenu();
                                                     }
                                                 });
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
}

void CContractsMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _user->GlobalVariables().SetVariable(ServerData::EGlobalVariable::NewContractsGenerated, false);
    const EContractType wanted = _contractType;
    // Asked for the event tab with no event to show there (a late toast, a go-to from elsewhere, an event that
    // ended on the way), the menu opens on the daily tab rather than on none.
    if (wanted == EContractType::LiveEvent && TrySwitchToEventContracts())
    {
        return;
    }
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
    _contractType = EContractType::None;
    _pulseLiveEventWeaponReward = false;
    CMorvikMenuCore::OnMenuCloseEnd();
}

void CContractsMenu::SwitchToDailyContracts()
{
    Repaint(EContractType::Daily);
    SetCurrentTabButton(EContractType::Daily);
}

void CContractsMenu::SwitchToWeeklyContracts()
{
    Repaint(EContractType::Weekly);
    SetCurrentTabButton(EContractType::Weekly);
}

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
    const auto& first = *events.front();
    if (!first.IsUnlocked())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.CompleteMission", {std::to_string(first.NumCompletedNormalMissionsToUnlock())}));
        return false;
    }
    if (first.HasAnyOfStateFlags(ELiveEventStateFlags::Future) || first.HasAnyOfStateFlags(ELiveEventStateFlags::Upcoming))
    {
        const std::int64_t seconds = liveEvents.GetRemainingTimeToNextEventInMs() / 1000;
        ShowTooltip(Localized("Event.Starts.In") + ": " +
                    OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds > 0 ? seconds : 0, *_timeFormatProvider));
    }
    return false;
}

void CContractsMenu::SwitchToDailyRewardsAndPulseGotoButtons()
{
    SwitchToDailyContracts();
    _list->PulseAllGoToButtons(true);
}

void CContractsMenu::Repaint(EContractType type)
{
    _contractType = type;
    Refresh();
    _list->ShowAnimation();
}

void CContractsMenu::Refresh()
{
    if (_contractType == EContractType::None)
    {
        return;
    }
    _offlinePanel->SetActive(!_user->Contracts().HasContracts());
    _titleArea->Repaint(_contractType);
    _list->Repaint(_contractType, [this] { Refresh(); });
    RefreshMarkers();
}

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
    return _contractType == EContractType::Daily ? 0 : CountClaimable(EContractType::Daily);
}

int CContractsMenu::GetCountWeeklyMarkers() const
{
    return _contractType == EContractType::Weekly ? 0 : CountClaimable(EContractType::Weekly);
}

int CContractsMenu::GetCountEventMarkers() const
{
    const auto& liveEvents = _user->LiveEvents();
    if (_contractType == EContractType::LiveEvent || !liveEvents.ActiveEvent())
    {
        return 0;
    }
    return CountClaimable(EContractType::LiveEvent) + liveEvents.GetCountProgressRewardsToClaim();
}

void CContractsMenu::OnContractProgressChanged(const CContractProgressChangedSignal& signal)
{
    if (!signal.Contract || signal.Contract->Id() == EContractId::WatchAdsXTimes || _contractType == EContractType::None)
    {
        return;
    }
    RefreshMarkers();
    _titleArea->Repaint(_contractType);
    if (signal.Contract->Type() == _contractType)
    {
        _list->Repaint(_contractType, [this] { Refresh(); });
    }
}

void CContractsMenu::OnLiveEventsStateChanged(const CLiveEventsStateChangedSignal& signal)
{
    if (State() == OrvaneEngine::EMenuState::Opened && _contractType == EContractType::LiveEvent && !signal.IsActive)
    {
        SwitchToDailyContracts();
    }
}

void CContractsMenu::OnTimeFinished()
{
    if (_contractType != EContractType::LiveEvent)
    {
        return;
    }
    Bus().Send(OrvaneEngine::CSignalTooltip("Event.Ended"));
    SwitchToDailyContracts();
}

void CContractsMenu::ShowTooltip(const std::string& text)
{
    Bus().Send(OrvaneEngine::CSignalTooltip(text, false));
}

std::string CContractsMenu::Localized(const char* key) const
{
    return _translation->GetText(key).value_or("");
}

} // namespace Morvik
