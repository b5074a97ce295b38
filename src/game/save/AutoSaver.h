#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <optional>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CSaveCenter;
class CSaveGameHandler;
struct CApplicationPauseSignal;
struct CApplicationQuitSignal;
struct CGameModeActivatedSignal;
struct CGameModeLoadStartedSignal;
struct CLocalSaveRequestedSignal;
struct CUserSetSignal;

/// Turns any number of local-save requests into one write of the save file on the next tick, once the first player
/// was announced; writes at once when the game is paused or closed, and lets that write finish. When writes of the
/// save or of the preferences begin to fail it tells the player once, and again only after both were written; every
/// later request is still tried. A failure met while a game mode loads is told once the mode is in play, as the
/// loading screen would hide the notice.
class CAutoSaver final : public Platform::CLifetimeOwner,
                         public OrvaneEngine::OrvaneFramework::IInitializable,
                         public OrvaneEngine::OrvaneFramework::ITickable
{
public:
    CAutoSaver(CSaveGameHandler& saveGameHandler, CSaveCenter& saveCenter, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    /// Tells the player of a new failure to write; starts the write when one is wanted and none runs.
    void Tick() override;

    /// Asks for a write; ignored while disabled.
    void TrySave();
    /// Drops a pending request and ignores every later one, until Enable.
    void Disable();
    /// Takes requests again, as after a deletion of the account that failed half-way.
    void Enable() { _disabled = false; }

    bool IsPending() const { return _save; }
    bool IsDisabled() const { return _disabled; }
    /// Requests taken since the start, for the game's own checks.
    int RequestCount() const { return _requestCount; }

private:
    void OnUserSet(const CUserSetSignal& signal);
    void OnLocalSaveRequested(const CLocalSaveRequestedSignal& signal);
    void OnApplicationPause(const CApplicationPauseSignal& signal);
    void OnApplicationQuit(const CApplicationQuitSignal& signal);
    void OnGameModeLoadStarted(const CGameModeLoadStartedSignal& signal);
    void OnGameModeActivated(const CGameModeActivatedSignal& signal);
    /// Writes now, after any running write, and waits for the write to end.
    void SaveAndWait();

    CSaveGameHandler& _saveGameHandler;
    CSaveCenter& _saveCenter;
    OrvaneEngine::IEventBus& _eventBus;
    bool _save = false;
    bool _disabled = true;
    bool _userSeen = false;
    /// Whether the player was told that the data folder's files fail to be written, since they last succeeded.
    bool _failureTold = false;
    /// Between the start of a game mode's load and its activation.
    bool _modeLoading = false;
    int _requestCount = 0;
};

} // namespace Morvik
