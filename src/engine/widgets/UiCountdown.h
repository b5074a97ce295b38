#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/items/IPooledViewObjectPart.h"
#include "engine/uiwrappers/UiComponentText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{

class IOrvaneTimeSpanProvider;

/// A clock a countdown reads, in Unix milliseconds (the game's local or server time).
class ICurrentTimeProvider
{
public:
    virtual ~ICurrentTimeProvider() = default;
    virtual std::int64_t GetTimestampInMs() const = 0;
};

/// A text that counts down to a moment, once a frame while it runs, and calls back at given numbers of seconds
/// before it. It runs only after Enable, and stays off while the pooled list item it sits on is parked.
class CUiCountdown final : public Platform::CComponent, public IPooledViewObjectPart, public OrvaneFramework::IConstructable
{
public:
    /// Called once when the seconds left reach the given number or fewer.
    struct CCountdownCallback
    {
        std::int64_t SecondsToTarget = 0;
        std::function<void()> Callback;
    };

    /// Writes the countdown's text in place of the time.
    class ICountdownTextProvider
    {
    public:
        virtual ~ICountdownTextProvider() = default;
        virtual std::string CountdownText(std::int64_t secondsLeft) = 0;
    };

    void Construct() override;
    void InitPooling() override;
    void OnPoolUse() override;
    void OnPoolRecycle(std::function<void()> onComplete) override;

    float SecondsLeft() const;
    /// Counts down the given milliseconds from now. A null format keeps the one in use; a null clock is the
    /// process clock.
    void SetTime(std::int64_t milliseconds, std::shared_ptr<const IOrvaneTimeSpanProvider> formatProvider = nullptr,
                 ICurrentTimeProvider* currentTimeProvider = nullptr);
    void SetTargetTime(std::int64_t targetTime, std::shared_ptr<const IOrvaneTimeSpanProvider> formatProvider = nullptr,
                       ICurrentTimeProvider* currentTimeProvider = nullptr);
    /// Counts down with texts of the provider's (which must outlive its use here; null goes back to the time).
    void SetTargetTime(std::int64_t targetTime, ICountdownTextProvider* textProvider, ICurrentTimeProvider* currentTimeProvider = nullptr);
    /// Shows a text until the next frame's update, while the countdown runs.
    void SetText(const std::string& text) { _text->SetValue(text); }
    void AddCallback(std::int64_t secondsToTarget, std::function<void()> callback);
    void ClearCallbacks() { _callbacks.clear(); }
    void Enable();
    void Disable();

protected:
    void Update() override;

private:
    std::int64_t Now() const;
    void WriteText();
    void RunDueCallbacks();

    Platform::CRef<CUiComponentText> _text;
    std::int64_t _targetTime = 0;
    bool _shouldBeActive = false;
    bool _waitingInPool = false;
    ICurrentTimeProvider* _currentTimeProvider = nullptr;
    std::vector<CCountdownCallback> _callbacks;
    std::shared_ptr<const IOrvaneTimeSpanProvider> _timeFormatProvider;
    ICountdownTextProvider* _textProvider = nullptr;
};

} // namespace OrvaneEngine
