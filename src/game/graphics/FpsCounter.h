#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "platform/scene/Component.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CUiText;
}

namespace Morvik
{

struct CSetActiveFpsCounterTask;

/// The frame rate on the UI, "60/60 fps" against the target; visible in debug builds from the start and switched on
/// or off through the bus (the game's settings do so).
class CFpsCounter final : public Platform::CComponent,
                          public OrvaneEngine::OrvaneFramework::IConstructable,
                          public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    static constexpr int TargetFrameRate = 60;

    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    void Initialize() override;
    void SetActive(bool state);

protected:
    void Update() override;

private:
    void OnSetActiveFpsCounter(const CSetActiveFpsCounterTask& task);

    Platform::CUiText* _fpsCounter = nullptr;
    OrvaneEngine::IEventBus* _eventBus = nullptr;
    float _currentValue = 0.0f;
    float _deltaTime = 0.0f;
};

} // namespace Morvik
