/*
 * Each tab switch reported by the tabs manager starts its own Animate task, which places the new
 * page off screen, slides both pages and then turns off the canvas of the page left behind. Quick
 * switches make these tasks overlap, so they share one input lock through the _runningSlides
 * counter, and Slide stops an older tween on a page before starting a new one. The tasks belong to
 * this object's lifetime, which the destructor ends while the lock and the counter still exist.
 */
#include "game/ui/mainmenu/MainMenuHudTabAnimationsProcessor.h"

#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/input/EventSystem.h"
#include "game/input/InputLock.h"
#include "game/messages/ui/UiSignals.h"
#include "game/ui/mainmenu/MainMenuHud.h"
#include "game/ui/tabs/TabContent.h"
#include "game/ui/tabs/TabsManager.h"

namespace Morvik
{

using namespace Platform;

namespace Detail
{

void SetAnchoredX(CRectTransform& rect, float x)
{
    // Only x moves; the page keeps the height it was laid out at.
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

} // namespace Detail

CMainMenuHudTabAnimationsProcessor::CMainMenuHudTabAnimationsProcessor(CTabsManager<EMainMenuHudTabId>& tabsManager,
                                                                       CRectTransform& parentContent,
                                                                       OrvaneEngine::CEventSystem& eventSystem)
    : _tabsManager(tabsManager),
      _parentContent(parentContent),
      _eventSystem(eventSystem),
      _inputLock(std::make_unique<CInputLock>("MainMenuTabs", EInputLockLayer::Menu, true))
{
    _tabsManager.OnTabSwitched.Subscribe(this, &CMainMenuHudTabAnimationsProcessor::OnTabSwitched);
}

CMainMenuHudTabAnimationsProcessor::~CMainMenuHudTabAnimationsProcessor()
{
    // Slides still running unwind now, while the lock they release is still here.
    Lifetime().End();
    // The lock must not outlive us in the event system's set.
    if (auto* eventSystem = _eventSystem.Get())
    {
        eventSystem->RemoveInputLocker(*_inputLock);
    }
}

int CMainMenuHudTabAnimationsProcessor::Tier(EMainMenuHudTabId tab)
{
    switch (tab)
    {
    case EMainMenuHudTabId::Armoury:
        return 1;
    case EMainMenuHudTabId::Perks:
        return 2;
    case EMainMenuHudTabId::Map:
        return 3;
    case EMainMenuHudTabId::League:
        return 4;
    case EMainMenuHudTabId::Store:
        return 5;
    case EMainMenuHudTabId::None:
        break;
    }
    // None ranks below every real tab, so a switch from None to any of them counts as a move to
    // the right.
    return 0;
}

CTween CMainMenuHudTabAnimationsProcessor::Slide(CTabContent* page, float targetX)
{
    if (!page)
    {
        return {};
    }
    auto* rect = &page->RectTransform();
    // A page still sliding from a switch just made goes where this switch wants it, not where that one did.
    CTweenRunner::Current().KillTweensOf(rect);
    // The slide starts from wherever the page stands now, so an interrupted page turns round
    // without a jump. SetTarget is what lets KillTweensOf find this tween at the next switch.
    return TweenFloat(*page, rect->AnchoredPosition().x, targetX, AnimationDuration, [rect](float x) { Detail::SetAnchoredX(*rect, x); })
        .SetEase(EEase::InOutSine)
        .SetUnscaled()
        .SetTarget(rect);
}

void CMainMenuHudTabAnimationsProcessor::LockInput()
{
    // Only the step from 0 to 1 adds the lock. With two overlapping slides the count goes 1, 2, 1,
    // 0, and the lock is added once and removed once.
    if (_runningSlides++ == 0)
    {
        _eventSystem->AddInputLocker(*_inputLock);
    }
}

void CMainMenuHudTabAnimationsProcessor::UnlockInput()
{
    if (--_runningSlides == 0)
    {
        // The event system may already be gone when a slide unwinds during teardown, so the
        // reference is checked first.
        if (auto* eventSystem = _eventSystem.Get())
        {
            eventSystem->RemoveInputLocker(*_inputLock);
        }
    }
}

void CMainMenuHudTabAnimationsProcessor::OnTabSwitched(const std::pair<EMainMenuHudTabId, EMainMenuHudTabId>& change)
{
    Animate(change.first, change.second).OwnedBy(*this).Forget();
}

CTask<> CMainMenuHudTabAnimationsProcessor::Animate(EMainMenuHudTabId closed, EMainMenuHudTabId opened)
{
    CTabContent* oldContent = _tabsManager.GetContent(closed);
    CTabContent* newContent = _tabsManager.GetContent(opened);
    LockInput();
    // Released however this slide ends, so a slide cut short never leaves the pages untouchable.
    CScopeGuard unlock([this] { UnlockInput(); });
    const float width = _parentContent.Rect().Size.x;
    // Going from Perks (2) to League (4) with a width of 1000, the new page starts at 1000 and the
    // old one leaves for -1000. Going back swaps the signs.
    const bool fromLeft = Tier(closed) < Tier(opened);
    const float oldTarget = fromLeft ? -width : width;
    // Either page may be destroyed during the waits below, so from there on the pages are reached
    // through these references and not through the raw pointers.
    CRef<CTabContent> oldRef = oldContent ? CRef<CTabContent>(*oldContent) : CRef<CTabContent>();
    CRef<CTabContent> newRef = newContent ? CRef<CTabContent>(*newContent) : CRef<CTabContent>();
    if (newContent)
    {
        // The new page is moved aside before the frame wait, so it does not spend that frame on
        // top of the old one.
        Detail::SetAnchoredX(newContent->RectTransform(), fromLeft ? width : -width);
    }
    co_await NextFrame();
    if (_eventBus)
    {
        _eventBus->Send(CMainMenuTabAnimationStartSignal());
    }
    CTween newSlide = Slide(newRef.Get(), 0);
    CTween oldSlide = Slide(oldRef.Get(), oldTarget);
    // A tween killed by a newer switch is inactive too, so this wait also ends for a slide that
    // was overtaken. Each switch still sends its own start and complete signals, and those pairs
    // can overlap.
    co_await Until([newSlide, oldSlide] { return !newSlide.IsActive() && !oldSlide.IsActive(); });
    if (_eventBus)
    {
        _eventBus->Send(CMainMenuTabAnimationCompleteSignal());
    }
    // A page the player went back to while it slid out stays on screen: it is the selected tab again.
    if (auto* page = oldRef.Get(); page && !page->IsActive() && _tabsManager.GetContent(_tabsManager.SelectedTab()) != page)
    {
        page->DisableCanvas();
    }
}

} // namespace Morvik
