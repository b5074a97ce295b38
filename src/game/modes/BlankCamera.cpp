#include "game/modes/BlankCamera.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "game/config/ResourceConfigs.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/modes/SceneConfig.h"

namespace Morvik
{

REGISTER_COMPONENT(CBlankCamera);

void CBlankCamera::Inject(OrvaneEngine::IEventBus& eventBus, CResourceConfigs& resourceConfigs)
{
    _eventBus = &eventBus;
    _resourceConfigs = &resourceConfigs;
}

void CBlankCamera::Initialize()
{
    _eventBus->Subscribe(this, &CBlankCamera::OnSceneLoaded);
    _eventBus->Subscribe(this, &CBlankCamera::OnSceneUnloaded);
    _eventBus->Subscribe(this, &CBlankCamera::OnSetFreezeState);
    // A change of zero leaves the count alone but applies the starting state: count 0, so camera
    // and listener go on.
    Change(0);
}

void CBlankCamera::OnSceneLoaded(const CSceneLoadedSignal& signal)
{
    const auto* config = _resourceConfigs->GetSceneConfig(signal.Id);
    if (config && HasTag(config->Tags, ESceneTag::HaveOwnCamera))
    {
        Change(1);
    }
}

void CBlankCamera::OnSceneUnloaded(const CSceneUnloadedSignal& signal)
{
    const auto* config = _resourceConfigs->GetSceneConfig(signal.Id);
    // The same test as on load, so that a scene takes away exactly what it added.
    if (config && HasTag(config->Tags, ESceneTag::HaveOwnCamera))
    {
        Change(-1);
    }
}

void CBlankCamera::OnSetFreezeState(const CSetFreezeStateSignal& signal)
{
    // A frozen game shows a still frame with its cameras off: it counts as one camera fewer.
    Change(signal.Freeze ? -1 : 1);
}

void CBlankCamera::Change(int delta)
{
    // Example: a tagged scene loads (1, off), the game freezes (0, on), it unfreezes (1, off), the
    // scene unloads (0, on).
    _cameraCount += delta;
    const bool on = _cameraCount == 0;
    if (auto* camera = _camera.Get())
    {
        camera->SetEnabled(on);
    }
    if (auto* listener = _audioListener.Get())
    {
        listener->SetEnabled(on);
    }
}

} // namespace Morvik
