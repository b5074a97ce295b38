#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/events/SignalPreprocessor.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Tessaro
{

struct CAdFailedSignal;
struct CAdStartedSignal;
struct CAdSucceededSignal;

/// While an ad is on screen, refuses every input signal on the bus, from the ad's start to its end. Being a lifetime
/// owner, it leaves the bus by itself when it ends.
class CAdPlayingInputLocker final : public Platform::CLifetimeOwner,
                                    public OrvaneEngine::OrvaneFramework::IInitializable,
                                    public OrvaneEngine::ISignalPreprocessor<>
{
public:
    explicit CAdPlayingInputLocker(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}
    void Initialize() override;
    bool IsSignalValid(const OrvaneEngine::IEventBusSignal& signal) override;
    bool IsLocked() const { return _locked; }

private:
    void OnAdStarted(const CAdStartedSignal& signal);
    void OnAdSucceeded(const CAdSucceededSignal& signal);
    void OnAdFailed(const CAdFailedSignal& signal);
    void Unlock();

    OrvaneEngine::IEventBus& _eventBus;
    bool _locked = false;
};

} // namespace Tessaro
