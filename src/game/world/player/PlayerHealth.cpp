/*
 * Keeps the player's health and reports its changes over the event bus. Hit lowers it, while a
 * restore request or the end of a game mode leads to Refill. The tutorial flag is read at
 * construction and again when a gameplay mode starts, so progress made during a mission counts
 * only after the next refresh.
 */
#include "game/world/player/PlayerHealth.h"

#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/duel/DuelModeHandler.h"
#include "game/hits/HitInfo.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"

#include <algorithm>

namespace Morvik
{

CPlayerHealth::CPlayerHealth(CDuelModeHandler& duelModeHandler, OrvaneEngine::IEventBus& eventBus, CUser& user)
    : _duelModeHandler(duelModeHandler), _eventBus(eventBus), _user(user)
{
    _eventBus.Subscribe(this, &CPlayerHealth::SetTutorialState);
    _eventBus.Subscribe(this, &CPlayerHealth::Reset);
    _eventBus.AddTaskHandler(this, &CPlayerHealth::RestoreHealth);
    RefreshTutorialState();
}

void CPlayerHealth::Hit(const CHitInfo& hitInfo)
{
    float health = _health - hitInfo.Damage;
    if (_isInTutorial)
    {
        // With a maximum of 100, a hit of 30 at 40 health would leave 10, and the floor makes it
        // 20.
        health = std::max(TutorialHealthFloor * _maxHealth, health);
    }
    if (health <= 0.0f)
    {
        health = 0.0f;
    }
    _health = health;
    if (_health <= 0.0f && !_duelModeHandler.IsActive())
    {
        _eventBus.Send(CPlayerDeathSignal());
    }
    _eventBus.Send(CPlayerHealthChangedSignal(_health, true));
    _eventBus.ProcessTask(CUpdateHealthRequest(_health, true));
    _eventBus.ProcessTask(CTryShowDamageIndicator(hitInfo.HitSource));
    // Comes last so that zero is announced before the refill; RestoreHealth handles this request
    // and posts the full value.
    if (_health <= 0.0f && _duelModeHandler.IsActive())
    {
        _eventBus.ProcessTask(CPlayerHealthRestoreRequest());
    }
}

void CPlayerHealth::RestoreHealth(const CPlayerHealthRestoreRequest& /*request*/)
{
    Refill();
}

void CPlayerHealth::Reset(const CGameModeDeactivatedSignal& /*signal*/)
{
    Refill();
}

void CPlayerHealth::Refill()
{
    _health = _maxHealth;
    _eventBus.ProcessTask(CUpdateHealthRequest(_maxHealth, false));
}

void CPlayerHealth::SetTutorialState(const CGameModeActivatedSignal& signal)
{
    // The cast gives null for other modes, which leave the flag as it was.
    if (std::dynamic_pointer_cast<CGamePlayMode>(signal.GameMode))
    {
        RefreshTutorialState();
    }
}

void CPlayerHealth::RefreshTutorialState()
{
    _isInTutorial = !_user.Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission);
}

} // namespace Morvik
