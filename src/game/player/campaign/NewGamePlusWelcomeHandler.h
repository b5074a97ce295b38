/*
 * Declares a component that starts listening for loaded game modes once it is initialized and then
 * decides by itself when to ask for the welcome.
 */
#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CNewGamePlusProvider;
class CUserGlobalVariables;
struct CGameModeLoadedSignal;

/// Asks once per new-game-plus cycle for the welcome dialog, when the main menu loads.
class CNewGamePlusWelcomeHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CNewGamePlusWelcomeHandler(OrvaneEngine::IEventBus& eventBus, CNewGamePlusProvider& newGamePlus, CUserGlobalVariables& globalVariables)
        : _eventBus(eventBus), _newGamePlus(newGamePlus), _globalVariables(globalVariables)
    {
    }

    void Initialize() override;
    // Can be called without a mode having loaded; the check of the recorded cycle still applies,
    // so a repeated call in the same cycle sends nothing.
    void TryShowWelcome();

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    // The references are not owned, and their objects must outlive the handler.
    OrvaneEngine::IEventBus& _eventBus;
    CNewGamePlusProvider& _newGamePlus;
    CUserGlobalVariables& _globalVariables;
};

} // namespace Morvik
