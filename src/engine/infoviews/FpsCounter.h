#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{

class CUiComponentText;
class IEventBus;

/// Shows or hides the frame counter, as a bus task.
struct CSetActiveFpsCounterTask
{
    explicit CSetActiveFpsCounterTask(bool state) : State(state) {}

    bool State;
};

/// The frame rate against the target frame rate on the UI, "60/60 fps"; shown in debug builds from the start
/// and switched on or off through the bus.
class CFpsCounter final : public Platform::CComponent, public OrvaneFramework::IConstructable, public OrvaneFramework::IInitializable
{
public:
    void Inject(IEventBus& eventBus) { _eventBus = &eventBus; }
    void Construct() override;
    void Initialize() override;
    void SetActive(bool state);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void OnSetActiveFpsCounter(const CSetActiveFpsCounterTask& task) { SetActive(task.State); }

    Platform::CRef<CUiComponentText> _fpsCounter;
    int _currentMaxFrameRate = 0;
    Platform::CServiceRef<IEventBus> _eventBus;
    float _currentValue = 0;
    float _deltaTime = 0;
};

} // namespace OrvaneEngine
