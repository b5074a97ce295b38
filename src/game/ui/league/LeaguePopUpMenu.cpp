#include "game/ui/league/LeaguePopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/EGlobalVariable.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"

namespace Morvik
{

using ServerData::EGlobalVariable;

void CLeaguePopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              CUser& user, OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
    _translation = &translation;
}

std::string CLeaguePopUpMenu::RankName(OrvaneEngine::ITranslation& translation, ServerData::ELeagueRankId rankId)
{
    const std::string key = Platform::Format("Duel.RankName.{0}", static_cast<int>(rankId));
    return translation.GetText(key).value_or(key);
}

void CLeaguePopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    auto& variables = _user->GlobalVariables();
    const CGlobalVariable* refreshed = nullptr;
    if (variables.TryGetValue(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, refreshed) && refreshed->BoolValue())
    {
        variables.SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, false);
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.LeagueRefreshed"));
    }
    auto& leagues = _user->Leagues();
    if (!leagues.OwnPlayer())
    {
        return;
    }
    const int position = leagues.GetCurrentPlayerPosition();
    _rankNameText->SetValue(RankName(*_translation, leagues.OwnPlayer()->LeagueId()));
    _positionText->SetValue(Platform::Format(_translation->GetText("LeaguePopUp.Position").value_or("{0}"), position));
    // The table's climb ends here for now, so the place shown is the place seen.
    variables.SetVariable(EGlobalVariable::LeagueSeenPlayerPosition, position);
}

REGISTER_COMPONENT(CLeaguePopUpMenu);

} // namespace Morvik
