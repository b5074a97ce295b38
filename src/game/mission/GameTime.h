#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

/// The mission's own clock. It turns scene time into fixed steps of a 60th of a second, each worth the game time
/// scale times that step, and sends one CGameTimeTickSignal per step; beside it a lighter CTimeTickSignal follows
/// scene time unscaled by the game time scale. Bullet time and freezing change the scale; 0 stops the steps.
class CGameTime final : public Platform::CComponent
{
public:
    static constexpr int TicsPerSecond = 60;
    static constexpr float TickTime = 1.0f / 60.0f;
    /// The shortest spacing of real-time ticks.
    static constexpr float UpdateTreshold = 0.001f;

    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }

    /// Starts the clock for a mission: scale 1, game time 0, both marks at now. Sends nothing.
    void Setup();
    /// Sends CGameTimeScaleChangedSignal, also when the scale does not change.
    void SetTimeScale(float timeScale);

    float GameTimeScale() const { return _gameTimeScale; }
    float GameTime() const { return _gameTime; }

    /// The frame update and the physics step, as the frame loop calls them; also for tests with their own time.
    void UpdateAt(float now);
    void PhysicsStepAt(float now);

protected:
    void Awake() override;
    void Update() override;

private:
    /// Scene time: scaled seconds since this scene's clock appeared.
    float Now() const;
    void RealTimeTick(float now);
    void GameTimeStep();

    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    float _gameTimeScale = 0.0f;
    float _gameTime = 0.0f;
    float _time = 0.0f;
    float _lastUpdateTime = 0.0f;
    double _sceneStart = 0.0;
};

} // namespace Morvik
