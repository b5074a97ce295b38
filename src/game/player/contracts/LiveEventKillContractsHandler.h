#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CTargetHitSignal;

/// Turns single hits of a mission into live-event contract progress: headshots, explosive kills and hits on moving
/// targets. The daily and weekly lists get the mission's totals from the result screen instead.
class CLiveEventKillContractsHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CLiveEventKillContractsHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

private:
    void OnTargetHit(const CTargetHitSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
