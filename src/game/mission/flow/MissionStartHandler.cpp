/*
 * Takes each CMissionStartRequest from the event bus and runs one fixed setup sequence over the
 * mission's services. The end handler is reset first; stats, points, enemy health, clock and
 * player rotation follow, and the event list is started only once those are in place. Services
 * handed over through Inject are optional, and a missing one just skips its step, while the
 * constructor's references are used on every start. The two signals go out last, after all the
 * setup.
 */
#include "game/mission/flow/MissionStartHandler.h"

#include "engine/events/EventBus.h"
#include "data/campaign/MissionConfig.h"
#include "data/missions/MissionVariantConfig.h"
#include "game/duel/DuelModeHandler.h"
#include "game/enemyhealth/EnemyHealth.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/mission/GameTime.h"
#include "game/mission/ShootableStatsHolder.h"
#include "game/mission/events/MissionEventHandler.h"
#include "game/mission/flow/MissionEndHandler.h"
#include "game/mission/scene/MissionAnimationCollection.h"

namespace Morvik
{

CMissionStartHandler::CMissionStartHandler(CMissionEventHandler& eventHandler, CMissionEndHandler& endHandler, CGameTime& gameTime,
                                           OrvaneEngine::IEventBus& eventBus)
    : _eventHandler(eventHandler), _endHandler(endHandler), _gameTime(gameTime), _eventBus(eventBus)
{
}

void CMissionStartHandler::Inject(CShootableStatsHolder* shootableStatsHolder, CDuelModeHandler* duelModeHandler,
                                  CPlayerRotation* playerRotation, CPointHandler* pointHandler, CEnemyHealth* enemyHealth)
{
    _shootableStatsHolder = shootableStatsHolder;
    _duelModeHandler = duelModeHandler;
    _playerRotation = playerRotation;
    _pointHandler = pointHandler;
    _enemyHealth = enemyHealth;
}

void CMissionStartHandler::Initialize()
{
    _eventBus.AddTaskHandler(this, &CMissionStartHandler::OnMissionStart);
}

void CMissionStartHandler::OnMissionStart(const CMissionStartRequest& request)
{
    // VariantConfig and MissionConfig must be set, as both are dereferenced on every start; the
    // animation collection may be empty.
    const ServerData::CMissionVariantConfig& variant = *request.VariantConfig;
    // Before anything of the new mission can end it; the last mission's end is forgotten.
    _endHandler.BeginMission();
    if (_shootableStatsHolder)
    {
        _shootableStatsHolder->SetStats(variant.ShootableStats());
    }
    SetupPoints(request);
    if (_enemyHealth)
    {
        _enemyHealth->Setup(request.BaseEnemyHealth, request.EnemyHealth);
    }
    _gameTime.Setup();
    SetupPlayerRotation(request);
    // The mission type is tested as well as the service, so a duel handler that is present stays
    // untouched in other missions.
    if (request.MissionConfig->Type() == ServerData::EMissionType::Duel && _duelModeHandler)
    {
        _duelModeHandler->Setup();
    }
    // Stays empty when the request has no animation collection; SetupEvents then gets an empty
    // list.
    std::vector<Platform::CRef<CMissionAnimation>> animations;
    if (request.MissionAnimationCollection)
    {
        animations = request.MissionAnimationCollection->MissionEvents();
    }
    // The first event starts here and may spawn its wave before the start is announced.
    _eventHandler.SetupEvents(variant.MissionEvents(), variant.RandomSpawns(), std::move(animations));
    _eventBus.Send(CChangeCameraFarClipSignal(request.FarClipDistance));
    _eventBus.Send(CMissionStartSignal());
}

} // namespace Morvik
