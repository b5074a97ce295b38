#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "engine/input/EventSystem.h"

#include <memory>
#include <utility>

namespace OrvaneEngine
{
class CEventSystem;
class IEventBus;
} // namespace OrvaneEngine

namespace Platform
{
class CRectTransform;
}

namespace Morvik
{

class CInputLock;
class CTabContent;
enum class EMainMenuHudTabId : int;
template <class T>
class CTabsManager;

/// Slides the main menu's pages on a tab switch: the new page comes in from the side its tab lies on in the bar and
/// the old one leaves on the other side, while a lock keeps every touch and the back key away.
class CMainMenuHudTabAnimationsProcessor final : public Platform::CLifetimeOwner
{
public:
    static constexpr float AnimationDuration = 0.2f;

    CMainMenuHudTabAnimationsProcessor(CTabsManager<EMainMenuHudTabId>& tabsManager, Platform::CRectTransform& parentContent,
                                       OrvaneEngine::CEventSystem& eventSystem);
    ~CMainMenuHudTabAnimationsProcessor();

    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    /// The tab's place in the bar, left to right.
    static int Tier(EMainMenuHudTabId tab);

private:
    void OnTabSwitched(const std::pair<EMainMenuHudTabId, EMainMenuHudTabId>& change);
    Platform::CTask<> Animate(EMainMenuHudTabId closed, EMainMenuHudTabId opened);
    Platform::CTween Slide(CTabContent* page, float targetX);
    /// Slides overlap when tabs are switched quickly: the lock stays until the last of them ends.
    void LockInput();
    void UnlockInput();

    CTabsManager<EMainMenuHudTabId>& _tabsManager;
    Platform::CRectTransform& _parentContent;
    Platform::CRef<OrvaneEngine::CEventSystem> _eventSystem;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::unique_ptr<CInputLock> _inputLock;
    int _runningSlides = 0;
};

} // namespace Morvik
