#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CSingleFrameCreator;
class ICameraHandler;
class IGameClock;
struct CGameModeDeactivatedSignal;
struct CSetFreezeStateSignal;

/// Stops and resumes the whole mission picture behind a screen: a still frame of the showing camera, both cameras off,
/// the game clock and the engine's time at 0. A second freeze or a resume while running is ignored, so the first
/// freeze's state is the one restored.
class CFreezeHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CFreezeHandler(ICameraHandler& gameCamera, ICameraHandler& bulletTimeCamera, CSingleFrameCreator& singleFrameCreator,
                   IGameClock& gameTime, OrvaneEngine::IEventBus& eventBus);

    void Initialize() override;
    void Freeze();
    void UnFreeze(bool usePrevious);
    bool IsFrozen() const { return _isFrozen; }

private:
    void OnSetFreezeState(const CSetFreezeStateSignal& signal);
    void OnGameModeDeactivated(const CGameModeDeactivatedSignal& signal);

    ICameraHandler& _gameCamera;
    ICameraHandler& _bulletTimeCamera;
    CSingleFrameCreator& _singleFrameCreator;
    IGameClock& _gameTime;
    OrvaneEngine::IEventBus& _eventBus;
    bool _isFrozen = false;
    bool _mainCameraActive = true;
    bool _bulletCameraActive = false;
    float _gameTimeScale = 1;
    float _engineTimeScale = 1;
};

} // namespace Morvik
