/*
 * Builds the tier list from the event's config and leaderboard and shows it as pooled cards.
 * Repaint has GetData make one data object for each configured tier, with GetUsersForTier picking
 * its rows, then fills the cards and tints the top ones. Building the data also records each row's
 * new place on its track, so an extra GetData call between two repaints uses up the slide the next
 * one would show.
 */
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardPanel.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"
#include "engine/pools/PooledObject.h"
#include "engine/pools/SimpleEnginePool.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/ui/headshot/leaderboards/HeadshotTierCard.h"
#include "game/ui/headshot/leaderboards/HeadshotTierLeaderboardData.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotTierLeaderboardPanel);

CHeadshotTierLeaderboardPanel::CHeadshotTierLeaderboardPanel() = default;
CHeadshotTierLeaderboardPanel::~CHeadshotTierLeaderboardPanel() = default;

void CHeadshotTierLeaderboardPanel::Inject(COpponentAvatarGenerator& avatars,
                                           OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator, CUserFakeEvents& fakeEvents)
{
    _avatars = &avatars;
    _instantiator = &instantiator;
    _fakeEvents = &fakeEvents;
}

void CHeadshotTierLeaderboardPanel::OnInitialize()
{
    _cardsPool = OrvaneEngine::CSimpleEnginePool::Create(*_instantiator, _cardTemplate.Get(),
                                                         Platform::CRef<Platform::CObject>(_container->Object()));
}

void CHeadshotTierLeaderboardPanel::SetVisible(bool visible)
{
    // The button is optional and is switched by hand alongside the panel.
    if (auto* button = _okButton.Get())
    {
        button->SetActive(visible);
    }
    CHeadshotEventMenuPanel::SetVisible(visible);
}

std::vector<std::shared_ptr<const CHeadshotTierLeaderboardData>> CHeadshotTierLeaderboardPanel::GetData() const
{
    std::vector<std::shared_ptr<const CHeadshotTierLeaderboardData>> tiers;
    for (const auto& tier : _fakeEvents->HeadshotMania().Config().Leaderboard().LeaderboardTiers())
    {
        // Such a tier is reported but still gets its card; ProgressOf handles it without dividing
        // by the width.
        if (tier.MaxKills <= tier.MinKills)
        {
            Platform::LogWarning("Headshot tier {} spans no headshots ({} to {}); its rows stand at its end", tier.Tier, tier.MinKills,
                                 tier.MaxKills);
        }
        tiers.push_back(
            std::make_shared<const CHeadshotTierLeaderboardData>(tier.Tier, tier.MinKills, tier.MaxKills, GetUsersForTier(tier)));
    }
    return tiers;
}

std::vector<CHeadshotTierUserData>
CHeadshotTierLeaderboardPanel::GetUsersForTier(const ServerData::CHeadshotManiaLeaderboardTierConfig& tier) const
{
    const auto& tiers = _fakeEvents->HeadshotMania().Config().Leaderboard().LeaderboardTiers();
    // Found by address, so the tier must be the config's own element: a copy would never count as
    // last and would lose its open end. The empty check comes first because back() needs an
    // element.
    const bool isLast = !tiers.empty() && &tiers.back() == &tier;
    std::vector<CHeadshotTierUserData> users;
    for (const auto& row : _fakeEvents->HeadshotMania().Leaderboard().Positions())
    {
        if (!row)
        {
            continue;
        }
        const int kills = row->HeadshotCount();
        // Both ends are inclusive: with bands 0 to 99 and 100 to 199, 99 falls in the first and
        // 100 in the second. If 199 closes the last band, a row with 450 still lands there.
        if (kills >= tier.MinKills && (kills <= tier.MaxKills || isLast))
        {
            users.emplace_back(row, GetAvatarSprite(row->ProfileIconIndex(), row->IsUserAvatarIcon()));
        }
    }
    return users;
}

std::string CHeadshotTierLeaderboardPanel::GetAvatarSprite(int index, bool isUserAvatar) const
{
    // For a row that is not the player's, an empty name makes the avatar card hide its picture.
    return index < 0 ? std::string() : _avatars->GetVisual(index, isUserAvatar);
}

void CHeadshotTierLeaderboardPanel::Repaint()
{
    Initialize();
    _cardsPool->ReturnAll();
    const auto tiers = GetData();
    std::vector<CHeadshotTierCard*> cards;
    int orderIndex = 0;
    // Walked back to front, so the config's last tier gets order index 0 and comes first in cards.
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier)
    {
        auto& card = _cardsPool->Get<CHeadshotTierCard>();
        card.Repaint(*tier, orderIndex++);
        cards.push_back(&card);
    }
    // Tinted after each card's Repaint, which resets the colour. With tiers 1 to 3 and two
    // colours, tier 3 takes the first, tier 2 the second, and tier 1 keeps its default.
    const std::size_t tinted = std::min(cards.size(), _topTierColors.size());
    for (std::size_t i = 0; i < tinted; ++i)
    {
        cards[i]->SetTierColor(_topTierColors[i]);
    }
}

std::vector<CHeadshotTierCard*> CHeadshotTierLeaderboardPanel::Cards() const
{
    std::vector<CHeadshotTierCard*> cards;
    if (_cardsPool)
    {
        for (auto* pooled : _cardsPool->UsedObjects())
        {
            cards.push_back(pooled->Object().GetComponent<CHeadshotTierCard>());
        }
    }
    return cards;
}

} // namespace Morvik
