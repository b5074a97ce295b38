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
struct CPurchaseFailedSignal;
struct CPurchaseInitiatedSignal;
struct CPurchaseProcessedSignal;
} // namespace Tessaro

namespace Morvik
{

/// Covers the game with the waiting screen while the store handles a purchase: from the moment it is handed to the
/// store until the store has charged it (its registration with the server runs under the buy button's own overlay)
/// or it failed.
class CUiPurchasingOverlay final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUiPurchasingOverlay(OrvaneEngine::IWaitingScreen& waitingScreen, OrvaneEngine::IEventBus& eventBus)
        : _waitingScreen(waitingScreen), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnPurchaseInitiated(const Tessaro::CPurchaseInitiatedSignal& signal);
    void OnPurchaseProcessed(const Tessaro::CPurchaseProcessedSignal& signal);
    void OnPurchaseFailed(const Tessaro::CPurchaseFailedSignal& signal);

    OrvaneEngine::IWaitingScreen& _waitingScreen;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
