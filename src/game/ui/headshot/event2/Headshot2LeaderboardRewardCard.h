#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/SignalsDb.h"
#include "game/ui/headshot/leaderboards/HeadshotLeaderboardRewardCard.h"

namespace OrvaneEngine
{
class CTweener;
class CUiComponentText;
class CUiSpriteSwapper;
} // namespace OrvaneEngine

namespace Morvik
{

class CHeadshotManiaEventHandler;
struct CFakeEventRefreshSignal;

/// A row of the second headshot event menu's leaderboard: the base row with the rank's headshots, and the player's
/// row in the event's colours (pulsing once the event has ended). The list's rows hide the player's row while its
/// copy flies to the new rank.
class CHeadshot2LeaderboardRewardCard final : public CHeadshotLeaderboardRewardCard
{
public:
    void Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus, CHeadshotManiaEventHandler& eventHandler);

    void Use(const OrvaneEngine::TPooledViewDataItem& data) override;
    void Recycle(std::function<void()> onComplete) override;
    void RepaintCardColor() override;
    void RefreshPlayerTag() override;
    void TrySubscribeToEventRefresh() override;
    void TryUnsubscribeFromEventRefresh() override;

    bool IsSubscribedToEventRefresh() const { return static_cast<bool>(_eventRefreshSubscriptionId); }
    bool IsStatic() const { return _isStatic; }

private:
    void StopPulse();

    Platform::CRef<OrvaneEngine::CUiComponentText> _killsCountText;
    /// A static card keeps the alpha it is given; a list's row hides itself while the player's copy flies.
    bool _isStatic = false;
    Platform::COptionalRef<OrvaneEngine::CUiSpriteSwapper> _cardBgSwapper;
    Platform::COptionalRef<OrvaneEngine::CTweener> _cardPulseTweener;
    Platform::COptionalRef<OrvaneEngine::CTweener> _playerTagTweener;

    Platform::CServiceRef<CHeadshotManiaEventHandler> _eventHandler;
    OrvaneEngine::SSubscriptionId _eventRefreshSubscriptionId;

    AUTHORED_FIELDS_EXTEND(CHeadshot2LeaderboardRewardCard, CHeadshotLeaderboardRewardCard, _killsCountText, _isStatic, _cardBgSwapper,
                           _cardPulseTweener, _playerTagTweener)
};

} // namespace Morvik
