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

class CUser;
class IGameModeManager;
struct CEscapePressedSignal;

/// The back key during a mission: nothing in the first tutorial mission; otherwise the topmost menu closes when it
/// allows it, the result screen opens the settings, and the mission itself opens (or closes) the pause menu.
class CMenuEscapeHandlerSnipe final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CUser& user, OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IMenuManager& menuManager, IGameModeManager& gameModeManager);
    void Initialize() override;

private:
    void OnEscapePressed(const CEscapePressedSignal& signal);

    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
};

} // namespace Morvik
