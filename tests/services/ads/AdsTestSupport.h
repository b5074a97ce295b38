/*
 * Shared doubles for the ads tests: an error log, a scripted consent service, a recorder of ad
 * signals and a stepped clock. The consent service answers inside the call, so only the code under
 * test needs frames. The clock moves the device's time and the scheduler together, which lets a
 * test play a show of 30 seconds without waiting.
 */
#pragma once

#include "platform/core/DeviceClock.h"
#include "platform/core/tasks/Scheduler.h"
#include "engine/audio/IAudioManager.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/events/RootEventBus.h"
#include "engine/logging/Logger.h"
#include "services/ads/AdSignals.h"
#include "services/ads/network/ConsentSdk.h"
#include "services/ads/network/IAdsProvider.h"
#include "support/FakeAudio.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace AdsTest
{

class CLog final : public OrvaneEngine::ILogger
{
public:
    void LogLevel(OrvaneEngine::ELogLevel level, std::string_view message) override
    {
        if (level == OrvaneEngine::ELogLevel::Error)
        {
            Errors.emplace_back(message);
        }
    }
    // Goes through the text overload, so an exception logged as an error lands in Errors by its
    // message.
    void LogLevel(OrvaneEngine::ELogLevel level, const std::exception& error) override { LogLevel(level, error.what()); }
    void Decorate(ILogger&) override {}

    std::vector<std::string> Errors;
};

/// A consent service whose status and answers the test sets.
class CConsent final : public Tessaro::IConsentSdk
{
public:
    Tessaro::EConsentStatus ConsentStatus() const override { return Status; }
    void RequestConsentInfoUpdate(bool, CCompletion onComplete) override
    {
        ++Updates;
        // Changed before the callback, which may read the new status. The status changes even when
        // an error is passed on.
        Status = StatusAfterUpdate;
        onComplete(UpdateError);
    }
    void LoadAndShowConsentFormIfRequired(CCompletion onDismissed) override
    {
        ++Forms;
        Status = StatusAfterForm;
        onDismissed(FormError);
    }

    Tessaro::EConsentStatus Status = Tessaro::EConsentStatus::NotRequired;
    Tessaro::EConsentStatus StatusAfterUpdate = Tessaro::EConsentStatus::NotRequired;
    Tessaro::EConsentStatus StatusAfterForm = Tessaro::EConsentStatus::Obtained;
    std::optional<Tessaro::SConsentError> UpdateError;
    std::optional<Tessaro::SConsentError> FormError;
    int Updates = 0;
    int Forms = 0;
};

/// Records every ad signal by name, in order.
class CSignalLog final : public Platform::CLifetimeOwner
{
public:
    explicit CSignalLog(OrvaneEngine::IEventBus& bus)
    {
        bus.Subscribe<Tessaro::CAdStartedSignal>(*this, [this](const auto&) { Names.push_back("Started"); });
        bus.Subscribe<Tessaro::CAdSucceededSignal>(
            *this, [this](const Tessaro::CAdSucceededSignal& signal)
            { Names.push_back(std::string("Succeeded:") + std::string(Platform::EnumName(signal.SuccessType))); });
        bus.Subscribe<Tessaro::CAdFailedSignal>(
            *this, [this](const Tessaro::CAdFailedSignal& signal)
            { Names.push_back(std::string("Failed:") + std::string(Platform::EnumName(signal.FailReason))); });
        bus.Subscribe<Tessaro::CAdNotReadySignal>(*this, [this](const auto&) { Names.push_back("NotReady"); });
        // A unit that is no longer ready is written as "Processed", the entry that ends a finished
        // show.
        bus.Subscribe<Tessaro::CAdStateChangedSignal>(*this, [this](const Tessaro::CAdStateChangedSignal& signal)
                                                      { Names.push_back(signal.IsReady ? "Ready" : "Processed"); });
    }

    std::vector<std::string> Names;
};

/// The clocks a test steps: the scheduler's frames and the device's wall clock together.
struct SClock
{
    // The stepped time belongs to the whole process, so two of these must not overlap: the first
    // one destroyed would bring back real time for the other.
    SClock() { Platform::CDeviceClock::UseSteppedTime(1'800'000'000'000); }
    ~SClock() { Platform::CDeviceClock::UseRealTime(); }

    void Seconds(double seconds, float frame = 1.0f / 60.0f)
    {
        // Runs whole frames until the time is reached, so 0.02 seconds take two frames of 1/60.
        for (double done = 0; done < seconds; done += frame)
        {
            // Advanced before the step, so that tasks resumed by it read the new time. Fractions
            // of a microsecond are cut off, which leaves the device clock slightly behind the
            // scheduler.
            Platform::CDeviceClock::Advance(std::chrono::microseconds(static_cast<std::int64_t>(frame * 1e6)));
            Scheduler.Step(frame);
        }
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // As long as the default frame, so the loop in Seconds runs exactly once.
            Seconds(1.0f / 60.0f);
        }
    }

    Platform::CScheduler Scheduler;
};

} // namespace AdsTest
