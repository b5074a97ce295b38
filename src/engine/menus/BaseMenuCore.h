#pragma once

#include "platform/content/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/events/EventBus.h"
#include "engine/input/DefaultInputLock.h"
#include "engine/input/EventSystem.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenu.h"
#include "engine/menus/IMenuManager.h"
#include "engine/menus/IMenuPart.h"
#include "engine/menus/strategies/BaseMenuStrategy.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{

class CBaseMenuActivator;

/// What every menu shares, whatever its class: its states, its animated open and close transitions (awaited by the
/// menu manager's queue), the input lock that refuses touches and the back key while a transition runs, the bus
/// signals that announce them, and the parts below it that are told of them. Menus derive from CBaseMenu<T>.
class CBaseMenuCore : public Platform::CComponent,
                      public IMenuInternal,
                      public IMenuOpenStart,
                      public IMenuOpenEnd,
                      public IMenuCloseStart,
                      public IMenuCloseEnd,
                      public IFirstMenuOpenStart,
                      public OrvaneFramework::IConstructable,
                      public OrvaneFramework::IInitializable
{
public:
    static constexpr std::string_view AnimationLockName = "MenuAnimation";

    CBaseMenuCore();
    ~CBaseMenuCore() override;

    /// A derived menu with dependencies of its own takes these too and passes them on.
    void Inject(CEventSystem& eventSystem, IMenuManager& menuManager, IEventBus& eventBus);

    void AddSubmenuParts(std::span<IMenuPart* const> parts) override;
    CEvent<IMenu*>& MenuOpenStart() override { return _menuOpenStart; }
    CEvent<IMenu*>& MenuOpenEnd() override { return _menuOpenEnd; }
    CEvent<IMenu*>& MenuCloseStart() override { return _menuCloseStart; }
    CEvent<IMenu*>& MenuCloseEnd() override { return _menuCloseEnd; }
    EMenuState State() const override { return _state; }
    EMenuUnderlayType UnderlayType() const override { return _underlayType; }
    Platform::CTask<> Open(std::optional<int> strategyIndex, Platform::CCancellationToken token) override;
    Platform::CTask<> Close(std::optional<int> strategyIndex, Platform::CCancellationToken token) override;
    void KillMenu() override;
    bool CanBeClosedByEscape() override { return true; }
    void ProcessDeniedEscapeTrigger() override {}

    /// Finds the activator and the parts, and readies the strategies.
    void Construct() override;
    void Initialize() override {}
    /// The first opening also fires the first-open event; a menu that overrides this calls it.
    void OnMenuOpenStart() override;
    void OnMenuOpenEnd() override {}
    void OnFirstMenuOpenStart() override {}
    void OnMenuCloseStart() override {}
    void OnMenuCloseEnd() override {}

    /// Asks the menu manager to close this menu with its default animation.
    void CloseThisMenu();
    /// Asks the menu manager to end this menu at once.
    void KillThisMenu();

    /// Sends a signal on the bus; what a subscriber throws is logged with this menu and goes no further.
    template <class TSignal>
    void SendSignalSafely(const TSignal& signal)
    {
        try
        {
            EventBus->Send(signal);
        }
        catch (...)
        {
            Platform::LogCurrentException(LogContext());
        }
    }

    /// "menu <name>", for the logs.
    std::string LogContext() const;

protected:
    /// Whether every touch waits while the menu comes in. A menu whose one button the player may press as soon as it
    /// shows says no, and holds a lock of its own from the opening's start.
    virtual bool BlocksInputWhileOpening() const { return true; }

    enum class ETypedEvent
    {
        FirstMenuOpenStart,
        MenuOpenStart,
        MenuOpenEnd,
        MenuCloseStart,
        MenuCloseEnd,
    };
    /// The typed events live in CBaseMenu<T>, which hands out the menu as its own class.
    virtual void SubscribeTyped(ETypedEvent event, const Platform::CLifetimeOwner* owner, std::function<void()> listener) = 0;
    virtual void InvokeTyped(ETypedEvent event) = 0;
    virtual void ClearTyped() = 0;

    /// Lets go of the input lock, should the menu go in the middle of a transition.
    void OnDestroy() override;

    Platform::CRef<CEventSystem> EventSystem;
    IEventBus* EventBus = nullptr;

private:
    void AddSubmenuPart(IMenuPart& part);
    Platform::CCancellationToken ResetTransitionSource(const Platform::CCancellationToken& token);
    /// Runs the chosen strategy's animation; its failures are logged, a cancellation ends it quietly.
    Platform::CTask<> Animate(std::optional<int> strategyIndex, bool opening, Platform::CCancellationToken token);
    void ReleaseLock();
    void RunOpenStart();
    void RunOpenEnd();
    void RunCloseStart();
    void RunCloseEnd();
    void Announce(CEvent<IMenu*>& event);

    EMenuUnderlayType _underlayType = EMenuUnderlayType::Alpha;
    std::vector<Platform::CRef<CBaseMenuStrategy>> _strategies;
    Platform::COptionalRef<Platform::CRectTransform> _overrideRootTransform;
    EMenuState _state = EMenuState::Closed;
    CDefaultInputLock _menuAnimationInputLock{std::string(AnimationLockName)};
    std::unique_ptr<Platform::CCancellationSource> _stateChangeCts;
    Platform::CRef<CBaseMenuActivator> _menuActivator;
    Platform::CServiceRef<IMenuManager> _menuManager;
    bool _firstOpenTriggered = false;
    CEvent<IMenu*> _menuOpenStart;
    CEvent<IMenu*> _menuOpenEnd;
    CEvent<IMenu*> _menuCloseStart;
    CEvent<IMenu*> _menuCloseEnd;

    AUTHORED_FIELDS(CBaseMenuCore, _underlayType, _strategies, _overrideRootTransform)
};

} // namespace OrvaneEngine
