#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CDuelModeHandler;
class CEnemyHealth;
class CGameTime;
class CMissionEndHandler;
class CMissionEventHandler;
class CPlayerRotation;
class CPointHandler;
class CShootableStatsHolder;
struct CMissionStartRequest;

/// Sets the running mission up when asked (points, enemy health, clock, player rotation, duel, the event list, the
/// camera's far clip) and announces the start with CMissionStartSignal.
class CMissionStartHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMissionStartHandler(CMissionEventHandler& eventHandler, CMissionEndHandler& endHandler, CGameTime& gameTime,
                         OrvaneEngine::IEventBus& eventBus);
    /// The mission world's services; each may still be missing while the mission world is assembled.
    void Inject(CShootableStatsHolder* shootableStatsHolder, CDuelModeHandler* duelModeHandler, CPlayerRotation* playerRotation,
                CPointHandler* pointHandler, CEnemyHealth* enemyHealth);

    void Initialize() override;

    void OnMissionStart(const CMissionStartRequest& request);

private:
    // Calls into the mission world.
    void SetupPoints(const CMissionStartRequest& request);
    void SetupPlayerRotation(const CMissionStartRequest& request);

    CMissionEventHandler& _eventHandler;
    CMissionEndHandler& _endHandler;
    CGameTime& _gameTime;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<CShootableStatsHolder> _shootableStatsHolder;
    Platform::CServiceRef<CDuelModeHandler> _duelModeHandler;
    Platform::CServiceRef<CPlayerRotation> _playerRotation;
    Platform::CServiceRef<CPointHandler> _pointHandler;
    Platform::CServiceRef<CEnemyHealth> _enemyHealth;
};

} // namespace Morvik
