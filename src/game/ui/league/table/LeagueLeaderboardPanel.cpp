#include "game/ui/league/table/LeagueLeaderboardPanel.h"

#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "game/config/ResourceConfigs.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/table/LeagueLeaderboardViewList.h"
#include "game/ui/widgets/rewards/RewardsPanel.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardPanel);

void CLeagueLeaderboardPanel::Inject(CUserGlobalVariables& globalVariables, const CResourceConfigs& resourceConfigs,
                                     const ServerData::CLeaguesConfigBase& leaguesConfig, OrvaneEngine::ICtsProvider& ctsProvider,
                                     const CUserLeagues& userLeagues, OrvaneEngine::ITranslation& translation,
                                     OrvaneEngine::IEventBus& eventBus)
{
    _globalVariables = &globalVariables;
    _resourceConfigs = &resourceConfigs;
    _leaguesConfig = &leaguesConfig;
    _ctsProvider = &ctsProvider;
    _userLeagues = &userLeagues;
    _translation = &translation;
    _eventBus = &eventBus;
}

void CLeagueLeaderboardPanel::Initialize()
{
    // PENDING: the world rank's picture.
}

void CLeagueLeaderboardPanel::SetVisible(bool isVisible)
{
    // PENDING: the tooltip, the show animation, the rewards, the name and the pictures.
    CMonoPanel::SetVisible(isVisible);
    SetInteractable(isVisible);
    if (isVisible)
    {
        RepaintListView();
    }
}

void CLeagueLeaderboardPanel::RepaintListView()
{
    _viewList->Repaint();
}

Platform::CRectTransform* CLeagueLeaderboardPanel::GetPlayerCardTransform() const
{
    return _viewList->GetPlayerCardTransform();
}

void CLeagueLeaderboardPanel::PlayShowAnimation() {}
void CLeagueLeaderboardPanel::RepaintPlayerRewards() {}
void CLeagueLeaderboardPanel::RepaintRankNameText() {}
void CLeagueLeaderboardPanel::RepaintRankImages() {}
void CLeagueLeaderboardPanel::KillShowTweens() {}

} // namespace Morvik
