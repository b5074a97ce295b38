/*
 * Runs the headshot event's queue screen: it shows the time left, the player's place and the skip
 * offers, and leaves once the queue ends. The countdown drives the screen, because asking it for
 * its text also repaints the place, the bar and the buttons. A change of connection swaps the
 * online and offline variants. The queue can end by a paid skip, by the countdown reaching its
 * target or by the event's own refresh, and a flag reset at each opening lets just the first of
 * these through.
 */
#include "game/ui/headshot/queue/HeadshotQueueMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/events/Slider.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/math/Math.h"
#include "engine/menus/IMenu.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "data/values/AdvertisementValueEntity.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/EAdPlacement.h"
#include "data/values/EValueEntity.h"
#include "game/clock/LocalTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/SavedFakeEventsData.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/buttons/UiBuyButton.h"
#include "game/ui/menus/text/TextDotsAnimator.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MonoPanel.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;
using OrvaneEngine::CMath;
using ServerData::CHeadshotManiaConfig;

REGISTER_COMPONENT(CHeadshotQueueMenu);

namespace HeadshotQueueMenuDetail
{
constexpr const char* SearchIcon = "<sprite name=\"headshot/queue/search\">";
} // namespace HeadshotQueueMenuDetail

void CHeadshotQueueMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CConnectionStatusProvider& connectionStatus, CUserFakeEvents& fakeEvents, ILocalTime& localTime,
                                OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _connectionStatus = &connectionStatus;
    _fakeEvents = &fakeEvents;
    _localTime = &localTime;
    _translation = &translation;
}

void CHeadshotQueueMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    InitializeSkipButtons();
    // The countdown reads its clock through this menu's GetTimestampInMs, so it agrees with the
    // time text and the gold price, which use the same clock.
    _countdown->SetTimeProvider(*this);
    _countdown->SetTimeTextFunc([this] { return UpdateCountdownText(); });
    // GetFormatTime dereferences this pointer, which is null until here.
    _timeFormat = &OrvaneEngine::IOrvaneTimeSpanProvider::ProviderDefaultTwoParts();
    Bus().Subscribe<CConnectionStatusRefreshSignal>(*this, [this](const CConnectionStatusRefreshSignal&) { OnConnectionStatusRefresh(); });
    Bus().Subscribe<CFakeEventRefreshSignal>(*this, [this](const CFakeEventRefreshSignal&) { OnEventRefresh(); });
}

void CHeadshotQueueMenu::OnEventRefresh()
{
    // The event left the queue by itself: the clock jumped past its end (the countdown only calls back within a
    // second of its target) or the event's own tick came first. The event menu follows all the same.
    if (_openedInQueue && !IsInQueue())
    {
        OnQueueTimerExpired();
    }
}

void CHeadshotQueueMenu::OnConnectionStatusRefresh()
{
    // The table follows the connection while it is open: the time and the skips go with it and come back with it.
    const auto state = State();
    // Signals that do not change the connection are dropped, and so are those for a menu closed or
    // closing: the next opening draws everything afresh.
    if (IsOnline() == _shownOnline || state == OrvaneEngine::EMenuState::Closed || state == OrvaneEngine::EMenuState::Closing)
    {
        return;
    }
    // This call also records the connection now shown, which the check above compares with next
    // time.
    UpdateDisplayTimer();
    UpdatePlayerPosition();
    UpdateSkipButtons();
}

void CHeadshotQueueMenu::InitializeSkipButtons()
{
    // Both buttons end in the same SkipQueue, whichever way the player pays.
    for (CUiBuyButton* button : {_hardCurrencySkipButton.Get(), _adSkipButton.Get()})
    {
        button->SetSuccessAction([this] { SkipQueue(); });
        // Asked again just before the gold is taken or the advert starts: the queue may have run out since the
        // button was drawn.
        button->SetCondition([this] { return IsInQueue(); }, [this] { UpdateSkipButtons(); });
    }
    _adSkipButton->SetPrice(ServerData::CAdvertisementValueEntity::CreateNew(ServerData::EAdPlacement::HeadshotEventQueueSkip,
                                                                             ServerData::CAdvertisementValueEntity::RewardedAdType));
    _adSkipButton->SetAdText(Translate("Generic.Free"));
    // The label is set as ready text, so a change of language has to set it again.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&)
                                                { _adSkipButton->SetAdText(Translate("Generic.Free")); });
}

std::int64_t CHeadshotQueueMenu::GetTimestampInMs() const
{
    return _localTime->GetCurrent();
}

CUiBuyButton& CHeadshotQueueMenu::HardCurrencySkipButton() const
{
    return *_hardCurrencySkipButton;
}

CUiBuyButton& CHeadshotQueueMenu::AdSkipButton() const
{
    return *_adSkipButton;
}

CSlider& CHeadshotQueueMenu::ProgressSlider() const
{
    return *_progressSlider;
}

OrvaneEngine::CUiComponentText& CHeadshotQueueMenu::QueuePositionText() const
{
    return *_queuePositionText;
}

CMorvikCountdown& CHeadshotQueueMenu::Countdown() const
{
    return *_countdown;
}

CHeadshotManiaFakeEvent& CHeadshotQueueMenu::Event() const
{
    return _fakeEvents->HeadshotMania();
}

std::string CHeadshotQueueMenu::Translate(const std::string& key) const
{
    // A key without a translation is shown as the key itself.
    return _translation->GetText(key).value_or(key);
}

void CHeadshotQueueMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Without this reset, a menu that once handed over would ignore the end of the queue at later
    // openings.
    _queueLeft = false;
    _openedInQueue = IsInQueue();
    _searchingForPlayersTextAnimator->StartAnimation(std::string(HeadshotQueueMenuDetail::SearchIcon) + " " +
                                                     Translate("HeadshotEvent.SearchingForPlayers"));
    if (IsInQueue() && Event().InitialQueuePosition() <= 0)
    {
        LogWarning("The headshot event's queue starts at place {}: its bar shows the queue done", Event().InitialQueuePosition());
    }
    UpdateDisplayTimer();
    UpdatePlayerPosition();
    // The table is made transparent and shrunk to a tenth before the animation starts, so it does
    // not flash at full size first.
    PrepareItemsForAnimation();
    PlayShowAnimation().OwnedBy(*this).CancelledBy(CtsProvider().Token()).Forget();
    UpdateSkipButtons();
}

void CHeadshotQueueMenu::UpdateDisplayTimer()
{
    const bool online = IsOnline();
    _shownOnline = online;
    _countdown->SetActive(online);
    _countdownWrapper->SetActive(online);
    _countdownNoInternetWrapper->SetActive(!online);
    // Offline the target and the callback are left as they are; the return of the connection sets
    // both again.
    if (!online)
    {
        return;
    }
    _countdown->SetTargetTime(GetTargetTime());
    // One hand-over an opening: every opening starts from no callback, and the close drops the one left.
    _countdown->ClearTimeCallbacks();
    // A reconnection also comes through here within one opening, and clearing first keeps it from
    // adding a second callback.
    _countdown->AddTimeCallback([this] { OnQueueTimerExpired(); }, 0, true);
}

std::int64_t CHeadshotQueueMenu::GetTargetTime() const
{
    const std::int64_t seconds = Event().NextStateStartTime().InSeconds;
    // The event gives seconds and the clock milliseconds: 12 becomes 12000. A start time of zero
    // or less gives 0, which the time text shows as no time left.
    return seconds > 0 ? seconds * 1000 : 0;
}

float CHeadshotQueueMenu::QueueProgress(int initialPosition, int position)
{
    // Returning here also keeps the division below from dividing by zero.
    if (initialPosition <= 0)
    {
        return 1.0f;
    }
    // From place 30 to place 20 is 10 / 30 = 0.3333, rounded to 333 thousandths, so 0.333. A place
    // behind the start, such as 35 of 30, clamps to 0, and a negative place clamps to 1.
    const float progress = std::clamp(static_cast<float>(initialPosition - position) / static_cast<float>(initialPosition), 0.0f, 1.0f);
    return static_cast<float>(CMath::RoundToInt(progress * 1000.0f)) / 1000.0f;
}

void CHeadshotQueueMenu::UpdatePlayerPosition()
{
    // Offline an icon stands in for the number and the bar is emptied, so no old place stays on
    // show.
    if (!IsOnline())
    {
        _queuePositionText->SetValue(
            _translation->GetText("HeadshotEvent.QueuePosition", std::vector<std::string>{InlineNoConnectionIcon}).value_or(""));
        _progressSlider->SetValueWithoutNotify(0);
        return;
    }
    const auto& event = Event();
    _progressSlider->SetValueWithoutNotify(QueueProgress(event.InitialQueuePosition(), event.QueuePosition()));
    // A place below zero is written as 0.
    const std::string position = Format("<color={0}><size=70>{1}</size></color>", TextColor, std::max(event.QueuePosition(), 0));
    _queuePositionText->SetValue(_translation->GetText("HeadshotEvent.QueuePosition", std::vector<std::string>{position}).value_or(""));
}

void CHeadshotQueueMenu::PrepareItemsForAnimation()
{
    auto& group = _tablePanel->CanvasGroup();
    group.SetEnabled(true);
    group.SetAlpha(0);
    _tablePanel->Object().Transform().SetLocalScale(vec3(HiddenScale));
}

CTask<> CHeadshotQueueMenu::PlayShowAnimation()
{
    CCanvasGroup* group = &_tablePanel->CanvasGroup();
    // The fade is started but not awaited. The task ends with the scale after 0.32 seconds, while
    // the fade takes 0.36. The lambda copies the group pointer, so it does not depend on this
    // coroutine's locals.
    TweenFloat(*this, 0, 1, ShowFadeDuration, [group](float alpha) { group->SetAlpha(alpha); }).SetEase(EEase::InOutSine).SetUnscaled();
    co_await TweenScale(_tablePanel->Object().Transform(), 1.0f, ShowScaleDuration).SetEase(EEase::OutBack).SetUnscaled();
}

void CHeadshotQueueMenu::UpdateSkipButtons()
{
    // No skip is offered once the event has left the queue, so a press can never pay for nothing.
    const bool canSkip = IsOnline() && IsInQueue();
    const bool showGold = canSkip && CHeadshotManiaConfig::ShowSkipQueueHardCurrencyButton();
    const bool showAd = canSkip && CHeadshotManiaConfig::ShowSkipQueueAdButton();
    _hardCurrencySkipButton->Object().SetActive(showGold);
    _adSkipButton->Object().SetActive(showAd);
    // Both buttons say "skip queue" above their price, from the layout; the advert's price reads as free.
    if (showGold)
    {
        const int price = GetHardCurrencySkipPriceValue();
        // The price is at least 1 and the field starts at 0, so the first draw always sets it. The
        // field outlives hiding and closing, so an unchanged price is not set again.
        if (price != _shownHardCurrencyPrice)
        {
            _shownHardCurrencyPrice = price;
            _hardCurrencySkipButton->SetPrice(ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::HardCurrency, price));
        }
    }
}

// The countdown calls this for its text, but it also moves the place, the bar and the gold price
// along with the time. Dropping the two updates would freeze them between openings and connection
// changes.
std::string CHeadshotQueueMenu::UpdateCountdownText()
{
    UpdatePlayerPosition();
    UpdateSkipButtons();
    const std::string time = Format("<color={0}>{1}</color>", TextColor, GetFormatTime());
    return _translation->GetText("Generic.TimeLeft", std::vector<std::string>{time}).value_or(time);
}

std::string CHeadshotQueueMenu::GetFormatTime() const
{
    const std::int64_t left = GetTargetTime() - GetTimestampInMs();
    // Rounding up keeps a started second on show: 1500 ms left reads as 2 seconds and 1 ms as 1.
    // Past the target the result stays at 0.
    const std::int64_t seconds = std::max<std::int64_t>(CMath::CeilToLong(static_cast<double>(left) / 1000.0), 0);
    return OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds, *_timeFormat);
}

int CHeadshotQueueMenu::GetHardCurrencySkipPriceValue() const
{
    const double queueMs = static_cast<double>(CHeadshotManiaConfig::QueueDuration().InSeconds) * 1000.0;
    // Without a queue length there is no share to work out, so the lowest price is returned before
    // the division.
    if (queueMs <= 0)
    {
        return 1;
    }
    // A device clock turned back leaves more than a whole queue to wait: that still costs the full price, no more.
    const double leftMs = std::min(static_cast<double>(GetTargetTime() - GetTimestampInMs()), queueMs);
    // With a queue of 600 seconds and a full price of 40, 150 seconds left cost 0.25 * 40 = 10.
    // With 3 seconds left the share gives 0.2, which is raised to 1, as is a negative share once
    // the target has passed.
    return CMath::RoundToInt(std::max(leftMs / queueMs * CHeadshotManiaConfig::MaxHcSkipQueuePrice, 1.0));
}

bool CHeadshotQueueMenu::IsOnline() const
{
    return _connectionStatus->IsOnline();
}

bool CHeadshotQueueMenu::IsInQueue() const
{
    const auto& event = Event();
    // The state is read only after the event reports it as initialized.
    return event.IsEventStateInitialized() && event.GetEventState() == EHeadshotManiaEventState::InQueue;
}

void CHeadshotQueueMenu::SkipQueue()
{
    if (_queueLeft)
    {
        return;
    }
    // Set before the close and the signal, so a refresh or countdown call that follows from them
    // finds the queue already left. Unlike OnQueueTimerExpired, this path does not ask for the
    // event menu itself.
    _queueLeft = true;
    CloseThisMenu();
    Bus().Send(CHeadshotEventQueueFinishSignal{});
}

void CHeadshotQueueMenu::OnQueueTimerExpired()
{
    const auto state = State();
    // The countdown and the event's refresh can both report the same end; the second one stops
    // here.
    if (_queueLeft || state == OrvaneEngine::EMenuState::Closing || state == OrvaneEngine::EMenuState::Closed)
    {
        return;
    }
    _queueLeft = true;
    // After a refresh the event has already left the queue, so the finish signal goes out only
    // when the countdown got here first.
    if (IsInQueue())
    {
        Bus().Send(CHeadshotEventQueueFinishSignal{});
    }
    // This menu goes and the event menu comes in its place, asked for once. This menu is closed by itself rather than
    // as the topmost one, which a pop-up over it (the gold packs) may be.
    CloseThisMenu();
    Bus().Send(COpenMenuSignal(EMenuId::HeadshotEventMenu, false));
}

void CHeadshotQueueMenu::OnMenuCloseEnd()
{
    _searchingForPlayersTextAnimator->StopAnimation();
    _countdown->SetActive(false);
    // The callback captures this menu, so it must not stay registered after the close.
    _countdown->ClearTimeCallbacks();
    CMorvikMenuCore::OnMenuCloseEnd();
}

} // namespace Morvik
