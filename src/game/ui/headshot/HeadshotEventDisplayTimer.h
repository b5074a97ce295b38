#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/menus/IMenuPart.h"
#include "engine/widgets/UiCountdown.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CLocalizeTimeSpanProviderAlwaysTwoParts;
class CMorvikCountdown;
class CUserFakeEvents;
class ILocalTime;

/// The headshot event menus' countdown to the event's next stage, on the device clock: the clock icon and the time
/// left in two parts, shown only while time is left.
class CHeadshotEventDisplayTimer final : public Platform::CComponent,
                                         public OrvaneEngine::IMenuOpenStart,
                                         public OrvaneEngine::IMenuCloseEnd
{
public:
    CHeadshotEventDisplayTimer();
    ~CHeadshotEventDisplayTimer() override;

    void Inject(CUserFakeEvents& fakeEvents, ILocalTime& localTime, OrvaneEngine::ITranslation& translation);

    void OnMenuOpenStart() override;
    void OnMenuCloseEnd() override;

    /// The event's next stage, in local Unix milliseconds.
    std::int64_t GetTargetTime() const;
    std::string GetLeftTimeText() const;
    /// The seconds left, up to the next whole second, in two parts.
    std::string GetFormatTime() const;

private:
    /// The local clock as the countdown reads clocks.
    class CLocalClock final : public OrvaneEngine::ICurrentTimeProvider
    {
    public:
        explicit CLocalClock(const ILocalTime& localTime) : _localTime(localTime) {}
        std::int64_t GetTimestampInMs() const override;

    private:
        const ILocalTime& _localTime;
    };

    void RefreshTextVisibility();

    Platform::CRef<CMorvikCountdown> _countdown;
    Platform::CRef<Platform::CObject> _countdownText;

    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    std::unique_ptr<CLocalClock> _clock;
    std::shared_ptr<CLocalizeTimeSpanProviderAlwaysTwoParts> _format;

    AUTHORED_FIELDS(CHeadshotEventDisplayTimer, _countdown, _countdownText)
};

} // namespace Morvik
