#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/PooledViewDataProvider.h"

#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CPooledViewItemProvider;
class CScrollRectPooledView;
class CVerticalPooledViewPositionProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CBottomPlayerCardViewer;
class CLeaderboardMoveCardAnimator;
class CLeagueLeaderboardNormalCard;
class CLeagueLeaderboardUserCardData;
class CLeaguePromotedContent;
class CUserLeagues;
class CVerticalContentScroller;
class ITutorialManager;

/// The player's league as a pooled scroll list sorted by stars, with the next league's preview above it and the
/// player's row pinned at the bottom while it is out of view. Each repaint scrolls to the player and plays the
/// player's card from the place last seen to the current one.
class CLeagueLeaderboardViewList final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    /// The tutorials are optional: a scene without them never holds the table back for one.
    void Inject(ITutorialManager* tutorialManager, const CUserLeagues& userLeagues);
    void Initialize() override;

    /// Rebuilds the rows from the player model, lays them out and starts the move animation.
    void Repaint();
    /// Whether the player's own row may show in the list; the row currently laid out follows at once.
    void SetVisiblePlayerCard(bool isVisible);
    bool CanShowPlayerCard() const { return _canShowPlayerCard; }
    /// The rectangle of the row that shows the player; none when that row is not laid out.
    Platform::CRectTransform* GetPlayerCardTransform() const;

    const std::vector<std::shared_ptr<CLeagueLeaderboardUserCardData>>& Rows() const { return _rows; }
    const std::shared_ptr<CLeagueLeaderboardUserCardData>& PlayerRow() const { return _playerRow; }
    /// The player's 1-based place; 0 without a table.
    int PlayerPosition() const { return _playerPosition; }

private:
    CLeagueLeaderboardNormalCard* PlayerCard() const;
    void RebuildData();
    void UpdateView();

    Platform::CRef<OrvaneEngine::CScrollRectPooledView> _pooledView;
    Platform::CRef<OrvaneEngine::CPooledViewItemProvider> _itemProvider;
    Platform::CRef<OrvaneEngine::CVerticalPooledViewPositionProvider> _positionProvider;
    Platform::CRef<CBottomPlayerCardViewer> _bottomPlayerCardViewer;
    Platform::CRef<CLeaguePromotedContent> _promotedContent;
    Platform::CRef<CVerticalContentScroller> _contentScroller;
    Platform::CRef<CLeaderboardMoveCardAnimator> _moveCardAnimator;

    std::vector<std::shared_ptr<CLeagueLeaderboardUserCardData>> _rows;
    std::unique_ptr<OrvaneEngine::CPooledViewDataProvider> _dataProvider;
    Platform::CServiceRef<ITutorialManager> _tutorialManager;
    Platform::CServiceRef<const CUserLeagues> _userLeagues;
    std::shared_ptr<CLeagueLeaderboardUserCardData> _playerRow;
    int _playerPosition = 0;
    bool _canShowPlayerCard = false;

    AUTHORED_FIELDS(CLeagueLeaderboardViewList, _pooledView, _itemProvider, _positionProvider, _bottomPlayerCardViewer, _promotedContent,
                    _contentScroller, _moveCardAnimator)
};

} // namespace Morvik
