#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace OrvaneEngine
{
class ITranslation;
}

namespace Morvik
{

class CHeadshotManiaEventHandler;
class CHeadshotManiaLeaderboard;
class CUserGlobalVariables;

/// The headshot event's screen: how the player stands in the event.
// PENDING: the leaderboard, the tiers, the prize pool, the countdown and the info button come with the event's menus;
// until then it shows the player's headshots and place.
class CHeadshotEventMenu final : public CMorvikMenu<CHeadshotEventMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CHeadshotManiaEventHandler& eventHandler, OrvaneEngine::ITranslation& translation,
                CUserGlobalVariables& globalVariables);

    EMenuId MenuId() const override { return EMenuId::HeadshotEventMenu; }
    void OnMenuOpenStart() override;
    /// The player has seen this event once the menu closes.
    void OnMenuCloseStart() override;

    /// The player's headshots and place, or the call to land the first one while the player has none.
    static std::string StandingText(const CHeadshotManiaLeaderboard& leaderboard, const OrvaneEngine::ITranslation& translation);

private:
    Platform::CRef<OrvaneEngine::CUiComponentText> _standingText;

    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;

    AUTHORED_FIELDS_EXTEND(CHeadshotEventMenu, CMorvikMenuCore, _standingText)
};

} // namespace Morvik
