#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "game/ui/headshot/leaderboards/HeadshotEventMenuPanel.h"
#include "game/ui/headshot/leaderboards/HeadshotLeaderboardTargetPlayerRewardCard.h"

#include <memory>
#include <string>
#include <vector>

namespace OrvaneEngine
{
class CPooledViewItemProvider;
class CScrollRectPooledView;
class CUiButton;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotLeaderboardRewardCard;
class CHeadshotManiaLeaderboardPosition;
class CHeadshotManiaPrizeManager;
class CHeadshotRewardLeaderboardData;
class COpponentAvatarGenerator;
class CSoftCurrencyInflationHandler;
class CUserFakeEvents;

/// The headshot event's leaderboard as a scroll list of every rank with its share of the pool and its prize, one
/// pooled row card a visible row, and the player's row pinned while it lies below the view.
class CHeadshotRewardsLeaderboardPanel final : public CHeadshotEventMenuPanel
{
public:
    void Inject(CSoftCurrencyInflationHandler& inflation, COpponentAvatarGenerator& avatars, CHeadshotManiaPrizeManager& prizeManager,
                CUserFakeEvents& fakeEvents);

    /// The same kind as the tier leaderboard: the menu picks its panels by key, and keeps this report as it stands.
    EHeadshotEventMenuPanelType Type() const override { return EHeadshotEventMenuPanelType::Tiers; }
    void SetVisible(bool visible) override;
    void Repaint() override
    {
        UpdateData();
        UpdateView();
    }
    void UpdateData();
    void UpdateView();
    std::shared_ptr<CHeadshotRewardLeaderboardData> BuildViewData(const CHeadshotManiaLeaderboardPosition& row);
    /// The avatar's sprite; empty for a negative index.
    std::string GetAvatarSprite(int index, bool isUserAvatar) const;
    /// The player's row, or null when the board has none.
    std::shared_ptr<CHeadshotRewardLeaderboardData> GetPlayerData() const;
    /// Whether the list's own row of the player may show; the row laid out follows at once.
    void SetVisiblePlayerCard(bool visible);
    /// Empties the list, so that its row cards go back to their pool.
    void ReturnToPoolItems();
    bool CanShowPlayerCard() const { return _canShowPlayerCard; }
    void SetCanShowPlayerCard(bool canShow) { _canShowPlayerCard = canShow; }

    const std::vector<std::shared_ptr<CHeadshotRewardLeaderboardData>>& Rows() const { return _poolData; }
    OrvaneEngine::CPooledViewItemProvider& ItemsProvider() const;
    OrvaneEngine::CScrollRectPooledView& PooledView() const;
    CHeadshotLeaderboardTargetPlayerRewardCard& TargetPlayerCard() const;

private:
    void OnInitialize() override;
    CHeadshotLeaderboardRewardCard* PinnedCard() const;

    Platform::CRef<OrvaneEngine::CScrollRectPooledView> _pooledView;
    Platform::CRef<OrvaneEngine::CPooledViewItemProvider> _itemsProvider;
    Platform::CRef<CHeadshotLeaderboardTargetPlayerRewardCard> _targetPlayerCard;
    Platform::COptionalRef<OrvaneEngine::CUiButton> _claimButton;

    Platform::CServiceRef<CSoftCurrencyInflationHandler> _inflation;
    Platform::CServiceRef<COpponentAvatarGenerator> _avatars;
    Platform::CServiceRef<CHeadshotManiaPrizeManager> _prizeManager;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    std::vector<std::shared_ptr<CHeadshotRewardLeaderboardData>> _poolData;
    std::unique_ptr<OrvaneEngine::CPooledViewDataProvider> _dataProvider;
    bool _canShowPlayerCard = true;

    AUTHORED_FIELDS_EXTEND(CHeadshotRewardsLeaderboardPanel, CHeadshotEventMenuPanel, _pooledView, _itemsProvider, _targetPlayerCard,
                           _claimButton)
};

} // namespace Morvik
