/*
 * Draws two extra views of the world and publishes them as shader globals: the world mirrored in a
 * horizontal plane, and the layers that cast a planar shadow. Both take the plane's height from
 * the same provider lookup and fall back to height 0. Each Render copies the given camera into a
 * disabled camera of its own, draws that into a pooled target and hands the picture to the
 * shaders, blurred or, for reflections, plain if the blur is off. OnRenderCompleted belongs after
 * the surfaces that sample the picture are drawn, because it gives the blurred target back to the
 * pool.
 */
#include "platform/render/lighting/PlanarReflections.h"

#include "platform/content/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/postprocess/Graphics.h"
#include "platform/render/postprocess/RenderTexture.h"
#include "platform/render/resources/RenderTarget.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Platform
{

namespace PlanarDetail
{

/// A reflection through the plane a x + b y + c z + d = 0.
mat4 ReflectionMatrix(vec4 plane)
{
    // The normal (a, b, c) must have length 1, or the result scales as well as mirrors. For the
    // plane y = 2, given as (0, 1, 0, -2), the second row is 0, -1, 0, 4, so a point at height 5
    // lands at -1.
    float a = plane.x, b = plane.y, c = plane.z, d = plane.w;
    // Rows as written; glm takes columns.
    mat4 rows(1 - 2 * a * a, -2 * a * b, -2 * a * c, -2 * a * d, //
              -2 * b * a, 1 - 2 * b * b, -2 * b * c, -2 * b * d, //
              -2 * c * a, -2 * c * b, 1 - 2 * c * c, -2 * c * d, //
              0, 0, 0, 1);
    return glm::transpose(rows);
}

/// A plane through a world point, seen from a camera: what lies on its positive side stays in the picture.
vec4 CameraSpacePlane(const mat4& worldToCamera, vec3 point, vec3 normal, float side, float offset)
{
    vec3 offsetPoint = point + normal * offset;
    vec4 transformed = worldToCamera * vec4(offsetPoint, 1);
    vec3 cameraPoint = vec3(transformed) / (transformed.w != 0 ? transformed.w : 1.0f);
    // A w of 0 leaves the translation out: a normal is a direction, so only the turning part of
    // the matrix may act on it.
    vec3 cameraNormal = vec3(worldToCamera * vec4(normal, 0));
    float length = glm::length(cameraNormal);
    // A normal that has shrunk to nothing becomes zero instead of being divided by zero. A side of
    // -1 flips which half is kept.
    cameraNormal = length <= 1e-5f ? vec3(0) : cameraNormal / length * side;
    // The last component makes the plane equation zero at cameraPoint: normal (0, 1, 0) through
    // (0, -3, 0) gives (0, 1, 0, 3).
    return vec4(cameraNormal, -glm::dot(cameraPoint, cameraNormal));
}

/// A camera of its own under the object, which only draws when asked.
CCamera& MakeOnRequestCamera(CObject& parent, const char* name)
{
    CObject& object = parent.Scene().CreateObject(name);
    object.SetParent(&parent, false);
    auto& camera = object.AddComponent<CCamera>();
    camera.SetEnabled(false);
    camera.SetPostProcessing(false);
    return camera;
}

} // namespace PlanarDetail

CTransform* CReflectionPointProvider::Point() const
{
    // The interface's method is const but hands out a changeable transform, hence the cast. The
    // result is never null, so callers need to test just the provider itself.
    return &const_cast<CReflectionPointProvider*>(this)->Transform();
}

void CReflectionPointProvider::OnEnable()
{
    CEnabledComponents<CReflectionPointProvider>::Add(*this);
}

void CReflectionPointProvider::OnDisable()
{
    CEnabledComponents<CReflectionPointProvider>::Remove(*this);
}

CReflectionPointProvider* CReflectionPointProvider::Find()
{
    const auto& all = CEnabledComponents<CReflectionPointProvider>::All();
    // With several providers enabled, the first in the list decides the height and the others are
    // ignored.
    return all.empty() ? nullptr : all.front();
}

std::vector<CPlanarReflections*>& CPlanarReflections::Loaded()
{
    // Holds plain pointers, so a component has to leave the list before it dies; OnDestroy sees to
    // that.
    static std::vector<CPlanarReflections*> loaded;
    return loaded;
}

CPlanarReflections* CPlanarReflections::FindLoaded()
{
    return Loaded().empty() ? nullptr : Loaded().front();
}

void CPlanarReflections::Awake()
{
    // Joining here and not in an enable hook lets FindLoaded return a component that is switched
    // off.
    Loaded().push_back(this);
    Construct();
}

void CPlanarReflections::Construct()
{
    _blur.Construct();
    // Calling Construct again later would switch off a reflection that is already running.
    SetEnabled(false);
}

glm::ivec2 CPlanarReflections::TextureSize(float multiplier, float renderScale, glm::ivec2 screen)
{
    // The lower limit applies to the product: 0.5 times 0.1 is raised to 0.1, so a 1920 x 1080
    // screen gives 192 x 108. The limit of one pixel below keeps the size valid for a screen of
    // zero size.
    float scale = std::max(0.1f, multiplier * renderScale);
    return {std::max(1, static_cast<int>(scale * static_cast<float>(screen.x))),
            std::max(1, static_cast<int>(scale * static_cast<float>(screen.y)))};
}

void CPlanarReflections::Render(CRenderer& renderer, CCamera& camera)
{
    if (!IsEnabled() || !Object().ActiveInHierarchy())
    {
        return;
    }
    CShaderGlobals::SetFloat(CShaderGlobals::GroundPlaneHeight, _settings._clipPlaneOffset);
    CShaderGlobals::SetFloat(CShaderGlobals::GroundPlaneFadeLength, _settings._groundPlaneFadeLength);

    // The mirrored view goes without fog and shadows, at coarser detail; culling turns over with the mirror.
    SGraphicsSettings settings = renderer.Quality().Settings();
    // These changes touch a local copy, so the main view keeps its own fog, shadows and detail.
    settings.Fog = false;
    // The maximum keeps a coarser choice: level 0 becomes 1, level 2 stays 2.
    settings.MaxLodLevel = std::max(settings.MaxLodLevel, 1);
    settings.LodBias *= 0.5f;
    settings.Shadows = false;

    // Makes the reflection camera if there is none yet, so it has to run before the camera is
    // given its target below.
    UpdateReflectionCamera(camera);
    glm::ivec2 size = TextureSize(_settings._resolutionMultiplier, renderer.Quality().Settings().RenderScale, renderer.ScreenSize());
    // A new height needs a new picture as much as a new width does: water samples it at its own screen position,
    // so a picture of the old height would show the street shifted.
    if (!_reflectionTexture || _reflectionTexture->Width() != size.x || _reflectionTexture->Height() != size.y)
    {
        CRenderTexture::TryReleaseTemporary(_reflectionTexture);
        _reflectionTexture = CRenderTexture::GetTemporary(size.x, size.y, 16, 1, TextureName, false);
    }
    _reflectionCamera->SetTarget(_reflectionTexture);
    CGraphics::RenderCamWithoutUi(renderer, *_reflectionCamera, settings);

    if (_blur.Enabled())
    {
        // The blur owns this picture until OnRenderCompleted or its next Apply.
        CShaderGlobals::SetTexture(CShaderGlobals::PlanarReflectionTexture, _blur.Apply(*_reflectionTexture)->Color());
    }
    else
    {
        CShaderGlobals::SetTexture(CShaderGlobals::PlanarReflectionTexture, _reflectionTexture->Color());
    }
}

void CPlanarReflections::UpdateReflectionCamera(CCamera& real)
{
    using namespace PlanarDetail;
    if (!_reflectionCamera)
    {
        _reflectionCamera = MakeOnRequestCamera(Object(), "Planar Reflection Camera");
    }
    CCamera& reflection = *_reflectionCamera;
    CReflectionPointProvider* found = CReflectionPointProvider::Find();
    CTransform* point = found ? found->Point() : nullptr;
    float y = point ? point->Position().y : 0.0f;
    vec3 planePoint(0, y, 0);
    vec3 normal(0, 1, 0);

    // The copy comes first because the settings after it replace copied values; in the other order
    // they would be lost.
    reflection.CopyFrom(real);
    reflection.SetDepth(-10);
    reflection.SetClear(ECameraClear::Color);
    reflection.SetClearColor(vec4(0, 0, 0, 0));
    reflection.SetPostProcessing(false);

    // The mirror plane lies the clip offset above the ground. With the ground at 2 and an offset
    // of 0.07 the last component is -2.07, and height 5 mirrors to -0.86.
    vec4 plane(normal, -glm::dot(normal, planePoint) - _settings._clipPlaneOffset);
    mat4 mirror = ReflectionMatrix(plane);
    // World points are mirrored first and then seen by the real camera; the opposite order would
    // mirror in camera space.
    mat4 worldToCamera = real.ViewMatrix() * mirror;
    reflection.SetViewMatrix(worldToCamera);

    // Lowering by 0.1 and raising by the offset puts the cut slightly under the ground: at height
    // 2 with offset 0.07 it lies at 1.97. The oblique projection then uses this plane as its near
    // plane, so things below the ground do not cover the reflection.
    vec4 clipPlane = CameraSpacePlane(worldToCamera, planePoint - vec3(0, 0.1f, 0), normal, 1.0f, _settings._clipPlaneOffset);
    reflection.SetProjectionMatrix(real.CalculateObliqueMatrix(clipPlane));
    reflection.SetLayerMask(_settings._reflectLayers);

    vec3 position = real.Object().Transform().Position();
    vec3 forward = real.Object().Transform().Forward();
    // The object's own pose is mirrored too, here without the clip offset: ground at 2 and an eye
    // at 5 give -1.
    reflection.Object().Transform().SetPositionAndRotation(
        vec3(position.x, 2 * y - position.y, position.z),
        glm::quatLookAtLH(glm::normalize(vec3(forward.x, -forward.y, forward.z)), vec3(0, 1, 0)));
}

void CPlanarReflections::OnRenderCompleted()
{
    if (_blur.Enabled())
    {
        _blur.TryReleaseBlurTexture();
    }
}

void CPlanarReflections::CleanUp()
{
    // During shutdown the pool may be gone already; then dropping the reference below is all that
    // is left to do.
    if (CRenderTexturePool::TryCurrent())
    {
        CRenderTexture::TryReleaseTemporary(_reflectionTexture);
        _blur.TryReleaseBlurTexture();
    }
    _reflectionTexture.reset();
    // Surfaces must not go on sampling a picture that has been given up.
    CShaderGlobals::SetTexture(CShaderGlobals::PlanarReflectionTexture, nullptr);
    if (_reflectionCamera)
    {
        _reflectionCamera->SetTarget(nullptr);
        _reflectionCamera->Object().Destroy();
        // The empty reference makes the next Render create a new camera.
        _reflectionCamera = {};
    }
}

void CPlanarReflections::OnDisable()
{
    CleanUp();
}

void CPlanarReflections::OnDestroy()
{
    std::erase(Loaded(), this);
    // This may follow a CleanUp from OnDisable; the texture and camera are empty by then, so a
    // second run does no harm.
    CleanUp();
}

void CPlanarShadows::Awake()
{
    Construct();
}

void CPlanarShadows::Construct()
{
    _blur.Construct();
    // Render calls Construct every time, so this test keeps it to one camera.
    if (!_shadowCamera)
    {
        CCamera& camera = PlanarDetail::MakeOnRequestCamera(Object(), "Shadow Camera");
        camera.SetDepth(-20);
        _shadowCamera = camera;
    }
}

glm::ivec2 CPlanarShadows::TextureSize(float multiplier, float renderScale, glm::ivec2 screen)
{
    float scale = std::max(0.1f, multiplier * renderScale);
    // Whole pixels are counted first, then rounded to a multiple of 4: half of 1366 is 683, a
    // quarter of that is 170.75, which rounds to 171 and gives 684. A tiny screen still gets 4.
    auto nearestFour = [scale](int side)
    { return std::max(4, static_cast<int>(4 * std::lround(std::floor(scale * static_cast<float>(side)) / 4.0f))); };
    return {nearestFour(screen.x), nearestFour(screen.y)};
}

void CPlanarShadows::Render(CRenderer& renderer, CCamera& cameraToMimic)
{
    // Ensures a camera exists before it is dereferenced below.
    Construct();
    CReflectionPointProvider* found = CReflectionPointProvider::Find();
    CTransform* point = found ? found->Point() : nullptr;
    CShaderGlobals::SetFloat(ShadowPlaneHeightHash, point ? point->Position().y : 0.0f);

    CCamera& camera = *_shadowCamera;
    const CTransform& mimic = cameraToMimic.Object().Transform();
    camera.Object().Transform().SetPositionAndRotation(mimic.Position(), mimic.Rotation());
    // The copy brings in the main camera's values each frame, so the shadow camera's own layers,
    // depth and clear colour are set again after it.
    camera.CopyFrom(cameraToMimic);
    camera.SetLayerMask(_layerMask);
    camera.SetDepth(-20);
    camera.SetClear(ECameraClear::Color);
    camera.SetClearColor(vec4(0, 0, 0, 1));
    camera.SetPostProcessing(false);

    glm::ivec2 size = TextureSize(_resolutionMultiplier, renderer.Quality().Settings().RenderScale, renderer.ScreenSize());
    auto texture = CRenderTexture::GetTemporary(size.x, size.y, 0, 1, "PlanarShadow", false);
    camera.SetTarget(texture);
    CGraphics::RenderCamWithoutUi(renderer, camera, renderer.Quality().Settings());
    // The camera lets go of the target before it returns to the pool, where another user may take
    // it.
    camera.SetTarget(nullptr);

    auto blurred = _blur.Apply(*texture);
    // The raw picture was just the blur's input, so it can go back once Apply has drawn from it.
    CRenderTexture::TryReleaseTemporary(texture);
    CShaderGlobals::SetTexture(ShadowTextureHash, blurred->Color());
    CShaderGlobals::SetFloat(ShadowIntensityHash, _shadowIntensity);
}

void CPlanarShadows::OnRenderCompleted()
{
    if (_blur.Enabled())
    {
        _blur.TryReleaseBlurTexture();
    }
}

void CPlanarShadows::OnDestroy()
{
    if (CRenderTexturePool::TryCurrent())
    {
        _blur.TryReleaseBlurTexture();
    }
    CShaderGlobals::SetTexture(ShadowTextureHash, nullptr);
}

REGISTER_COMPONENT(CReflectionPointProvider);
REGISTER_COMPONENT(CPlanarReflections);
REGISTER_COMPONENT(CPlanarShadows);

} // namespace Platform
