#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "data/values/EGlobalVariable.h"

#include <functional>
#include <memory>

namespace OrvaneEngine
{
class CEventSystem;
class ICtsProvider;
} // namespace OrvaneEngine

namespace Morvik
{

class CBottomPlayerCardViewer;
class CHeadshot2LeaderboardRewardCard;
class CHeadshotRewardLeaderboardData;
class CInputLock;
class CUserFakeEvents;
class CUserGlobalVariables;
class CVerticalContentScroller;

/// The second headshot event menu's rank change: a copy of the player's row flies from the rank the player saw last
/// to the rank held now while the list scrolls along, as the league table's does; the first visit only books the rank.
class CHeadshot2LeaderboardAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr ServerData::EGlobalVariable PositionVariable = ServerData::EGlobalVariable::HeadshotEvent2PlayerPosition;
    static constexpr float SecondsPerRank = 0.05f;
    static constexpr float MinDuration = 0.2f;

    CHeadshot2LeaderboardAnimator();
    ~CHeadshot2LeaderboardAnimator() override;

    void Inject(CUserGlobalVariables& globalVariables, CUserFakeEvents& fakeEvents, OrvaneEngine::ICtsProvider& ctsProvider,
                OrvaneEngine::CEventSystem& eventSystem);
    void Initialize() override;

    /// Starts the flight without waiting for it; onComplete runs when it ends normally.
    void PlayAnimation(std::shared_ptr<CHeadshotRewardLeaderboardData> playerRow, std::function<void()> onComplete);
    Platform::CTask<> PlayAnimationAsync(std::shared_ptr<CHeadshotRewardLeaderboardData> playerRow, std::function<void()> onComplete);
    void TrySubscribeToEventRefresh();
    void TryUnsubscribeFromEventRefresh();
    /// The player's rank now; 1 while the board has no row for the player.
    int GetCurrentPlayerPosition() const;
    /// The rank seen last, within the board's rows; the current one (then stored) when none was seen yet.
    int GetLastPlayerPosition();
    /// Where a rank's row stands in the list's content.
    Platform::vec3 GetCardPositionByTier(int tier) const;
    /// A twentieth of a second a rank, never shorter than a fifth of a second.
    static float MoveDuration(int ranks);

    bool IsPlaying() const { return _isPlaying; }

private:
    void StorePosition(int position);
    void SetFlyingCardVisible(bool visible);
    int RowCount() const;

    Platform::CRef<CBottomPlayerCardViewer> _targetPlayerRewardCard;
    Platform::CRef<CHeadshot2LeaderboardRewardCard> _playerCard;
    Platform::CRef<CVerticalContentScroller> _contentScroller;
    float _cardHeight = 140;
    float _cardSpacing = 10;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<CUserFakeEvents> _fakeEvents;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    /// A scene object: the screen may outlast it while the scene is torn down.
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    /// Ends a flight still under way when the list is drawn again.
    Platform::CCancellationSource _running;
    bool _isPlaying = false;

    AUTHORED_FIELDS(CHeadshot2LeaderboardAnimator, _targetPlayerRewardCard, _playerCard, _contentScroller, _cardHeight, _cardSpacing)
};

} // namespace Morvik
