#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/widgets/MonoPanel.h"

namespace OrvaneEngine
{
class IEventBus;
struct IEventBusSignal;
} // namespace OrvaneEngine

namespace Morvik
{

/// A panel that shows, and takes touches, only while a feature's unlock condition holds. It keeps its authored
/// state until the first remote-configuration fetch, midnight or game-mode change tells it to look again.
class CConditionVisiblePanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(IUnlockConditionManager& unlockConditions, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;
    void Refresh(const OrvaneEngine::IEventBusSignal& signal);

private:
    EUnlockConditionId _conditionId = EUnlockConditionId::None;
    Platform::CServiceRef<IUnlockConditionManager> _unlockConditions;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    AUTHORED_FIELDS_EXTEND(CConditionVisiblePanel, CMonoPanel, _conditionId)
};

} // namespace Morvik
