#include "game/ui/headshot/HeadshotEventMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EGlobalVariable.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/globals/UserGlobalVariables.h"

namespace Morvik
{

void CHeadshotEventMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CHeadshotManiaEventHandler& eventHandler, OrvaneEngine::ITranslation& translation,
                                CUserGlobalVariables& globalVariables)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _eventHandler = &eventHandler;
    _translation = &translation;
    _globalVariables = &globalVariables;
}

void CHeadshotEventMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    _standingText->SetValue(StandingText(_eventHandler->HeadshotMania().Leaderboard(), *_translation));
}

std::string CHeadshotEventMenu::StandingText(const CHeadshotManiaLeaderboard& leaderboard, const OrvaneEngine::ITranslation& translation)
{
    const auto& player = leaderboard.PlayerPosition();
    // The board keeps a row for the player from the event's start, ranked below every bot that has scored: a place
    // before the first headshot would tell a player with nothing to show that they stand among the scorers.
    if (!player || player->HeadshotCount() <= 0)
    {
        return translation.GetText("HeadshotEventMenu.NoRow").value_or("");
    }
    return Platform::Format(translation.GetText("HeadshotEventMenu.Standing").value_or("{0} {1}"), player->HeadshotCount(),
                            player->Position());
}

void CHeadshotEventMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    // Set on the way out: the analytics read it at the end of the opening, which must still count as the first visit.
    _globalVariables->SetVariable(ServerData::EGlobalVariable::HeadshotEventVisited, true);
}

REGISTER_COMPONENT(CHeadshotEventMenu);

} // namespace Morvik
