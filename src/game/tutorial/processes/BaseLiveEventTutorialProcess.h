#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/events/EventBus.h"
#include "data/records/liveevents/LiveEventDto.h"
#include "game/player/IConnectionStatusProvider.h"
#include "game/tutorial/BaseTutorialProcess.h"

#include <optional>

namespace OrvaneEngine
{
class IMenuManager;
}

namespace Morvik
{

class CGameModeHudManager;
class CLiveEvent;
class IGameModeManager;

/// What the holiday and the blacklist tutorials share: they start on the map while their kind of live event is the
/// active one and running (a stand-in made on the device only once the server is known to be out of reach), the
/// spotter speaks (once the menus in the way have all closed), the hand points at the live-event tray
/// icon, and the run is called off, leaving no pointer, no spotter and no lock, when the event is let go (the
/// blacklist's also when the event's time to play ends).
class CBaseLiveEventTutorialProcess : public CBaseTutorialProcess
{
public:
    static constexpr const char* ShowDialogStep = "Show dialog";
    static constexpr const char* TargetHandStep = "Target hand on tray icon";
    /// The pointers on the live-event icon of the map's tray column, which stands near the screen's left edge with its
    /// countdown plate hanging below it: the frame takes in the icon and the plate without leaving the screen, and the
    /// hand comes in from the right onto the icon, clear of the plate it would otherwise hide.
    static constexpr STutorialPointers TrayIconPointers{
        .HighlightSizeOffset = {76, 60}, .HighlightOffset = {0, -22}, .HandOffset = {40, 8}, .HandRotation = -75};

    /// The HUD and menu managers are optional: without them no menu is in the way and no HUD shows another tab.
    /// Without a connection status the game has no server to wait for, and counts as offline.
    void Inject(ITutorialRectsProvider& rectsProvider, IPresentationGate* presentationGate, ITutorialManager& tutorialManager,
                OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::ICtsProvider& ctsProvider, OrvaneEngine::IEventBus& eventBus,
                CUser& user, CGameModeHudManager* gameModeHudManager, IGameModeManager& gameModeManager,
                OrvaneEngine::IMenuManager* menuManager, IConnectionStatusProvider* connectionStatus);

    ETutorialStateId State() const override { return _state; }
    bool CanBeStarted(const OrvaneEngine::IEventBusSignal* signal) override;
    void Start() override;

protected:
    /// The kind of live event this tutorial shows.
    virtual ServerData::ELiveEvent EventKind() const = 0;
    virtual const char* CommentatorKey() const = 0;
    virtual bool UsesBlacklistCharacter() const { return false; }

    void SetState(ETutorialStateId state) override { _state = state; }
    bool CanCancel(const OrvaneEngine::IEventBusSignal* signal) override;
    void Cancel() override;

    void TargetHandOnTrayIcon();

private:
    void ProcessStart();
    /// Sends the spotter when a menu's closing has left no menu open.
    Platform::CTask<> StartOnceMenusClosed();
    bool IsAwayFromMapTab(const OrvaneEngine::IEventBusSignal* signal) const;
    bool IsStartTrigger(const OrvaneEngine::IEventBusSignal* signal) const;
    /// The event can be opened and played for points now, from an icon the map shows.
    bool IsWorthIntroducing(const CLiveEvent& event) const;
    /// A stand-in made on the device is only shown to a player who is really offline: while the game is still
    /// connecting, the server's answer is about to replace it.
    bool IsKnownOffline() const;
    void DropPendingStart();

    ETutorialStateId _state = ETutorialStateId::None;
    /// The wait for the menus to close before the spotter comes; empty when none is pending.
    std::optional<OrvaneEngine::SSubscriptionId> _eventMenuSignalGuid;
    /// From the spotter's sending until the player has tapped it away.
    bool _isCommentatorShown = false;
    Platform::CServiceRef<CGameModeHudManager> _gameModeHudManager;
    Platform::CServiceRef<IGameModeManager> _gameModeManager;
    Platform::CServiceRef<OrvaneEngine::IMenuManager> _menuManager;
    Platform::CServiceRef<IConnectionStatusProvider> _connectionStatus;
};

} // namespace Morvik
