#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/core/Lifetime.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CDuelModeHandler;
class CEnemyHealth;
class CGameTime;
class CMissionEventHandler;
class CPlayerRotation;
class CPointHandler;
struct CMissionStartRequest;

/// Sets the running mission up when asked (points, enemy health, clock, player rotation, duel, the event list, the
/// camera's far clip) and announces the start with CMissionStartSignal.
class CMissionStartHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMissionStartHandler(CMissionEventHandler& eventHandler, CGameTime& gameTime, OrvaneEngine::IEventBus& eventBus);
    /// The mission world's services; each may still be missing while the mission world is assembled.
    void Inject(CDuelModeHandler* duelModeHandler, CPlayerRotation* playerRotation, CPointHandler* pointHandler, CEnemyHealth* enemyHealth);

    void Initialize() override;

    void OnMissionStart(const CMissionStartRequest& request);

private:
    // Calls into the mission world.
    void SetupPoints(const CMissionStartRequest& request);
    void SetupPlayerRotation(const CMissionStartRequest& request);

    CMissionEventHandler& _eventHandler;
    CGameTime& _gameTime;
    OrvaneEngine::IEventBus& _eventBus;
    CDuelModeHandler* _duelModeHandler = nullptr;
    CPlayerRotation* _playerRotation = nullptr;
    CPointHandler* _pointHandler = nullptr;
    CEnemyHealth* _enemyHealth = nullptr;
};

} // namespace Morvik
