#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EContractType : int;
}

namespace Morvik
{

class CConnectionStatusProvider;
class CContractsLiveEventBanner;
class CMorvikCountdown;
class CUserContracts;
class CUserLiveEvents;
class IServerTime;

/// The contracts menu's title plate: the time to the server's next midnight on the daily tab (or "all done" with
/// it once the day's contracts are complete), "no time limit" on the weekly tab, the time to the live event's end on
/// the event tab over the event's own banner, and, without a connection, contracts or server time, a pulsing
/// no-connection sign.
class CContractsMenuTitleArea final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr std::int64_t DayMs = 86'400'000;
    static constexpr const char* TimeIcon = "<sprite name=\"icons/clock\">";
    static constexpr const char* FinishedIcon = "<sprite name=\"ui/markers/tick\">";

    CContractsMenuTitleArea();
    ~CContractsMenuTitleArea() override;

    void Inject(CConnectionStatusProvider& connectionStatus, CUserContracts& contracts, CUserLiveEvents& liveEvents,
                OrvaneEngine::ITranslation& translation, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Repaint(ServerData::EContractType type);
    void RefreshLiveEventTitle();
    /// The first server midnight after the moment, in Unix milliseconds.
    static std::int64_t NextMidnightMs(std::int64_t nowMs);

    /// Raised when the countdown on screen reaches zero.
    OrvaneEngine::CEvent<>& OnTimeFinished() { return _onTimeFinished; }
    bool IsCountdownRunning() const;
    bool IsShowingNoConnection() const;
    std::int64_t CountdownTarget() const;
    const std::string& Title() const;

private:
    std::string TimeText() const;
    void SetTitle(const std::string& text);
    std::string Localized(const char* key) const;

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<OrvaneEngine::CUiComponentText> _titleText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _noWifiImage;
    Platform::CRef<CContractsLiveEventBanner> _banner;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<CUserContracts> _contracts;
    Platform::CServiceRef<CUserLiveEvents> _liveEvents;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    ServerData::EContractType _contractType{};
    bool _showsNoConnection = false;
    Platform::CTween _noWifiColorTween;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;
    std::string _eventEndsInText;
    std::string _eventFinishedText;
    OrvaneEngine::CEvent<> _onTimeFinished{"CContractsMenuTitleArea"};

    AUTHORED_FIELDS(CContractsMenuTitleArea, _countdown, _titleText, _noWifiImage, _banner)
};

} // namespace Morvik
