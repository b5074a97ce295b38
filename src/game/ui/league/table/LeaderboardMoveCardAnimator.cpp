#include "game/ui/league/table/LeaderboardMoveCardAnimator.h"

#include "platform/content/Template.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "game/ui/league/cards/LeagueLeaderboardNormalCard.h"
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"
#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"
#include "game/ui/widgets/scroll/VerticalContentScroller.h"

namespace Morvik
{

REGISTER_COMPONENT(CLeaderboardMoveCardAnimator);

CLeaderboardMoveCardAnimator::CLeaderboardMoveCardAnimator() = default;
CLeaderboardMoveCardAnimator::~CLeaderboardMoveCardAnimator() = default;

void CLeaderboardMoveCardAnimator::Inject(CUserGlobalVariables& globalVariables, OrvaneEngine::ICtsProvider& ctsProvider,
                                          OrvaneEngine::CEventSystem& eventSystem)
{
    _globalVariables = &globalVariables;
    _ctsProvider = &ctsProvider;
    _eventSystem = &eventSystem;
}

void CLeaderboardMoveCardAnimator::Initialize()
{
    _inputLock = std::make_unique<CInputLock>("CLeaderboardMoveCardAnimator", EInputLockLayer::MenuOverMenu, true);
}

void CLeaderboardMoveCardAnimator::PlayAnimation(std::shared_ptr<CLeagueLeaderboardUserCardData> playerRow, int currentPosition,
                                                 std::function<void()> onComplete)
{
    PlayAnimationAsync(std::move(playerRow), currentPosition, std::move(onComplete)).Forget();
}

Platform::CTask<> CLeaderboardMoveCardAnimator::PlayAnimationAsync(std::shared_ptr<CLeagueLeaderboardUserCardData>, int,
                                                                   std::function<void()> onComplete)
{
    // PENDING: the slide of the player's card and the scroll along.
    if (onComplete)
    {
        onComplete();
    }
    co_return;
}

void CLeaderboardMoveCardAnimator::HideAnimationCard()
{
    // PENDING: hiding the overlay card.
}

Platform::vec3 CLeaderboardMoveCardAnimator::GetCardPositionByTier(int tier) const
{
    // PENDING: the scroller's top offset.
    return {0, -((_cardHeight + _cardSpacing) * static_cast<float>(tier - 1)), 0};
}

int CLeaderboardMoveCardAnimator::GetLastPlayerPosition(int currentPosition)
{
    // PENDING: the place last seen.
    return currentPosition;
}

float CLeaderboardMoveCardAnimator::MoveDuration(int places)
{
    return std::min(static_cast<float>(places) * SecondsPerPlace, MaxDuration);
}

void CLeaderboardMoveCardAnimator::StoreSeenPosition(int) {}

} // namespace Morvik
