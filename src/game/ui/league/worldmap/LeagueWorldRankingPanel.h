#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/tween/Tween.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/PooledViewDataProvider.h"
#include "game/ui/widgets/MonoPanel.h"

#include <functional>
#include <memory>
#include <vector>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CScrollRectPooledView;
class ITranslation;
} // namespace OrvaneEngine

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

class CLeagueLeaderboardPlayerCard;
class CLeagueMapRankData;
class CRankInfoPanelsManager;
class CRankMapCard;
class CResourceConfigs;
class CUserLeagues;
class CVerticalContentScroller;

/// The league tab's world ranking: every league as a card along a path, the highest on its own card on top, the
/// path filled up to the player's league and the leagues above it greyed, with the player's statistics card
/// below. After a promotion it starts at the old league and then scrolls and fills up to the new one.
class CLeagueWorldRankingPanel final : public CMonoPanel, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr float RaysTurnDuration = 24;

    void Inject(CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation, CUserLeagues& userLeagues);
    void Initialize() override;
    void SetVisible(bool visible) override;

    /// Shows the map at the league the player left: its path and its row.
    void PrepareRankUpReveal(ServerData::ELeagueRankId previousRankId);
    /// Scrolls and fills up to the player's league; onFinished runs once the reveal ends, however it ends.
    void PlayRankUpReveal(std::function<void()> onFinished);
    /// Jumps to the row below the top and scrolls back to the player's row over the duration.
    Platform::CTween PlayTutorialPreviewScroll(float duration);

    /// The 1-based row of a league in the map; 1 for a league that has no row.
    int GetTierForRank(ServerData::ELeagueRankId rankId) const;
    /// How far below its top the filled part of the path begins, in units of the path.
    void SetPathProgress(float value);
    float GetPathProgress() const;
    /// The path's inset for a league: 0 for one not in the table (the top league), so the path is full.
    static float PathValueFor(ServerData::ELeagueRankId rankId);

    int PlayerRankTier() const { return _playerRankTier; }
    const std::vector<std::shared_ptr<CLeagueMapRankData>>& Rows() const { return _rows; }
    bool IsRevealPlaying() const { return _revealTween.IsActive(); }

private:
    void Repaint();
    void RepaintTopRank();
    void UpdatePathProgress();
    void StartRaysRotation();

    Platform::CRef<OrvaneEngine::CScrollRectPooledView> _pooledView;
    Platform::CRef<CVerticalContentScroller> _contentScroller;
    Platform::CRef<CRankMapCard> _topRankCard;
    Platform::CRef<Platform::CRectTransform> _pathProgress;
    Platform::CRef<Platform::CRectTransform> _rays;
    Platform::CRef<CLeagueLeaderboardPlayerCard> _playerCard;
    Platform::CRef<CRankInfoPanelsManager> _infoPanelsManager;
    float _revealScrollDuration = 1.5f;
    float _revealFillDuration = 1.5f;
    float _revealDelay = 0.3f;

    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUserLeagues> _userLeagues;
    std::vector<std::shared_ptr<CLeagueMapRankData>> _rows;
    OrvaneEngine::CPooledViewDataProvider _dataProvider;
    Platform::CTween _raysTween;
    Platform::CTween _revealTween;
    int _playerRankTier = 1;

    AUTHORED_FIELDS_EXTEND(CLeagueWorldRankingPanel, CMonoPanel, _pooledView, _contentScroller, _topRankCard, _pathProgress, _rays,
                           _playerCard, _infoPanelsManager, _revealScrollDuration, _revealFillDuration, _revealDelay)
};

} // namespace Morvik
