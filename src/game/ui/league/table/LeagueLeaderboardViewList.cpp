/*
 * Fills the player's league table and moves it to the player's place. Repaint first hides the
 * player's own card, then rebuilds the rows from the league model, then lays out the preview, the
 * list and the pinned card in that order, because each needs the result of the one before. The
 * same row object goes to the list, the pinned card and the move animation. Initialize has to run
 * before the first Repaint, since it creates the data provider that the rebuild writes to.
 */
#include "game/ui/league/table/LeagueLeaderboardViewList.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Sort.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/pooledview/layouts/VerticalPooledViewPositionProvider.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "game/messages/tutorial/ITutorialManager.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"
#include "game/ui/league/table/LeaguePromotedContent.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeagueLeaderboardViewList);

namespace
{

/// The gap below the last row.
constexpr float BottomPadding = 20;

} // namespace

void CLeagueLeaderboardViewList::Inject(ITutorialManager* tutorialManager, const CUserLeagues& userLeagues)
{
    _tutorialManager = tutorialManager;
    _userLeagues = &userLeagues;
}

void CLeagueLeaderboardViewList::Initialize()
{
    // The view receives a raw pointer while this class keeps ownership, so the provider must stay
    // alive as long as the view uses it. A repeated call replaces the provider and hands over the
    // new pointer straight away.
    _rows.clear();
    _dataProvider = std::make_unique<OrvaneEngine::CPooledViewDataProvider>();
    _pooledView->Init(_dataProvider.get());
}

void CLeagueLeaderboardViewList::Repaint()
{
    // Hidden until UpdateView turns it on again: at once when there is nothing to animate,
    // otherwise from the animation's callback, so the row and the moving card do not show
    // together.
    SetVisiblePlayerCard(false);
    RebuildData();
    UpdateView();
}

void CLeagueLeaderboardViewList::SetVisiblePlayerCard(bool isVisible)
{
    // The flag is stored even when no card is found, so CanShowPlayerCard still gives the right
    // answer for a card laid out later.
    _canShowPlayerCard = isVisible;
    if (auto* card = PlayerCard())
    {
        card->SetVisible(isVisible);
    }
}

CLeagueLeaderboardNormalCard* CLeagueLeaderboardViewList::PlayerCard() const
{
    if (!_itemProvider)
    {
        return nullptr;
    }
    // The card is found by its data, not by its index, as cards are pooled. One without data is
    // skipped before IsPlayer is asked.
    return _itemProvider->FirstItemWhere<CLeagueLeaderboardNormalCard>([](CLeagueLeaderboardNormalCard& card)
                                                                       { return card.Data() && card.Data()->IsPlayer(); });
}

Platform::CRectTransform* CLeagueLeaderboardViewList::GetPlayerCardTransform() const
{
    auto* card = PlayerCard();
    return card ? &card->RectTransform() : nullptr;
}

void CLeagueLeaderboardViewList::RebuildData()
{
    // The last result is dropped first, so a missing table leaves no rows, no player row and
    // position 0.
    _rows.clear();
    _playerRow.reset();
    _playerPosition = 0;
    const auto& own = _userLeagues->OwnPlayer();
    // A player without a league and a league without players both end as null here and share the
    // warning branch.
    const auto* players = own ? _userLeagues->TryGetLeaguePlayers(own->LeagueId()) : nullptr;
    if (!players)
    {
        Platform::LogWarning("The league table has no players for {}",
                             own ? Platform::EnumName(own->LeagueId()) : std::string("no league"));
    }
    else
    {
        // The sort works on a copy, so the model's own order stays as it was.
        auto sorted = *players;
        // Equal stars keep the model's order, which is how the player's own place is counted too.
        Platform::StableSort(sorted, [](const auto& a, const auto& b) { return a->CountStars() > b->CountStars(); });
        for (std::size_t index = 0; index < sorted.size(); ++index)
        {
            const auto& player = *sorted[index];
            // Places start at 1: the entry at index 0 gets position 1.
            const int position = static_cast<int>(index) + 1;
            auto row = CLeagueLeaderboardUserCardData::CreateNormalUserData(
                player.NickName(), player.IsPlayer(), position, player.FlagIconId(), player.CountKills(), player.CountHeadshots(),
                player.CountStars(), player.EquippedWeaponId(), player.AvatarIconIndex(), player.IsUserAvatarCollectionIndex(), *this,
                player.IsPremium());
            // Only the first entry marked as the player counts, so the row and the position always
            // belong together. The pointer is copied here because the push below moves it away.
            if (player.IsPlayer() && !_playerRow)
            {
                _playerRow = row;
                _playerPosition = position;
            }
            _rows.push_back(std::move(row));
        }
    }
    if (_playerRow)
    {
        _bottomPlayerCardViewer->Setup(_playerRow);
    }
    else
    {
        _bottomPlayerCardViewer->Clear();
    }
    // Also called with no rows, so that the list drops those of an earlier repaint.
    _dataProvider->SetData(_rows);
}

void CLeagueLeaderboardViewList::UpdateView()
{
    // The preview comes first because its height becomes the top padding of the list and the
    // offset of the scroller.
    _promotedContent->UpdateData();
    _promotedContent->UpdateView();
    _moveCardAnimator->HideAnimationCard();
    const auto top = static_cast<float>(_promotedContent->Height());
    _positionProvider->SetPadding({._left = 0, ._right = 0, ._top = top, ._bottom = BottomPadding});
    _pooledView->UpdateView();
    _contentScroller->SetTopOffset(top);
    // Without a player row the position is 0, which is raised to 1 to give the scroller a valid
    // first tier.
    _contentScroller->ScrollToTier(std::max(1, _playerPosition));
    // The list's views moved with the scroll: the pinned card looks again at once rather than a frame later.
    _pooledView->UpdateView();
    if (!_playerRow)
    {
        SetVisiblePlayerCard(true);
        return;
    }
    _bottomPlayerCardViewer->Refresh();
    // During a tutorial the table goes straight to its final state, with no card animation.
    if (_tutorialManager && _tutorialManager->IsRunning())
    {
        SetVisiblePlayerCard(true);
        return;
    }
    // The callback holds a reference that it checks, not a bare this, because the list may be gone
    // when the animation ends.
    Platform::CRef<CLeagueLeaderboardViewList> self = *this;
    _moveCardAnimator->PlayAnimation(_playerRow, _playerPosition, static_cast<int>(_rows.size()),
                                     [self]
                                     {
                                         if (auto* list = self.Get())
                                         {
                                             list->SetVisiblePlayerCard(true);
                                         }
                                     });
}

} // namespace Morvik
