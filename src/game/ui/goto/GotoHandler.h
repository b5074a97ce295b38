#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "game/ui/goto/GotoSignal.h"

#include <functional>
#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CGameModeHudManager;
class CGoToManager;
class CMainMenuHud;
class CUser;

/// One destination of the go-to navigation, as its manager drives it.
class IGoToHandler
{
public:
    virtual ~IGoToHandler() = default;

    virtual Platform::CTask<> ProcessAction(const IGoToSignal& signal, std::function<void()> onComplete,
                                            Platform::CCancellationToken token) = 0;
};

/// What every go-to handler shares, whatever its payload: the go-to input lock held while it navigates, and
/// closing the open menus before a tab switch.
class CGotoHandlerCore : public IGoToHandler
{
public:
    explicit CGotoHandlerCore(CGoToManager& goToManager) : _goToManager(goToManager) {}

    /// A derived handler with dependencies of its own takes these too and passes them on.
    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user);

    /// Locks input, navigates, and unlocks however the navigation ends; a failure still reaches the caller.
    Platform::CTask<> ProcessAction(const IGoToSignal& signal, std::function<void()> onComplete, Platform::CCancellationToken token) final;

    OrvaneEngine::IEventBus* EventBus = nullptr;
    CUser* User = nullptr;
    std::function<void()> OnComplete;
    Platform::CCancellationToken Token;

protected:
    /// Each handler's navigation.
    virtual Platform::CTask<> OnProcess();
    /// Keeps the payload of the go-to being processed; the typed base checks its class.
    virtual void SetData(const IGoToSignal& signal) = 0;

    void LockInput();
    void UnlockInput();
    /// Asks every menu to close, then waits that long on real time.
    Platform::CTask<> CloseAllMenus(float delay);
    /// Waits on real time, as every step of a go-to does (menus and the map run over a paused game).
    Platform::CTask<> Wait(float seconds);
    CGoToManager& GoToManager() const { return _goToManager; }

private:
    CGoToManager& _goToManager;
};

/// The base of each go-to handler; T is its payload class.
template <class T>
class CGotoHandler : public CGotoHandlerCore
{
public:
    using CGotoHandlerCore::CGotoHandlerCore;

    /// The payload of the go-to being processed, or none when the signal was not a CGotoSignal<T>.
    const std::optional<T>& Data() const { return _data; }

protected:
    void SetData(const IGoToSignal& signal) override
    {
        if (const auto* typed = dynamic_cast<const CGotoSignal<T>*>(&signal))
        {
            _data.emplace(typed->Data());
        }
        else
        {
            _data.reset();
        }
    }

private:
    std::optional<T> _data;
};

/// The main menu's HUD, made hidden when the main menu has not been loaded yet.
CMainMenuHud& RequireMainMenuHud(CGameModeHudManager& hudManager);

/// The base of a go-to handler that steers the main menu's HUD: it takes the HUD manager besides what every handler
/// takes. A handler with dependencies of its own takes these too and passes them on.
template <class T>
class CMainMenuGotoHandler : public CGotoHandler<T>
{
public:
    using CGotoHandler<T>::CGotoHandler;

    void Inject(OrvaneEngine::IEventBus& eventBus, CUser& user, CGameModeHudManager& hudManager)
    {
        CGotoHandlerCore::Inject(eventBus, user);
        _hudManager = &hudManager;
    }

protected:
    CMainMenuHud& MainMenuHud() const { return RequireMainMenuHud(*_hudManager); }

private:
    Platform::CServiceRef<CGameModeHudManager> _hudManager;
};

} // namespace Morvik
