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
class CInputLock;
class CLeagueLeaderboardNormalCard;
class CLeagueLeaderboardUserCardData;
class CUserGlobalVariables;
class CVerticalContentScroller;

/// The overtaking animation of the league table: a copy of the player's card slides from the place the player last
/// saw to the current one while the list scrolls along.
class CLeaderboardMoveCardAnimator final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr ServerData::EGlobalVariable PositionVariable = ServerData::EGlobalVariable::LeagueSeenPlayerPosition;
    static constexpr float SecondsPerPlace = 0.05f;
    static constexpr float MaxDuration = 0.8f;

    CLeaderboardMoveCardAnimator();
    ~CLeaderboardMoveCardAnimator() override;

    void Inject(CUserGlobalVariables& globalVariables, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::CEventSystem& eventSystem);
    void Initialize() override;

    /// Starts the animation without waiting for it; onComplete runs when it ends normally. The table's row count bounds
    /// the place the move starts from.
    void PlayAnimation(std::shared_ptr<CLeagueLeaderboardUserCardData> playerRow, int currentPosition, int rowCount,
                       std::function<void()> onComplete);
    Platform::CTask<> PlayAnimationAsync(std::shared_ptr<CLeagueLeaderboardUserCardData> playerRow, int currentPosition, int rowCount,
                                         std::function<void()> onComplete);
    void HideAnimationCard();
    /// Where the card of a place stands in the list's content.
    Platform::vec3 GetCardPositionByTier(int tier) const;
    /// The place the player last saw, within the table's rows; the current one (then stored) when none was seen yet.
    int GetLastPlayerPosition(int currentPosition, int rowCount);
    /// The longest move is capped, so that a big climb does not keep the player waiting.
    static float MoveDuration(int places);

private:
    void StoreSeenPosition(int position);

    Platform::CRef<CLeagueLeaderboardNormalCard> _animationCard;
    Platform::CRef<CBottomPlayerCardViewer> _bottomPlayerCardViewer;
    Platform::CRef<CVerticalContentScroller> _contentScroller;
    float _cardHeight = 140;
    float _cardSpacing = 10;

    Platform::CServiceRef<CUserGlobalVariables> _globalVariables;
    Platform::CServiceRef<OrvaneEngine::ICtsProvider> _ctsProvider;
    /// A scene object: the screen may outlast it while the scene is torn down.
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    std::unique_ptr<CInputLock> _inputLock;
    /// Ends a move still under way when the table is drawn again.
    Platform::CCancellationSource _running;

    AUTHORED_FIELDS(CLeaderboardMoveCardAnimator, _animationCard, _bottomPlayerCardViewer, _contentScroller, _cardHeight, _cardSpacing)
};

} // namespace Morvik
