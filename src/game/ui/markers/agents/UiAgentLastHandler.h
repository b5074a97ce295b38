#pragma once

#include "platform/core/lifetime/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeDeactivatedSignal;
struct CUiEnemyChanged;

/// Enlarges the edge arrows of the last enemy still marked, so a player hunting for it finds it.
class CUiAgentLastHandler final : public Platform::CLifetimeOwner
{
public:
    explicit CUiAgentLastHandler(OrvaneEngine::IEventBus& eventBus);

private:
    void OnCountChanged(const CUiEnemyChanged& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    OrvaneEngine::IEventBus& _eventBus;
    int _prevCount = 0;
};

} // namespace Morvik
