#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
class IOrvaneTimeSpanProvider;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CConnectionStatusProvider;
class CMorvikCountdown;
class IServerTime;

/// The live event's countdown on its tray icon: the time to the event's end, or while it is announced to its start,
/// by the server's clock; a tick and a word once that moment has passed, and the missing connection while offline.
/// It counts only while the map is the main menu's open tab; elsewhere nobody sees it.
class CLiveEventTrayIconTimer final : public Platform::CComponent,
                                      public OrvaneEngine::OrvaneFramework::IConstructable,
                                      public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr const char* NoInternetTextTranslationKey = "Mission.Bonus.NoInternet";
    static constexpr const char* FinishedTextTranslationKey = "FakeEvent.Finish";

    void Inject(CConnectionStatusProvider& connectionStatusProvider, OrvaneEngine::ITranslation& translation, IServerTime& serverTime,
                OrvaneEngine::IEventBus& eventBus);
    void Construct() override;
    void Initialize() override;

    void SetActiveEventEndTime(std::int64_t endTimeInMs);
    void SetUpcomingEventStartTime(std::int64_t startTimeInMs);
    void SetCountdownActive(bool active);
    bool IsCountdownActive() const { return _isCountdownActive; }
    std::int64_t TargetTimeInMs() const;
    /// What the label says now.
    std::string Text() const;

private:
    void SetTarget(std::int64_t timeInMs);
    std::string Localized(const char* key) const;

    Platform::CRef<CMorvikCountdown> _countdown;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatusProvider;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<IServerTime> _serverTime;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;
    bool _isCountdownActive = false;

    AUTHORED_FIELDS(CLiveEventTrayIconTimer, _countdown)
};

} // namespace Morvik
