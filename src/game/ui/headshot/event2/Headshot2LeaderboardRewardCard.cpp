/*
 * Draws one pooled row of the ranked list on top of what the base card paints. Use binds a data
 * item, subscribes the row to event refreshes and decides whether the player's row may show;
 * Recycle drops the subscription and stops the tweeners before the row goes back. In between, a
 * refresh signal repaints the colours from the event's live state, so a row on screen follows the
 * event without a new Use.
 */
#include "game/ui/headshot/event2/Headshot2LeaderboardRewardCard.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/pooledview/ScrollRectPooledView.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/Tweener.h"
#include "engine/widgets/UiSpriteSwapper.h"
#include "engine/widgets/UiTextBgResizer.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/events/HeadshotManiaEventHandler.h"
#include "game/player/events/HeadshotManiaFakeEvent.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardLeaderboardData.h"
#include "game/ui/headshot/leaderboards/HeadshotRewardsLeaderboardPanel.h"
#include "game/ui/profile/UserAvatarHandler.h"
#include "game/ui/widgets/rewards/LeaderboardCurrencyReward.h"
#include "game/ui/widgets/rewards/LeaderboardWeaponReward.h"

namespace Morvik
{

REGISTER_COMPONENT(CHeadshot2LeaderboardRewardCard);

namespace Headshot2RowDetail
{

// Sprite indices handed to the swapper, so their order has to match the sprites authored on the
// row.
constexpr int NormalBackground = 0;
constexpr int ActivePlayerBackground = 1;

} // namespace Headshot2RowDetail

void CHeadshot2LeaderboardRewardCard::Inject(CUserAvatarHandler& avatarHandler, OrvaneEngine::IEventBus& eventBus,
                                             CHeadshotManiaEventHandler& eventHandler)
{
    CHeadshotLeaderboardRewardCard::Inject(avatarHandler, eventBus);
    _eventHandler = &eventHandler;
}

// The old pulse ends before the base binds new data, since the row may have stood for another
// rank. Without data the row neither subscribes nor touches its count.
void CHeadshot2LeaderboardRewardCard::Use(const OrvaneEngine::TPooledViewDataItem& data)
{
    StopPulse();
    CHeadshotLeaderboardRewardCard::Use(data);
    if (!_data)
    {
        return;
    }
    TrySubscribeToEventRefresh();
    _killsCountText->SetValue(_data->CountKills);
    if (!_isStatic)
    {
        const auto* panel = _data->Parent.Get();
        // Other players' rows always show, as does a row without a panel. With a panel, the
        // player's row shows only while CanShowPlayerCard is true, which keeps it out of sight
        // during the flight.
        SetVisible(!_data->IsPlayer || !panel || panel->CanShowPlayerCard());
    }
}

void CHeadshot2LeaderboardRewardCard::Recycle(std::function<void()> onComplete)
{
    TryUnsubscribeFromEventRefresh();
    StopPulse();
    if (auto* tweener = _playerTagTweener.Get())
    {
        tweener->Disable();
    }
    SetActive(false);
    if (onComplete)
    {
        onComplete();
    }
}

// The id doubles as the flag: a second call while subscribed returns early, so one signal does not
// repaint the row twice.
void CHeadshot2LeaderboardRewardCard::TrySubscribeToEventRefresh()
{
    if (_eventRefreshSubscriptionId)
    {
        return;
    }
    _eventRefreshSubscriptionId =
        _eventBus->Subscribe<CFakeEventRefreshSignal>(*this, [this](const CFakeEventRefreshSignal&) { RepaintCardColor(); });
}

void CHeadshot2LeaderboardRewardCard::TryUnsubscribeFromEventRefresh()
{
    if (!_eventRefreshSubscriptionId)
    {
        return;
    }
    _eventBus->Unsubscribe(_eventRefreshSubscriptionId);
    // Clearing the id is what lets a reused row subscribe again.
    _eventRefreshSubscriptionId = {};
}

void CHeadshot2LeaderboardRewardCard::StopPulse()
{
    if (auto* tweener = _cardPulseTweener.Get())
    {
        tweener->Disable();
    }
}

// The pulse is off on entry, so only the pending-results branch leaves it running. In a state
// other than the two tested, the player's row keeps its previous background.
void CHeadshot2LeaderboardRewardCard::RepaintCardColor()
{
    StopPulse();
    auto* swapper = _cardBgSwapper.Get();
    if (!IsPlayer())
    {
        if (swapper)
        {
            swapper->SetSprite(Headshot2RowDetail::NormalBackground);
        }
        CHeadshotLeaderboardRewardCard::RepaintCardColor();
        return;
    }
    const auto state = _eventHandler->HeadshotMania().GetEventState();
    if (state == EHeadshotManiaEventState::PendingResults)
    {
        // The final rank: the row calls for the prize to be claimed.
        if (swapper)
        {
            swapper->SetSprite(Headshot2RowDetail::NormalBackground);
        }
        if (auto* tweener = _cardPulseTweener.Get())
        {
            tweener->Enable();
        }
        CHeadshotLeaderboardRewardCard::RepaintCardColor();
    }
    else if (state == EHeadshotManiaEventState::Active)
    {
        // White leaves the sprite's own colours untinted. The base repaint is skipped in this
        // branch, so nothing after it recolours the image.
        _backgroundImage->SetColor(Platform::SColor::White(), true);
        if (swapper)
        {
            swapper->SetSprite(Headshot2RowDetail::ActivePlayerBackground);
        }
    }
}

void CHeadshot2LeaderboardRewardCard::RefreshPlayerTag()
{
    CHeadshotLeaderboardRewardCard::RefreshPlayerTag();
    if (auto* tweener = _playerTagTweener.Get())
    {
        if (IsPlayer())
        {
            tweener->Enable();
        }
        else
        {
            // A pooled row may have been the player's before, so its tag tweener has to be
            // switched off explicitly.
            tweener->Disable();
        }
    }
}

} // namespace Morvik
