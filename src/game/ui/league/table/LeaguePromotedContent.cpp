#include "game/ui/league/table/LeaguePromotedContent.h"

#include "platform/content/Template.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/cards/LeagueLeaderboardPromotedCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeaguePromotedContent);

void CLeaguePromotedContent::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, const CUserLeagues& userLeagues)
{
    _instantiator = &instantiator;
    _userLeagues = &userLeagues;
}

void CLeaguePromotedContent::Initialize() {}

void CLeaguePromotedContent::UpdateData()
{
    // PENDING: the players of the next league.
    _rows.clear();
}

void CLeaguePromotedContent::UpdateView()
{
    // PENDING: the stacked cards and the heights.
}

int CLeaguePromotedContent::Height() const
{
    return static_cast<int>(_root->Size().y);
}

CLeagueLeaderboardPromotedCard& CLeaguePromotedContent::GetInstance()
{
    // PENDING: reusing and making cards.
    return *_cardTemplate;
}

} // namespace Morvik
