/*
 * Shows the player's skip-its count and animates it when the holding changes. OnTabActive decides
 * whether the block is visible and sets the count without animation, while OnEntityChanged starts
 * CountUp for changes that arrive later. Both work from _lastSeenCount, the number the next
 * animation starts from, and both can cancel a running one through _animationCts. Initialize has
 * to run before the first OnTabActive, because it records the height that is restored there.
 */
#include "game/ui/store/StoreContentSkipIts.h"

#include "platform/content/Template.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "engine/cancellation/CtsProvider.h"
#include "engine/events/EventBus.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "data/values/EValueEntity.h"
#include "data/values/IValueEntity.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/player/User.h"
#include "game/player/holdings/UserOwnedValueEntities.h"
#include "game/player/purchases/SkipItsManager.h"
#include "game/ui/menus/animation/JumpRectComponent.h"
#include "game/ui/store/StaticPackOffers.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

REGISTER_COMPONENT(CStoreContentSkipIts);

CStoreContentSkipIts::CStoreContentSkipIts() = default;

CStoreContentSkipIts::~CStoreContentSkipIts() = default;

void CStoreContentSkipIts::Inject(CSkipItsManager& skipItsManager, OrvaneEngine::ICtsProvider& ctsProvider,
                                  OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _skipItsManager = &skipItsManager;
    _ctsProvider = &ctsProvider;
    _eventBus = &eventBus;
    _user = &user;
}

void CStoreContentSkipIts::Initialize()
{
    // Measured once, before OnTabActive can fold the block to a height of 0; measured later, the
    // full height could be lost.
    _originalContentHeight = _content.RectTransform().Rect().Size.y;
    _eventBus->Subscribe(this, &CStoreContentSkipIts::OnEntityChanged);
}

bool CStoreContentSkipIts::IsShown() const
{
    // Reads back the alpha that OnTabActive sets to 1 or 0, so no separate flag has to be kept in
    // step.
    return _content.CanvasGroup().Alpha() > 0;
}

void CStoreContentSkipIts::OnTabActive(bool active)
{
    if (!active)
    {
        if (_animationCts)
        {
            _animationCts->Cancel();
        }
        return;
    }
    const bool shown = _skipItsManager->IsActive() && _packOffers->CountOffers() > 0;
    _content.RectTransform().SetSizeWithCurrentAnchors(1, shown ? _originalContentHeight : 0);
    _content.CanvasGroup().SetAlpha(shown ? 1.0f : 0.0f);
    _content.CanvasGroup().SetInteractable(shown);
    _content.CanvasGroup().SetBlocksRaycasts(shown);
    // Changes made while the tab was closed are taken as seen, so opening it shows the present
    // count at once.
    _lastSeenCount = CurrentCount();
    ShowCount(_lastSeenCount);
}

int CStoreContentSkipIts::CurrentCount() const
{
    const auto owned = _user->OwnedValueEntities().GetConsumable(ServerData::EValueEntity::SkipIts);
    return owned ? owned->Count() : 0;
}

void CStoreContentSkipIts::ShowCount(int count)
{
    _countText->SetValue(CValueFormatter::GetValueShort(count));
}

void CStoreContentSkipIts::OnEntityChanged(const CEntityChangedSignal& signal)
{
    if (!signal.NewValue || signal.NewValue->Id() != ServerData::EValueEntity::SkipIts)
    {
        return;
    }
    // _lastSeenCount moves on only when a count finishes. If 5 is counting to 8 and a change to 10
    // cuts in, the new run starts from 5 again and goes to 10.
    const int from = _lastSeenCount;
    if (_animationCts)
    {
        _animationCts->Cancel();
    }
    // Each run gets a new source, because a cancelled one would stop the next run as well.
    _animationCts = _ctsProvider->GetNewLinkedCts();
    CountUp(from).CancelledBy(_animationCts->Token()).OwnedBy(*this).Forget();
}

Platform::CTask<> CStoreContentSkipIts::CountUp(int from)
{
    const int to = CurrentCount();
    try
    {
        co_await Platform::TweenInt(*this, from, to, CountDuration,
                                    [this](int shown)
                                    {
                                        ShowCount(shown);
                                        if (_countTextJumpRect)
                                        {
                                            _countTextJumpRect->Jump();
                                        }
                                    })
            .SetDelay(CountDelay);
        _lastSeenCount = to;
    }
    catch (const Platform::CTaskCancelled&)
    {
        // Cut short (by the next change, or the tab closing): the count shows where it stands. A teardown of the
        // page takes the label before this block, and leaves nothing to show it on.
        if (_countText)
        {
            ShowCount(CurrentCount());
        }
        // Passed on so that the task still ends as cancelled and not as completed.
        throw;
    }
}

} // namespace Morvik
