#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
class IWaitingScreen;
} // namespace OrvaneEngine

namespace Tessaro
{

struct CAdFailedSignal;
struct CAdStartedSignal;
struct CAdSucceededSignal;

/// Covers the game with the waiting screen from an ad's start until its result is handled.
class CUiAdProcessingOverlay final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiAdProcessingOverlay(OrvaneEngine::IWaitingScreen& waitingScreen, OrvaneEngine::IEventBus& eventBus)
        : _waitingScreen(waitingScreen), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnAdStarted(const CAdStartedSignal& signal);
    void OnAdSucceeded(const CAdSucceededSignal& signal);
    void OnAdFailed(const CAdFailedSignal& signal);

    OrvaneEngine::IWaitingScreen& _waitingScreen;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Tessaro
