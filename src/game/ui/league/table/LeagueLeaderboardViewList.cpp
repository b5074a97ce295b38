#include "game/ui/league/table/LeagueLeaderboardViewList.h"

#include "platform/content/Template.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/pooledview/layouts/VerticalPooledViewPositionProvider.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"
#include "game/ui/league/table/LeaguePromotedContent.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardViewList);

void CLeagueLeaderboardViewList::Inject(ITutorialManager& tutorialManager, const CUserLeagues& userLeagues)
{
    _tutorialManager = &tutorialManager;
    _userLeagues = &userLeagues;
}

void CLeagueLeaderboardViewList::Initialize()
{
    _dataProvider = std::make_unique<OrvaneEngine::CPooledViewDataProvider>();
    _pooledView->Init(_dataProvider.get());
}

void CLeagueLeaderboardViewList::Repaint()
{
    SetVisiblePlayerCard(false);
    RebuildData();
    UpdateView();
}

void CLeagueLeaderboardViewList::SetVisiblePlayerCard(bool isVisible)
{
    // PENDING: the player's row laid out follows at once.
    _canShowPlayerCard = isVisible;
}

Platform::CRectTransform* CLeagueLeaderboardViewList::GetPlayerCardTransform() const
{
    // PENDING: the rectangle of the player's row.
    return nullptr;
}

void CLeagueLeaderboardViewList::RebuildData()
{
    // PENDING: the rows from the player's league, sorted by stars.
    _rows.clear();
    _dataProvider->SetData(_rows);
}

void CLeagueLeaderboardViewList::UpdateView()
{
    // PENDING: the preview, the layout, the scroll to the player and the move animation.
    _pooledView->UpdateView();
}

} // namespace Morvik
