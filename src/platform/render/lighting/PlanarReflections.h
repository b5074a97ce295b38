#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/math/Math.h"
#include "platform/render/postprocess/BlurTexture.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform
{

class CCamera;
class CRenderTarget;
class CRenderer;
class CTransform;

/// Where the level's reflecting ground lies.
class IReflectionPointProvider
{
public:
    virtual ~IReflectionPointProvider() = default;
    virtual CTransform* Point() const = 0;
};

/// Where the level's shadow-catching plane lies.
class IShadowPlanePoint
{
public:
    virtual ~IShadowPlanePoint() = default;
    virtual CTransform* Point() const = 0;
};

/// Placed on the ground of a level (the water's surface): its height is the height of both planes.
class CReflectionPointProvider final : public CComponent, public IReflectionPointProvider, public IShadowPlanePoint
{
public:
    CTransform* Point() const override;
    /// The first one in the loaded scenes, if any.
    static CReflectionPointProvider* Find();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Renders the world mirrored in a horizontal plane into a picture of its own, each frame before the main camera,
/// and publishes it for the surfaces that reflect it (water). Starts switched off; the game switches it on at
/// qualities that can afford a second view of the world.
class CPlanarReflections final : public CComponent
{
public:
    static constexpr std::string_view TextureName = "Reflection";

    class PlanarReflectionSettings
    {
    public:
        float ResolutionMultiplier() const { return _resolutionMultiplier; }
        float ClipPlaneOffset() const { return _clipPlaneOffset; }
        float GroundPlaneFadeDistance() const { return _groundPlaneFadeLength; }
        std::uint32_t ReflectLayers() const { return _reflectLayers; }

        float _resolutionMultiplier = 1.0f;
        float _clipPlaneOffset = 0.07f;
        std::uint32_t _reflectLayers = 0xFFFFFFFFu;
        float _groundPlaneFadeLength = 5.0f;

        AUTHORED_FIELDS(PlanarReflectionSettings, _resolutionMultiplier, _clipPlaneOffset, _reflectLayers, _groundPlaneFadeLength)
    };

    /// Disables the component, so that nothing renders until someone activates it.
    void Construct();
    void SetActive(bool state) { SetEnabled(state); }
    /// Draws the mirrored view of the main camera and publishes it; nothing while switched off.
    void Render(CRenderer& renderer, CCamera& camera);
    /// After the frame: gives back the blurred picture.
    void OnRenderCompleted();

    /// The size of the mirrored picture for a screen: the multiplier times the render scale, at least a tenth.
    static glm::ivec2 TextureSize(float multiplier, float renderScale, glm::ivec2 screen);
    /// The first one in the loaded scenes, switched on or not: levels have one where they have water.
    static CPlanarReflections* FindLoaded();

    const PlanarReflectionSettings& Settings() const { return _settings; }
    PlanarReflectionSettings& EditSettings() { return _settings; }
    CBlurTexture& Blur() { return _blur; }
    const std::shared_ptr<CRenderTarget>& ReflectionTexture() const { return _reflectionTexture; }
    CCamera* ReflectionCamera() const { return _reflectionCamera.Get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<CPlanarReflections*>& Loaded();
    void UpdateReflectionCamera(CCamera& real);
    void CleanUp();

    PlanarReflectionSettings _settings;
    CBlurTexture _blur;
    std::shared_ptr<CRenderTarget> _reflectionTexture;
    CRef<CCamera> _reflectionCamera;

    AUTHORED_FIELDS(CPlanarReflections, _settings, _blur)
};

/// Renders the layers that cast a planar shadow, seen from the main camera, into a blurred picture that the
/// ground's shader darkens by.
class CPlanarShadows final : public CComponent
{
public:
    static constexpr std::string_view ShadowPlaneHeightHash = "_PlaneHeight";
    static constexpr std::string_view ShadowTextureHash = "_PlanarShadowTexture";
    static constexpr std::string_view ShadowIntensityHash = "_PlanarShadowIntensity";

    /// Makes the shadow camera under this object.
    void Construct();
    void Render(CRenderer& renderer, CCamera& cameraToMimic);
    void OnRenderCompleted();

    /// The picture's size: the multiplier times the render scale (at least a tenth) of the screen, each side
    /// the nearest multiple of 4.
    static glm::ivec2 TextureSize(float multiplier, float renderScale, glm::ivec2 screen);

    CBlurTexture& Blur() { return _blur; }
    CCamera* ShadowCamera() const { return _shadowCamera.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint32_t _layerMask = 0;
    float _resolutionMultiplier = 1.0f;
    float _shadowIntensity = 0.4f;
    CBlurTexture _blur;
    CRef<CCamera> _shadowCamera;

    AUTHORED_FIELDS(CPlanarShadows, _layerMask, _resolutionMultiplier, _shadowIntensity, _blur)
};

} // namespace Platform
