/*
 * Fills the contracts menu's title plate for one tab at a time. Repaint is the centre: it
 * remembers the tab, dresses the banner, clears what the previous tab left running, then sets a
 * fixed title, starts the countdown with a text function, or ends in the no-connection sign.
 * Initialize must run after Inject and before the first Repaint, because it creates the time
 * format provider that the countdown and TimeText use. The text functions capture this and run
 * later, so they read the members as they are at that moment.
 */
#include "game/ui/contracts/list/ContractsMenuTitleArea.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/tween/Tweens.h"
#include "engine/events/EventBus.h"
#include "engine/formatting/OrvaneTimeSpan.h"
#include "engine/formatting/OrvaneTimeSpanProvider.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiComponentTweenExtensions.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/clock/ServerTime.h"
#include "game/messages/account/ServerSignals.h"
#include "game/player/contracts/UserContracts.h"
#include "game/player/events/LiveEvent.h"
#include "game/player/events/UserLiveEvents.h"
#include "game/shell/ConnectionStatusProvider.h"
#include "game/ui/contracts/liveevent/ContractsLiveEventBanner.h"
#include "game/ui/widgets/LocalizeTimeSpanProvider.h"
#include "game/ui/widgets/MorvikCountdown.h"

#include <cmath>

namespace Morvik
{

using namespace Platform;
using ServerData::EContractId;
using ServerData::EContractType;

REGISTER_COMPONENT(CContractsMenuTitleArea);

namespace ContractsMenuTitleAreaDetail
{
// One swing from white to red; the yoyo takes as long again to return, so a full pulse lasts 1.6.
constexpr float NoWifiPulseDuration = 0.8f;
} // namespace ContractsMenuTitleAreaDetail

CContractsMenuTitleArea::CContractsMenuTitleArea() = default;
CContractsMenuTitleArea::~CContractsMenuTitleArea() = default;

void CContractsMenuTitleArea::Inject(CConnectionStatusProvider& connectionStatus, CUserContracts& contracts, CUserLiveEvents& liveEvents,
                                     OrvaneEngine::ITranslation& translation, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus)
{
    _connectionStatus = &connectionStatus;
    _contracts = &contracts;
    _liveEvents = &liveEvents;
    _translation = &translation;
    _serverTime = &serverTime;
    _eventBus = &eventBus;
}

void CContractsMenuTitleArea::Initialize()
{
    _timeFormatProvider = CLocalizeTimeSpanProviderAlwaysTwoParts::CreateInstance(*_translation);
    // Repaints the tab last passed to Repaint, so the plate can change between its normal title
    // and the no-connection sign while the same tab stays open.
    _eventBus->Subscribe<CConnectionStatusChangedSignal>(*this, [this](const CConnectionStatusChangedSignal&) { Repaint(_contractType); });
    _countdown->SetTimeProvider(*_serverTime);
    _countdown->AddTimeCallback([this] { _onTimeFinished.Invoke(); }, 0, false);
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RefreshLiveEventTitle(); });
    RefreshLiveEventTitle();
}

// The event countdown's text function reads these two members each time it runs, so a language
// change reaches a running countdown without a repaint.
void CContractsMenuTitleArea::RefreshLiveEventTitle()
{
    _eventEndsInText = Localized("Event.Ends.In");
    _eventFinishedText = Localized("Generic.EventFinished");
}

std::string CContractsMenuTitleArea::Localized(const char* key) const
{
    return _translation->GetText(key).value_or("");
}

std::int64_t CContractsMenuTitleArea::NextMidnightMs(std::int64_t nowMs)
{
    // Integer division rounds toward zero, so negative moments need the shift to round down: -1
    // gives day -1 and midnight 0. A moment exactly on midnight counts as the new day, so
    // 86,400,000 yields 172,800,000 and the result is later than the input.
    const std::int64_t day = nowMs >= 0 ? nowMs / DayMs : (nowMs - DayMs + 1) / DayMs;
    return (day + 1) * DayMs;
}

std::string CContractsMenuTitleArea::TimeText() const
{
    // Rounds up, so 0.2 seconds left still reads as one second and zero appears only when no time
    // is left. Negative values are shown as zero.
    const auto seconds = static_cast<std::int64_t>(std::ceil(_countdown->SecondsLeft()));
    return OrvaneEngine::SOrvaneTimeSpan::GetTime(seconds > 0 ? seconds : 0, *_timeFormatProvider);
}

void CContractsMenuTitleArea::SetTitle(const std::string& text)
{
    _titleText->SetValue(text);
}

void CContractsMenuTitleArea::Repaint(EContractType type)
{
    _contractType = type;
    _banner->Repaint(type);
    // The countdown and its text function are cleared before any branch, because the weekly tab,
    // an event tab without an event and the no-connection sign do not set them again.
    _countdown->SetActive(false);
    _countdown->SetTimeTextFunc(nullptr);
    if (_noWifiColorTween.IsActive())
    {
        _noWifiColorTween.Kill();
    }
    _showsNoConnection = false;

    // All three are needed: the daily target is computed from the server's timestamp, and the
    // daily title depends on the contracts.
    if (_connectionStatus->IsOnline() && _contracts->HasContracts() && _serverTime->IsInitialized())
    {
        _noWifiImage->Object().SetActive(false);
        switch (type)
        {
        case EContractType::LiveEvent:
        {
            const auto& event = _liveEvents->ActiveEvent();
            if (!event)
            {
                // Without an active event there is no end time to count to, so the title is blank
                // and the countdown stays inactive.
                SetTitle("");
                return;
            }
            _countdown->SetTimeTextFunc(
                [this]
                {
                    if (_countdown->SecondsLeft() <= 0)
                    {
                        return Format("{0} {1}", FinishedIcon, _eventFinishedText);
                    }
                    return Format("{0} {1}: {2}", TimeIcon, _eventEndsInText, TimeText());
                });
            _countdown->SetTargetTime(event->EndTimeInMs(), _timeFormatProvider);
            _countdown->SetActive(true);
            // Comes last, once the text function, target and active state are set, so the forced
            // update works with the new tab's values.
            _countdown->ForceUpdate();
            break;
        }
        case EContractType::Weekly:
            SetTitle(Localized("Contract.NoTimeLimit"));
            break;
        case EContractType::Daily:
        {
            if (_contracts->IsAllContractComplete(EContractType::Daily, EContractId::None))
            {
                // The translated text is itself the format string and receives the time as its
                // argument. It is looked up on each call, unlike the event texts.
                _countdown->SetTimeTextFunc([this] { return Format(Localized("Contract.Daily.AllDone"), TimeText()); });
            }
            else
            {
                _countdown->SetTimeTextFunc([this] { return Format("{0} {1}", TimeIcon, TimeText()); });
            }
            _countdown->SetTargetTime(NextMidnightMs(_serverTime->GetTimestampInMs()), _timeFormatProvider);
            _countdown->SetActive(true);
            _countdown->ForceUpdate();
            break;
        }
        default:
            break;
        }
        return;
    }

    _showsNoConnection = true;
    SetTitle(Localized("Dialog.NoInternetConnection"));
    auto& image = *_noWifiImage;
    image.Object().SetActive(true);
    // A killed tween can leave the image at any colour between white and red, so the pulse starts
    // again from white.
    image.SetColor(SColor{1, 1, 1, 1}, true);
    // Loops until the next Repaint kills it through the kept handle, and runs on unscaled time so
    // a changed time scale does not affect it.
    _noWifiColorTween = OrvaneEngine::CUiComponentTweenExtensions::DOColor(image, SColor{1, 0, 0, 1},
                                                                           ContractsMenuTitleAreaDetail::NoWifiPulseDuration, true)
                            .SetEase(EEase::InOutSine)
                            .SetLoops(-1, ELoopType::Yoyo)
                            .SetUnscaled();
}

bool CContractsMenuTitleArea::IsCountdownRunning() const
{
    return _countdown->IsEnabled();
}

// Also true when the connection is up but the contracts or the server time are not there yet.
bool CContractsMenuTitleArea::IsShowingNoConnection() const
{
    return _showsNoConnection;
}

std::int64_t CContractsMenuTitleArea::CountdownTarget() const
{
    return _countdown->TargetTimeInMs();
}

const std::string& CContractsMenuTitleArea::Title() const
{
    return _titleText->Text();
}

} // namespace Morvik
