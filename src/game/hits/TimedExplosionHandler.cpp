#include "game/hits/TimedExplosionHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/mission/GameplayConfig.h"

namespace Morvik
{

CTimedExplosionHandler::CTimedExplosionHandler(const CGameplayConfig& gameplayConfig, OrvaneEngine::IEventBus& eventBus)
    : _gameplayConfig(gameplayConfig), _eventBus(eventBus)
{
}

void CTimedExplosionHandler::Initialize()
{
    _eventBus.Subscribe(this, &CTimedExplosionHandler::OnGameTimeTick);
    _eventBus.Subscribe(this, &CTimedExplosionHandler::OnGameModeDeactivated);
}

void CTimedExplosionHandler::AddTimedExplosive(std::function<void()> explodeAction)
{
    _timedExplosives.push_back(CTimedExplosive{std::move(explodeAction), _gameplayConfig.ChainExplosionDelay()});
}

void CTimedExplosionHandler::OnGameTimeTick(const CGameTimeTickSignal& signal)
{
    if (signal.DeltaTime <= 0)
    {
        return;
    }
    // Only the entries that were there when the tick came count down now: a blast run here may add the chain's next
    // link, which waits for the next tick. Indices, because running an action appends to the list.
    const std::size_t count = _timedExplosives.size();
    std::vector<std::function<void()>> due;
    for (std::size_t i = count; i-- > 0;)
    {
        CTimedExplosive& entry = _timedExplosives[i];
        entry.TimeRemainingInSeconds -= signal.DeltaTime;
        if (entry.TimeRemainingInSeconds <= 0)
        {
            due.push_back(std::move(entry.ExplodeAction));
            _timedExplosives.erase(_timedExplosives.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (auto& action : due)
    {
        action();
    }
}

void CTimedExplosionHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        _timedExplosives.clear();
    }
}

} // namespace Morvik
