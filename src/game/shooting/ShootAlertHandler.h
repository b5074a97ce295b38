#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "game/gun/IPrecheckShootStrategy.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class IImpactable;
struct CGameModeDeactivatedSignal;

/// Alerts the enemies a shot passed close to, once its flight has ended (or the kill camera runs).
class CShootAlertHandler final : public Platform::CLifetimeOwner
{
public:
    explicit CShootAlertHandler(OrvaneEngine::IEventBus& eventBus);

    /// The shot's precheck list; it is the shoot handler's own buffer and is only read here.
    void Set(const SImpactableBuffer* triggerImpactables) { _triggerImpactables = triggerImpactables; }
    bool HasTriggers() const { return _triggerImpactables != nullptr; }
    /// Every alertable entry is alerted, then the list is let go.
    void TryAlert();

private:
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    const SImpactableBuffer* _triggerImpactables = nullptr;
    /// The entries being alerted, kept apart from the shot's buffer and reused.
    std::vector<IImpactable*> _alerting;
};

} // namespace Morvik
