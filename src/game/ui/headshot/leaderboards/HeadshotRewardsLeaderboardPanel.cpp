/*
 * Builds a record for each leaderboard position, feeds the records to a pooled scroll list and
 * gives the player's record to the pinned card. UpdateData fills _poolData and passes it to the
 * provider, then UpdateView makes the list and the pinned card follow, so the two run in that
 * order. The services must be injected before UpdateData. ReturnToPoolItems sends an empty list
 * down the same path.
 */
#include "game/ui/headshot/leaderboards/HeadshotRewardsLeaderboardPanel.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/widgets/UiButton.h"
#include "data/features/headshot/HeadshotManiaConfig.h"
#include "game/player/avatars/OpponentAvatarGenerator.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/player/events/HeadshotManiaLeaderboard.h"
#include "game/player/events/HeadshotManiaPrizeManager.h"
#include "game/player/events/UserFakeEvents.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/ui/headshot/leaderboards/HeadshotLeaderboardRewardCard.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshotRewardsLeaderboardPanel);

void CHeadshotRewardsLeaderboardPanel::Inject(CSoftCurrencyInflationHandler& inflation, COpponentAvatarGenerator& avatars,
                                              CHeadshotManiaPrizeManager& prizeManager, CUserFakeEvents& fakeEvents)
{
    _inflation = &inflation;
    _avatars = &avatars;
    _prizeManager = &prizeManager;
    _fakeEvents = &fakeEvents;
}

void CHeadshotRewardsLeaderboardPanel::OnInitialize()
{
    _poolData.clear();
    // The view gets a raw pointer while the panel keeps ownership, so the provider must live as
    // long as the view uses it.
    _dataProvider = std::make_unique<OrvaneEngine::CPooledViewDataProvider>();
    _pooledView->Init(_dataProvider.get());
}

void CHeadshotRewardsLeaderboardPanel::SetVisible(bool visible)
{
    if (auto* button = _claimButton.Get())
    {
        button->Object().SetActive(visible);
    }
    CHeadshotEventMenuPanel::SetVisible(visible);
}

void CHeadshotRewardsLeaderboardPanel::UpdateData()
{
    // Creates the data provider used below if nothing has done so yet. That first call also hides
    // the panel; later ones return at once.
    Initialize();
    _poolData.clear();
    std::shared_ptr<CHeadshotRewardLeaderboardData> player;
    for (const auto& row : _fakeEvents->HeadshotMania().Leaderboard().Positions())
    {
        if (!row)
        {
            continue;
        }
        auto data = BuildViewData(*row);
        // The first player row wins, as in GetPlayerData. The pinned card and the list share this
        // one record, so it is copied here before the move below.
        if (data->IsPlayer && !player)
        {
            player = data;
        }
        _poolData.push_back(std::move(data));
    }
    _dataProvider->SetData(_poolData);
    if (player)
    {
        _targetPlayerCard->Setup(player);
    }
    else
    {
        // Without a player row the pinned card must not keep the record from an earlier update.
        _targetPlayerCard->Clear();
    }
}

void CHeadshotRewardsLeaderboardPanel::UpdateView()
{
    _pooledView->UpdateView();
    if (GetPlayerData())
    {
        // The rows moved: the pinned copy looks again now rather than at the next scroll.
        _targetPlayerCard->Refresh();
    }
    if (auto* card = PinnedCard())
    {
        card->TrySubscribeToEventRefresh();
    }
}

std::shared_ptr<CHeadshotRewardLeaderboardData>
CHeadshotRewardsLeaderboardPanel::BuildViewData(const CHeadshotManiaLeaderboardPosition& row)
{
    const int position = row.Position();
    // Prize and percentage are both looked up by rank and then fixed in the record's const fields,
    // so a later change shows only after another UpdateData.
    auto rewards = _inflation->GetModifiedRewards(_prizeManager->GetPrizeRewards(position));
    const float percent = _fakeEvents->HeadshotMania().Config().Leaderboard().GetPositionPercentage(position);
    return std::make_shared<CHeadshotRewardLeaderboardData>(
        position, percent, GetAvatarSprite(row.ProfileIconIndex(), row.IsUserAvatarIcon()), row.IsPlayer(), std::move(rewards),
        row.HeadshotCount(), Platform::CRef<CHeadshotRewardsLeaderboardPanel>(*this));
}

std::string CHeadshotRewardsLeaderboardPanel::GetAvatarSprite(int index, bool isUserAvatar) const
{
    // A negative index means no avatar; the empty name makes the row card hide its picture.
    return index < 0 ? std::string() : _avatars->GetVisual(index, isUserAvatar);
}

std::shared_ptr<CHeadshotRewardLeaderboardData> CHeadshotRewardsLeaderboardPanel::GetPlayerData() const
{
    for (const auto& row : _poolData)
    {
        if (row->IsPlayer)
        {
            return row;
        }
    }
    return nullptr;
}

void CHeadshotRewardsLeaderboardPanel::SetVisiblePlayerCard(bool visible)
{
    // The flag is stored even when no card for the player's row is found; in that case nothing on
    // screen changes here.
    _canShowPlayerCard = visible;
    auto* card =
        _itemsProvider->FirstItemWhere<CHeadshotLeaderboardRewardCard>([](CHeadshotLeaderboardRewardCard& row) { return row.IsPlayer(); });
    if (card)
    {
        card->SetVisible(visible);
    }
}

void CHeadshotRewardsLeaderboardPanel::ReturnToPoolItems()
{
    _poolData.clear();
    // Before Initialize there is no provider and the view has not been set up, so there is no list
    // to empty.
    if (_dataProvider)
    {
        _dataProvider->SetData(_poolData);
        _pooledView->UpdateView();
    }
    if (auto* card = PinnedCard())
    {
        // Ends the subscription that UpdateView asks for, so an emptied panel's pinned row stops
        // following the event.
        card->TryUnsubscribeFromEventRefresh();
    }
}

OrvaneEngine::CPooledViewItemProvider& CHeadshotRewardsLeaderboardPanel::ItemsProvider() const
{
    return *_itemsProvider;
}

OrvaneEngine::CScrollRectPooledView& CHeadshotRewardsLeaderboardPanel::PooledView() const
{
    return *_pooledView;
}

CHeadshotLeaderboardTargetPlayerRewardCard& CHeadshotRewardsLeaderboardPanel::TargetPlayerCard() const
{
    return *_targetPlayerCard;
}

CHeadshotLeaderboardRewardCard* CHeadshotRewardsLeaderboardPanel::PinnedCard() const
{
    // Null when the pinned card is of another class, so callers check it before use.
    return dynamic_cast<CHeadshotLeaderboardRewardCard*>(&_targetPlayerCard->CardPanel());
}

} // namespace Morvik
