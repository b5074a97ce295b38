#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <vector>

namespace Platform
{
class CCamera;
class CPlanarReflections;
class CRenderer;
} // namespace Platform

namespace Morvik
{

class CGameCameraController;
class CGraphicsQuality;

/// Draws the level's planar reflection (its water) for the gameplay camera each frame, before the camera draws,
/// at every quality but Low; the choice is made once, when the mission's scene is set up. Frames whose cameras
/// post-process nothing (Low) draw no reflection either.
class CPlanarEffectsRenderer final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    void Inject(CGraphicsQuality& graphicsQuality, Platform::CRenderer* renderer);
    void Construct() override;

private:
    /// The level's reflection, once its scene has loaded beside the mission's.
    Platform::CPlanarReflections* Reflections();
    void OnBeginContextRendering(const std::vector<Platform::CCamera*>& cameras);
    void OnEndContextRendering(const std::vector<Platform::CCamera*>& cameras);

    Platform::CRef<CGameCameraController> _gameCameraController;
    Platform::CServiceRef<CGraphicsQuality> _graphicsQuality;
    Platform::CServiceRef<Platform::CRenderer> _renderer;
    bool _reflectionsWanted = false;
    bool _rendering = false;

    AUTHORED_FIELDS(CPlanarEffectsRenderer, _gameCameraController)
};

} // namespace Morvik
