#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/graphics/MotionBlurRenderPass.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CRenderer;
}

namespace Morvik
{

class CUserGameSettings;
class IRemoteConfig;
struct CGraphicQualityChangedSignal;
struct CRemoteConfigFetchedSignal;

/// Switches the world view's motion blur with the graphics quality and the remote intensity: on at High and Ultra
/// while the intensity is above 0, which by default it is not.
class CMotionBlurHandler final : public Platform::CLifetimeOwner, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CMotionBlurHandler(CUserGameSettings& settings, IRemoteConfig& remoteConfig, OrvaneEngine::IEventBus& eventBus)
        : _settings(settings), _remoteConfig(remoteConfig), _eventBus(eventBus)
    {
    }
    /// The renderer whose post chain carries the blur; none in a game without a picture.
    void Inject(Platform::CRenderer* renderer) { _renderer = renderer; }

    void Initialize() override;
    /// Reads the intensity and the level and sets the blur; throws when there is no blur to set.
    void Refresh();

    const CMotionBlurRenderPass* Pass() const { return _pass.get(); }

private:
    void OnRemoteConfigFetched(const CRemoteConfigFetchedSignal& signal);
    void OnQualityChanged(const CGraphicQualityChangedSignal& signal);

    CUserGameSettings& _settings;
    IRemoteConfig& _remoteConfig;
    OrvaneEngine::IEventBus& _eventBus;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    std::unique_ptr<CMotionBlurRenderPass> _pass;
};

} // namespace Morvik
