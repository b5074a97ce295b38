#include "game/save/AutoSaver.h"

#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/services/PlayerPrefs.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/save/SaveCenter.h"
#include "game/save/SaveGameHandler.h"

namespace Morvik
{

CAutoSaver::CAutoSaver(CSaveGameHandler& saveGameHandler, CSaveCenter& saveCenter, OrvaneEngine::IEventBus& eventBus)
    : _saveGameHandler(saveGameHandler), _saveCenter(saveCenter), _eventBus(eventBus)
{
}

void CAutoSaver::Initialize()
{
    _disabled = true;
    _eventBus.Subscribe(this, &CAutoSaver::OnUserSet);
    _eventBus.Subscribe(this, &CAutoSaver::OnLocalSaveRequested);
    _eventBus.Subscribe(this, &CAutoSaver::OnApplicationPause);
    _eventBus.Subscribe(this, &CAutoSaver::OnApplicationQuit);
    _eventBus.Subscribe(this, &CAutoSaver::OnGameModeLoadStarted);
    _eventBus.Subscribe(this, &CAutoSaver::OnGameModeActivated);
    _saveCenter.Subscribe(ESaveTarget::LocalSave, [this](const OrvaneEngine::IEventBusSignal&) { TrySave(); });
}

namespace
{

const char* NoticeKeyOf(Platform::EWriteFailure failure)
{
    switch (failure)
    {
    case Platform::EWriteFailure::DeviceFull:
        return "Tooltip.SaveFailedDeviceFull";
    case Platform::EWriteFailure::ReadOnly:
        return "Tooltip.SaveFailedReadOnly";
    case Platform::EWriteFailure::NotPermitted:
        return "Tooltip.SaveFailedNotPermitted";
    default:
        return "Tooltip.SaveFailed";
    }
}

} // namespace

void CAutoSaver::Tick()
{
    // Writes of the save run on a thread of their own; the player hears of a failure here, on the main thread, once
    // while any of the data folder's files fails: the save, or the preferences beside it.
    Platform::EWriteFailure failure = _saveGameHandler.WriteFailure();
    if (failure == Platform::EWriteFailure::None)
    {
        failure = OrvaneEngine::CPlayerPrefs::SaveFailure();
    }
    if (failure == Platform::EWriteFailure::None)
    {
        _failureTold = false;
    }
    else if (!_failureTold && !_disabled && !_modeLoading)
    {
        // Told once the player is there, and the screens with them: the preferences may fail while the game boots, and
        // a mission's first spend of energy fails as its loading screen comes up.
        _failureTold = true;
        _eventBus.Send(OrvaneEngine::CSignalTooltip(NoticeKeyOf(failure), true));
    }
    if (_save && !_saveGameHandler.SaveInProgress())
    {
        _save = false;
        _saveGameHandler.TrySave();
    }
}

void CAutoSaver::TrySave()
{
    if (!_disabled)
    {
        _save = true;
        ++_requestCount;
    }
}

void CAutoSaver::Disable()
{
    _save = false;
    _disabled = true;
    _userSeen = true;
}

void CAutoSaver::OnUserSet(const CUserSetSignal&)
{
    // Only the first player set-up enables the saver; after Disable nothing does.
    if (_userSeen)
    {
        return;
    }
    _userSeen = true;
    _disabled = false;
    TrySave();
}

void CAutoSaver::OnLocalSaveRequested(const CLocalSaveRequestedSignal&)
{
    TrySave();
}

void CAutoSaver::OnApplicationPause(const CApplicationPauseSignal&)
{
    // A paused game may be closed by the system without a quit.
    SaveAndWait();
}

void CAutoSaver::OnApplicationQuit(const CApplicationQuitSignal&)
{
    SaveAndWait();
}

void CAutoSaver::OnGameModeLoadStarted(const CGameModeLoadStartedSignal&)
{
    _modeLoading = true;
}

void CAutoSaver::OnGameModeActivated(const CGameModeActivatedSignal&)
{
    _modeLoading = false;
}

void CAutoSaver::SaveAndWait()
{
    if (_disabled)
    {
        return;
    }
    // The process may end right after this signal: a running write holds an older snapshot, so the player as it is
    // now is written after it, and this returns once that is on disk.
    _save = false;
    _saveGameHandler.TrySave();
    _saveGameHandler.WaitForWrite();
}

} // namespace Morvik
