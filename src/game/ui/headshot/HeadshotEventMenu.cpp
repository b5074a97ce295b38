#include "game/ui/headshot/HeadshotEventMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Format.h"
#include "engine/translation/ITranslation.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"

namespace Morvik
{

void CHeadshotEventMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                                OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                                OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                                CHeadshotManiaEventHandler& eventHandler, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _eventHandler = &eventHandler;
    _translation = &translation;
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

REGISTER_COMPONENT(CHeadshotEventMenu);

} // namespace Morvik
