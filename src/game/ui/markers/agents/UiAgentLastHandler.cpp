/*
 * Tells a marker when it becomes the only one left, and takes that back when others join it. Each
 * change signal makes it ask the bus for the live marker list, which the collection answers, and
 * count those that can be last and are not hidden. It acts only when the count reaches or leaves
 * one.
 */
#include "game/ui/markers/agents/UiAgentLastHandler.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/markers/agents/UiAgent.h"

#include <vector>

namespace Morvik
{

CUiAgentLastHandler::CUiAgentLastHandler(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus)
{
    _eventBus.Subscribe(this, &CUiAgentLastHandler::OnCountChanged);
    _eventBus.Subscribe(this, &CUiAgentLastHandler::OnGameModeDeactivated);
}

void CUiAgentLastHandler::OnCountChanged(const CUiEnemyChanged&)
{
    auto response = _eventBus.ProcessTask<CGetActiveUiEnemyCollectionRequest, CGetActiveUiEnemyCollectionResponse>(
        CGetActiveUiEnemyCollectionRequest{});
    if (!response || !response->ActiveEnemies)
    {
        return;
    }
    std::vector<IShowAgentLast*> marked;
    for (const auto& marker : *response->ActiveEnemies)
    {
        auto* last = dynamic_cast<IShowAgentLast*>(marker.Get());
        if (last && !marker->Hidden)
        {
            marked.push_back(last);
        }
    }
    int count = static_cast<int>(marked.size());
    // Going from 3 to 1 marks the survivor, while a count that stays at 1 sends nothing.
    if (count == 1 && _prevCount != 1)
    {
        marked.front()->SetLast(true);
    }
    else if (count != 1 && _prevCount == 1)
    {
        // Going from 1 to 2 clears both, as the list does not tell which was marked; going to 0
        // leaves none to clear.
        for (auto* last : marked)
        {
            last->SetLast(false);
        }
    }
    _prevCount = count;
}

void CUiAgentLastHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        _prevCount = 0;
    }
}

} // namespace Morvik
