#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace Platform
{
class CCamera;
}

namespace Morvik
{

class CGraphicsQuality;
struct CGraphicQualityChangedSignal;

/// Keeps its camera's post-processing in step with the player's graphics quality: on at every level but Low.
class CCameraGraphicsQuality final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(CGraphicsQuality& graphicsQuality, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;

protected:
    void OnEnable() override;

private:
    void OnQualityChanged(const CGraphicQualityChangedSignal& signal);
    void Apply();

    Platform::CRef<Platform::CCamera> _camera;
    Platform::CServiceRef<CGraphicsQuality> _graphicsQuality;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
};

} // namespace Morvik
