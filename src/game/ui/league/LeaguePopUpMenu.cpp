/*
 * Fills the league pop-up from the player's league state each time it opens. The start of opening
 * paints everything that depends on the league held: rewards, name, badge and table. The end of
 * opening handles a one-time notice, driven by a flag in the player's global variables. Both steps
 * run the base menu's own step first and read the services stored by injection, so injection has
 * to come before the first opening.
 */
#include "game/ui/league/LeaguePopUpMenu.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/text/Format.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/translation/ITranslation.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/values/EGlobalVariable.h"
#include "game/config/LeagueResourceConfig.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/User.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

namespace Morvik
{

using ServerData::EGlobalVariable;
using ServerData::ELeagueRankId;

void CLeaguePopUpMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              CUser& user, const CResourceConfigs& resourceConfigs, const ServerData::CLeaguesConfigBase& leaguesConfig,
                              OrvaneEngine::ITranslation& translation)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _user = &user;
    _resourceConfigs = &resourceConfigs;
    _leaguesConfig = &leaguesConfig;
    _translation = &translation;
}

// Static, and handed its translation, so the promoted menu names leagues the same way. League 3
// gives the key "Duel.RankName.3"; with no translation the key itself is shown instead of an empty
// label.
std::string CLeaguePopUpMenu::RankName(OrvaneEngine::ITranslation& translation, ELeagueRankId rankId)
{
    const std::string key = Platform::Format("Duel.RankName.{0}", static_cast<int>(rankId));
    return translation.GetText(key).value_or(key);
}

void CLeaguePopUpMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    const auto& own = _user->Leagues().OwnPlayer();
    // A player without a league leaves the pop-up unpainted: the rewards, rank and table below all
    // need one.
    if (!own)
    {
        Platform::LogWarning("The league pop-up opened before the player has a league");
        return;
    }
    RepaintRewards(own->LeagueId());
    RepaintRank(own->LeagueId());
    // The table, and the player's card climbing from the place last seen; its end books the place as seen.
    _viewList->Repaint();
}

void CLeaguePopUpMenu::OnMenuOpenEnd()
{
    CMorvikMenuCore::OnMenuOpenEnd();
    // Told once the card stands at its full size, so that the line finds a place clear of the rewards and the buttons
    // as they stay; measured while the card still grew, it came to lie over the rewards.
    auto& variables = _user->GlobalVariables();
    const CGlobalVariable* refreshed = nullptr;
    if (variables.TryGetValue(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, refreshed) && refreshed->BoolValue())
    {
        // Lowered before the tooltip is sent, so one refresh is told once and later openings stay
        // silent.
        variables.SetVariable(EGlobalVariable::LeagueSeenRefreshPlayersByChapter, false);
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.LeagueRefreshed"));
    }
}

// The next league is looked up as the current id plus one, so league ids must follow each other
// without gaps. Without a next league the panel only turns transparent; it is still repainted.
void CLeaguePopUpMenu::RepaintRewards(ELeagueRankId rankId)
{
    // The top league promises nothing more.
    const bool hasNext = _leaguesConfig->IsLeagueExist(static_cast<ELeagueRankId>(static_cast<int>(rankId) + 1));
    _rewardsCanvasGroup->SetAlpha(hasNext ? 1.0f : 0.0f);
    _rewardsPanel->RepaintRewards(_user->Leagues().GetPlayerRewards());
}

void CLeaguePopUpMenu::RepaintRank(ELeagueRankId rankId)
{
    // The name needs no look, so it is set before the lookup and stays right even when the banner
    // and badge cannot be updated.
    _rankNameText->SetValue(RankName(*_translation, rankId));
    const CLeagueResourceConfig* look = _resourceConfigs->GetLeagueConfig(rankId);
    if (!look)
    {
        Platform::LogWarning("No look for the league {}", static_cast<int>(rankId));
        return;
    }
    _rankBannerImage->SetColor(look->Color, false);
    // Loaded once and shared by all the badge images.
    const auto icon = LoadSpriteOrDefault(look->Icon);
    for (const auto& image : _rankImages)
    {
        image->SetSprite(icon);
    }
}

REGISTER_COMPONENT(CLeaguePopUpMenu);

} // namespace Morvik
