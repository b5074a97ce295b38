/*
 * Caches whether the tutorial mission is complete, reading the user's progress at start-up and
 * again at each game mode activation.
 */
#include "game/mission/SnipeTutorialStateProvider.h"

#include "engine/events/EventBus.h"
#include "data/values/ETutorialType.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/player/User.h"
#include "game/player/progress/UserProgress.h"

namespace Morvik
{

void CSnipeTutorialStateProvider::Initialize()
{
    TryRefreshTutorialMissionState();
    _eventBus->Subscribe(this, &CSnipeTutorialStateProvider::OnGameModeActivated);
}

// Overwrites whatever SetTutorialMissionDone stored, so a value set by hand lasts only until the
// next refresh.
void CSnipeTutorialStateProvider::TryRefreshTutorialMissionState()
{
    _isTutorialMissionDone = _user->Progress().Tutorial().IsComplete(ServerData::ETutorialType::TutorialMission);
}

void CSnipeTutorialStateProvider::OnGameModeActivated(const CGameModeActivatedSignal&)
{
    TryRefreshTutorialMissionState();
}

} // namespace Morvik
