#include "game/ui/headshot/HeadshotEventMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/translation/ITranslation.h"
#include "data/values/EGlobalVariable.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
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
    const auto& player = _eventHandler->HeadshotMania().Leaderboard().PlayerPosition();
    if (!player)
    {
        _standingText->SetValue(_translation->GetText("HeadshotEventMenu.NoRow").value_or(""));
        return;
    }
    _standingText->SetValue(Platform::Format(_translation->GetText("HeadshotEventMenu.Standing").value_or("{0} {1}"),
                                             player->HeadshotCount(), player->Position()));
}

void CHeadshotEventMenu::OnMenuCloseStart()
{
    CMorvikMenuCore::OnMenuCloseStart();
    // Set on the way out: the analytics read it at the end of the opening, which must still count as the first visit.
    _globalVariables->SetVariable(ServerData::EGlobalVariable::HeadshotEventVisited, true);
}

REGISTER_COMPONENT(CHeadshotEventMenu);

} // namespace Morvik
