/*
 * Previews the league one rank above the player's as a stack of overlapping cards. UpdateData
 * turns that league's players into sorted rows, and UpdateView shows one card for each row and
 * sizes the rectangles around them. Height is therefore current only after both have run in that
 * order. Cards move between an in-use list and a free list, and a new one is made only when no
 * free one is left.
 */
#include "game/ui/league/table/LeaguePromotedContent.h"

#include "platform/content/Template.h"
#include "platform/core/Sort.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "game/player/leagues/LeaguePlayer.h"
#include "game/player/leagues/UserLeagues.h"
#include "game/ui/league/cards/LeagueLeaderboardPromotedCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeaguePromotedContent);

namespace
{

/// The height of the preview with nothing to preview: the gap above the table.
constexpr float EmptyHeight = 20;

} // namespace

void CLeaguePromotedContent::Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, const CUserLeagues& userLeagues)
{
    _instantiator = &instantiator;
    _userLeagues = &userLeagues;
}

void CLeaguePromotedContent::Initialize()
{
    _cardsInUse.clear();
    _freeCards.clear();
    _rows.clear();
}

void CLeaguePromotedContent::UpdateData()
{
    // Cleared before the early returns, so a player without a league, or a next league without
    // players, leads to the empty layout.
    _rows.clear();
    const auto& own = _userLeagues->OwnPlayer();
    if (!own)
    {
        return;
    }
    // Adding 1 relies on the league ids being numbered consecutively from lower to higher.
    const auto nextLeague = static_cast<ServerData::ELeagueRankId>(static_cast<int>(own->LeagueId()) + 1);
    const auto* found = _userLeagues->TryGetLeaguePlayers(nextLeague);
    if (!found)
    {
        return;
    }
    auto players = *found;
    Platform::StableSort(players, [](const auto& a, const auto& b) { return a->CountStars() > b->CountStars(); });
    for (const auto& player : players)
    {
        _rows.push_back(CLeagueLeaderboardUserCardData::CreatePromotedUserData(
            player->NickName(), player->LeagueId(), player->FlagIconId(), player->CountKills(), player->CountHeadshots(),
            player->CountStars(), player->EquippedWeaponId(), player->AvatarIconIndex(), player->IsUserAvatarCollectionIndex(),
            player->IsPremium()));
    }
}

void CLeaguePromotedContent::UpdateView()
{
    // All cards go back to the free list before any is taken, so a repaint reuses them. References
    // to cards that no longer exist are dropped here.
    for (auto& card : _cardsInUse)
    {
        if (card)
        {
            card->SetActive(false);
            _freeCards.push_back(card);
        }
    }
    _cardsInUse.clear();
    for (std::size_t index = 0; index < _rows.size(); ++index)
    {
        auto& card = GetInstance();
        card.SetActive(true);
        // Later cards are drawn over earlier ones, so each shows only its top strip above the next.
        card.SetSiblingIndex(static_cast<int>(index));
        card.Setup(*_rows[index]);
        // Cards go downwards from the top: with the default padding 20 and spacing 55 they sit at
        // -20, -75 and -130.
        card.SetPositionY(-(_topPadding + _cardSpacing * static_cast<float>(index)));
    }
    // This case must return before the height formula, where the unsigned size minus 1 would wrap
    // around for zero rows.
    if (_rows.empty())
    {
        _content->SetSizeWithCurrentAnchors(1, EmptyHeight);
        _root->SetSizeWithCurrentAnchors(1, EmptyHeight);
        _captionGroup->SetAlpha(0);
        return;
    }
    // The last card counts in full and each one before it adds only the spacing: three cards with
    // the defaults give 180 + 20 + 55 * 2 = 310.
    const float height = _cardHeight + _topPadding + _cardSpacing * static_cast<float>(_rows.size() - 1);
    _root->SetSizeWithCurrentAnchors(1, height + _bottom->Size().y);
    _content->SetSizeWithCurrentAnchors(1, height);
    _captionGroup->SetAlpha(1);
}

int CLeaguePromotedContent::Height() const
{
    return static_cast<int>(_root->Size().y);
}

// Both ways out add the card to _cardsInUse, so the caller must not add it again. Free references
// that have become empty are discarded on the way, and a new card is created under _content.
CLeagueLeaderboardPromotedCard& CLeaguePromotedContent::GetInstance()
{
    while (!_freeCards.empty())
    {
        auto card = _freeCards.back();
        _freeCards.pop_back();
        if (card)
        {
            _cardsInUse.push_back(card);
            return *card;
        }
    }
    auto& made = _instantiator->Instantiate(*_cardTemplate, &_content->Object());
    _cardsInUse.emplace_back(made);
    return made;
}

} // namespace Morvik
