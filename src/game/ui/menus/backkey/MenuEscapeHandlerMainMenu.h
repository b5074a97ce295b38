#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace Morvik
{

class CGameModeHudManager;
class IGameModeManager;
struct CEscapePressedSignal;

/// The back key in the main menu: the topmost menu closes when it allows it; with no menu open, the map tab comes
/// first, and on the map the settings open.
class CMenuEscapeHandlerMainMenu final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager& menuManager, IGameModeManager& gameModeManager,
                CGameModeHudManager& gameModeHudManager);
    void Initialize() override;

private:
    void OnEscapePressed(const CEscapePressedSignal& signal);
    bool TryEscapeToMapTab();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
};

} // namespace Morvik
