#pragma once

#include "platform/audio/AudioListener.h"
#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CResourceConfigs;
struct CSceneLoadedSignal;
struct CSceneUnloadedSignal;
struct CSetFreezeStateSignal;

/// A fallback camera and ears that are on exactly when no scene with a camera of its own is present (and a
/// frozen game counts as none).
class CBlankCamera final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus, CResourceConfigs& resourceConfigs);
    void Initialize() override;

    /// For a camera made in code rather than authored.
    void SetTargets(Platform::CCamera& camera, Platform::CAudioListener& audioListener)
    {
        _camera = Platform::CRef<Platform::CCamera>(&camera);
        _audioListener = Platform::CRef<Platform::CAudioListener>(&audioListener);
    }

private:
    void OnSceneLoaded(const CSceneLoadedSignal& signal);
    void OnSceneUnloaded(const CSceneUnloadedSignal& signal);
    void OnSetFreezeState(const CSetFreezeStateSignal& signal);
    void Change(int delta);

    Platform::CRef<Platform::CCamera> _camera;
    Platform::CRef<Platform::CAudioListener> _audioListener;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    Platform::CServiceRef<CResourceConfigs> _resourceConfigs;
    int _cameraCount = 0;

    AUTHORED_FIELDS(CBlankCamera, _camera, _audioListener)
};

} // namespace Morvik
