/*
 * Freezes the game behind a single rendered frame and later brings it back. Freezing saves the
 * state of both cameras and both time scales before switching them off, and unfreezing either
 * restores those values or applies plain defaults. Initialize must run before the freeze signals
 * or a mode change can reach this handler.
 */
#include "game/enemyhealth/FreezeHandler.h"

#include "platform/core/tasks/Scheduler.h"
#include "engine/events/EventBus.h"
#include "game/bullettime/IGameClock.h"
#include "game/camera/ICameraHandler.h"
#include "game/camera/SingleFrameCreator.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/messages/modes/LoadingSignals.h"

namespace Morvik
{

CFreezeHandler::CFreezeHandler(ICameraHandler& gameCamera, ICameraHandler& bulletTimeCamera, CSingleFrameCreator& singleFrameCreator,
                               IGameClock& gameTime, OrvaneEngine::IEventBus& eventBus)
    : _gameCamera(gameCamera),
      _bulletTimeCamera(bulletTimeCamera),
      _singleFrameCreator(singleFrameCreator),
      _gameTime(gameTime),
      _eventBus(eventBus)
{
}

void CFreezeHandler::Initialize()
{
    _eventBus.Subscribe(this, &CFreezeHandler::OnGameModeDeactivated);
    _eventBus.Subscribe(this, &CFreezeHandler::OnSetFreezeState);
}

void CFreezeHandler::OnSetFreezeState(const CSetFreezeStateSignal& signal)
{
    if (signal.Freeze)
    {
        Freeze();
    }
    else
    {
        UnFreeze(true);
    }
}

void CFreezeHandler::Freeze()
{
    // A second freeze would save the already frozen state, cameras off and scales at zero, and a
    // later unfreeze would then restore exactly that.
    if (_isFrozen)
    {
        return;
    }
    // The frame is rendered before the cameras are turned off below. The bullet time camera is
    // used whenever the game camera is inactive.
    _singleFrameCreator.RenderSingleFrame(_gameCamera.IsCameraActive() ? _gameCamera : _bulletTimeCamera);
    _mainCameraActive = _gameCamera.IsCameraActive();
    _bulletCameraActive = _bulletTimeCamera.IsCameraActive();
    auto& scheduler = Platform::CScheduler::Current();
    // Both scales are read before they are set to zero. If slow motion had the game clock at 0.3,
    // unfreezing with the previous state returns it to 0.3.
    _gameTimeScale = _gameTime.GameTimeScale();
    _engineTimeScale = scheduler.TimeScale();
    _gameCamera.SetCameraActive(false);
    _bulletTimeCamera.SetCameraActive(false);
    _gameTime.SetTimeScale(0);
    scheduler.SetTimeScale(0);
    _isFrozen = true;
}

void CFreezeHandler::UnFreeze(bool usePrevious)
{
    // Without a freeze the saved fields are stale or unset, so nothing may be applied from them.
    if (!_isFrozen)
    {
        return;
    }
    _singleFrameCreator.ReleaseTexture();
    auto& scheduler = Platform::CScheduler::Current();
    // Without the previous state both cameras are switched on and both scales go to 1, whatever
    // they were before the freeze.
    _gameCamera.SetCameraActive(usePrevious ? _mainCameraActive : true);
    _bulletTimeCamera.SetCameraActive(usePrevious ? _bulletCameraActive : true);
    _gameTime.SetTimeScale(usePrevious ? _gameTimeScale : 1.0f);
    scheduler.SetTimeScale(usePrevious ? _engineTimeScale : 1.0f);
    _isFrozen = false;
}

void CFreezeHandler::OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal)
{
    if (GameModeQueries::IsGamePlay(signal.GameMode.get()))
    {
        // The saved cameras and slow motion belong to the mode that is ending, so defaults are
        // used and the zero time scale does not carry over into the next mode.
        UnFreeze(false);
    }
}

} // namespace Morvik
