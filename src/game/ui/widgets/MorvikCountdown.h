#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiCountdown.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CUiComponentText;
class IOrvaneTimeSpanProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class IServerTime;

/// A callback of a countdown: due once SecondsToTarget or fewer seconds remain; dropped after it fired when
/// CanRemove, else called in every frame while due.
struct CMorvikCountdownCallback
{
    std::int64_t SecondsToTarget = 0;
    std::function<void()> Callback;
    bool CanRemove = true;
};

/// A label that counts down to a moment in Unix milliseconds, once a frame, by the server clock or another clock,
/// and calls back at given numbers of seconds before it. It runs only while a screen keeps it active.
class CMorvikCountdown final : public Platform::CComponent
{
public:
    CMorvikCountdown();

    /// Stores the wish and switches the per-frame update on or off.
    void SetActive(bool active);
    /// Sets the moment and paints at once; a null format keeps the one in use.
    void SetTargetTime(std::int64_t targetTimeInMs, std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> formatProvider = nullptr);
    void SetTimeProvider(const OrvaneEngine::ICurrentTimeProvider& provider);
    /// The server clock, or the device clock while the server time is not known yet.
    void SetTimeProvider(const IServerTime& serverTime);
    void SetTimeFormatProvider(std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> provider);
    /// Writes the label with this in place of the time; empty goes back to the time.
    void SetTimeTextFunc(std::function<std::string()> textFunction) { _getTimeText = std::move(textFunction); }
    void AddTimeCallback(std::function<void()> callback, int targetSeconds, bool canRemove);
    /// Drops every callback not yet fired, as a screen that registered them does when it closes.
    void ClearTimeCallbacks() { _callbacks.clear(); }
    std::size_t TimeCallbackCount() const { return _callbacks.size(); }
    void ForceUpdate() { Repaint(); }
    /// Seconds to the target, negative after it.
    float SecondsLeft() const;
    std::int64_t TargetTimeInMs() const { return _targetTimeInMs; }

protected:
    void Update() override;

private:
    std::int64_t Now() const;
    void Repaint();
    void RunDueCallbacks();

    Platform::CRef<OrvaneEngine::CUiComponentText> _text;
    std::vector<CMorvikCountdownCallback> _callbacks;
    bool _shouldBeActive = false;
    std::int64_t _targetTimeInMs = 0;
    std::function<std::string()> _getTimeText;
    const OrvaneEngine::ICurrentTimeProvider* _currentTimeProvider = nullptr;
    Platform::CServiceRef<const IServerTime> _serverTime;
    std::shared_ptr<const OrvaneEngine::IOrvaneTimeSpanProvider> _timeFormatProvider;

    AUTHORED_FIELDS(CMorvikCountdown, _text)
};

} // namespace Morvik
