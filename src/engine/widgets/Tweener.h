#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/menus/IMenuPart.h"
#include "engine/pooledview/items/IPooledViewObjectPart.h"
#include "engine/widgets/TweenStrategy.h"

namespace OrvaneEngine
{

/// Plays the endless animation of a tween strategy on its own object (a badge's pulse, a button's call for
/// attention) while its owner wants it and the object is shown: built afresh each time it starts, rewound to the
/// start look when it stops, paused while its pooled list item is parked.
class CTweener final : public Platform::CComponent,
                       public OrvaneFramework::IConstructable,
                       public OrvaneFramework::IIHaveChildFrameworkComponents,
                       public IPooledViewObjectPart,
                       public IAutoEnableMenuPart
{
public:
    void Construct() override;
    std::vector<OrvaneFramework::IOrvaneFrameworkComponent*> GetChildFrameworkComponents() override;

    /// The strategy to build from next time; a running animation goes on as it is.
    void SetStrategy(CTweenStrategy* strategy);

    void Enable();
    void Disable();
    void Restart();
    void Pause();
    void Unpause();

    void InitPooling() override;
    void OnPoolUse() override;
    void OnPoolRecycle(std::function<void()> onComplete) override;

    bool IsRunning() const { return _currentSequence.IsActive(); }
    const Platform::CSequence& CurrentSequence() const { return _currentSequence; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartSequence();
    void StopSequence();

    Platform::CRef<CTweenStrategy> _strategy;
    Platform::CSequence _currentSequence;
    Platform::CRef<CTweenStrategy> _currentStrategy;
    STweenTarget _targetComponent;
    bool _shouldBeEnabled = false;
    bool _paused = false;
    bool _waitingInPool = false;

    AUTHORED_FIELDS(CTweener, _strategy)
};

} // namespace OrvaneEngine
