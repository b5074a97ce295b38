/*
 * Owns the cancellation source of the current game mode, linked to the parent provider's, and
 * swaps it when that mode is deactivated. Tokens and linked sources taken before the swap are
 * cancelled; later ones belong to the fresh source.
 */
#include "game/modes/GameModeCts.h"

#include "engine/events/EventBus.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/modes/GameModeManager.h"

namespace Morvik
{

CGameModeCts::CGameModeCts(IGameModeManager* gameModeManager, OrvaneEngine::ICtsProvider& parent, OrvaneEngine::IEventBus& eventBus)
    : _gameModeManager(gameModeManager), _parent(parent), _eventBus(eventBus), _modeCts(parent.GetNewLinkedCts())
{
}

void CGameModeCts::Initialize()
{
    _eventBus.Subscribe(this, &CGameModeCts::OnGameModeDeactivated);
}

std::unique_ptr<Platform::CCancellationSource> CGameModeCts::GetNewLinkedCts()
{
    return Platform::CCancellationSource::CreateLinked({_modeCts->Token()});
}

void CGameModeCts::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    // A signal about a mode other than the manager's current one leaves the source alone, and so
    // does a missing manager or mode.
    if (!_gameModeManager || !signal.GameMode || _gameModeManager->CurrentGameModeData()->Id() != signal.GameMode->Id())
    {
        return;
    }
    // The fresh source first, so that whatever a cancelled task starts while it unwinds gets a live token.
    auto old = std::exchange(_modeCts, _parent.GetNewLinkedCts());
    old->Cancel();
}

} // namespace Morvik
