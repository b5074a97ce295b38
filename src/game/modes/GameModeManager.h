#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/messages/modes/IGameModeManager.h"

#include <memory>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGameModeLoadedSignal;

/// Follows the loaded signal: the mode it announces is the current one from then on. Until the first, the
/// placeholder is current.
class CGameModeManager final : public Platform::CLifetimeOwner,
                               public IGameModeManager,
                               public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    explicit CGameModeManager(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    void Initialize() override;

    const std::shared_ptr<IGameModeData>& CurrentGameModeData() const override { return _current; }
    bool IsGameModeActive(EGameMode mode) const override { return _current->Id() == mode; }

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);
    CGetCurrentGameModeDataResponse OnGetCurrentGameModeData(const CGetCurrentGameModeDataRequest& request);

    OrvaneEngine::IEventBus& _eventBus;
    std::shared_ptr<IGameModeData> _current = std::make_shared<CNullGameMode>();
};

} // namespace Morvik
