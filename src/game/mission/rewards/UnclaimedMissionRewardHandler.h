#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CMissionRewardHandlerDispatcher;
struct CGameModeLoadedSignal;

/// Books whatever mission reward is still parked once the player is back in the main menu.
class CUnclaimedMissionRewardHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUnclaimedMissionRewardHandler(CMissionRewardHandlerDispatcher& dispatcher, OrvaneEngine::IEventBus& eventBus)
        : _dispatcher(dispatcher), _eventBus(eventBus)
    {
    }

    void Initialize() override;

private:
    void OnGameModeLoaded(const CGameModeLoadedSignal& signal);

    CMissionRewardHandlerDispatcher& _dispatcher;
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
