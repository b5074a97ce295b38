#include "platform/render/SceneDrawer.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Renderer.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/lighting/Environment.h"
#include "platform/render/lighting/Light.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"

#include <GLES3/gl3.h>

namespace Platform
{

namespace
{

/// The per-camera values every mesh shader reads, laid out as the Frame block (std140).
struct SFrameBlock
{
    mat4 ViewProjection;
    mat4 ShadowMatrix;
    vec4 CameraPosition;
    vec4 SunDirection;
    vec4 SunColor;
    vec4 Ambient;
    vec4 FogColor;
    vec4 ShadowParams;
};

constexpr GLuint FrameBinding = 0;
constexpr GLuint BonesBinding = 1;
constexpr GLint ShadowUnit = 1;
constexpr GLint ReflectionUnit = 2;
/// The fog is worked out at the corners only of triangles whose radius times the fog's density stays under this: the
/// haze blended straight across such a triangle strays from the haze at each pixel by at most four times its square
/// (1%, under three steps of 255, at 0.05). A long road or a wide ground keeps its fog for each pixel.
constexpr float VertexFogReach = 0.05f;

enum EVariant : std::uint32_t
{
    VariantSkinned = 1,
    VariantShadows = 2,
    VariantTextured = 4,
    VariantFlat = 8,
    VariantFog = 16,
    VariantBaked = 32,
    VariantUnlit = 64,
    VariantTwoBones = 128,
    VariantSoftShadows = 256,
    VariantReflection = 512,
    VariantRim = 1024,
    VariantVertexFog = 2048,
};

std::string VariantDefines(std::uint32_t variant)
{
    static const std::pair<std::uint32_t, const char*> names[] = {{VariantSkinned, "SKINNED"},
                                                                  {VariantShadows, "RECEIVE_SHADOWS"},
                                                                  {VariantTextured, "TEXTURED"},
                                                                  {VariantFlat, "FLAT"},
                                                                  {VariantFog, "FOG"},
                                                                  {VariantBaked, "BAKED"},
                                                                  {VariantUnlit, "UNLIT"},
                                                                  {VariantTwoBones, "TWO_BONES"},
                                                                  {VariantSoftShadows, "SOFT_SHADOWS"},
                                                                  {VariantReflection, "PLANAR_REFLECTION"},
                                                                  {VariantRim, "RIM"},
                                                                  {VariantVertexFog, "VERTEX_FOG"}};
    std::string defines;
    for (const auto& [bit, name] : names)
    {
        if (variant & bit)
        {
            defines += std::string("#define ") + name + "\n";
        }
    }
    return defines;
}

const CMaterial& DefaultMaterial()
{
    static const CMaterial material;
    return material;
}

/// Picks the first enabled component of a kind in the camera's scene, else the first of any scene.
template <class T>
const T* ForCamera(const CCamera& camera)
{
    const auto& all = CEnabledComponents<T>::All();
    for (const T* item : all)
    {
        if (&item->Scene() == &camera.Scene())
        {
            return item;
        }
    }
    return all.empty() ? nullptr : all.front();
}

/// The radius a renderer's mesh takes its level of detail by: its bounds', or, for a merged batch, its members'.
float LodRadius(const CMeshRenderer& renderer, const SBounds& bounds)
{
    const CMesh& mesh = *renderer.Mesh();
    if (mesh.LodRadius() > 0)
    {
        vec3 scale = glm::abs(renderer.Object().Transform().LossyScale());
        return mesh.LodRadius() * std::max({scale.x, scale.y, scale.z});
    }
    return glm::length(bounds.Extents);
}

/// The share of the view's height a piece of a radius covers, for its level of detail: the radius over the distance
/// to the nearest point of its box.
float ScreenHeight(float radius, const SBounds& bounds, vec3 camera, float lodScale)
{
    vec3 nearest = glm::clamp(camera, bounds.Min(), bounds.Max());
    return radius * lodScale / std::max(glm::length(nearest - camera), radius * 0.5f + 0.001f);
}

/// The level of detail to draw: the renderer's own when it forces one, the full mesh right before the eye, else the
/// one its share of the view asks for under the quality's bias and cap.
const SMeshLod& LodFor(const CMeshRenderer& renderer, std::span<const SMeshLod> lods, float screenHeight, const SGraphicsSettings& settings)
{
    if (renderer.ForcedLod() >= 0)
    {
        return lods[std::min<std::size_t>(static_cast<std::size_t>(renderer.ForcedLod()), lods.size() - 1)];
    }
    if (screenHeight >= settings.FullDetailScreenHeight)
    {
        return lods[0];
    }
    return lods[SelectLevel(lods, screenHeight, settings.LodBias, settings.MaxLodLevel)];
}

/// Calls visit(bounds, radius, levels) for what of a renderer in the frustum (its world bounds) the frustum takes in:
/// its whole mesh, or each part of a split one.
template <class Visit>
void VisitPieces(const CMeshRenderer& renderer, const CMesh& mesh, const SBounds& bounds, bool skinned, const SFrustum& frustum,
                 Visit&& visit)
{
    if (mesh.Parts().empty() || skinned)
    {
        visit(bounds, LodRadius(renderer, bounds), std::span<const SMeshLod>(mesh.Lods()));
        return;
    }
    const mat4& model = renderer.Object().Transform().LocalToWorld();
    for (const SMeshPart& part : mesh.Parts())
    {
        SBounds partBounds = part.Bounds.Transformed(model);
        if (frustum.Intersects(partBounds))
        {
            visit(partBounds, glm::length(partBounds.Extents), std::span<const SMeshLod>(part.Lods));
        }
    }
}

/// A mirroring transform turns its triangles over on screen; their front is then clockwise. A mirrored view (a
/// reflection) turns every triangle over once more.
bool& MirroredView()
{
    static bool mirrored = false;
    return mirrored;
}

void FaceFor(const mat4& model)
{
    glFrontFace((glm::determinant(glm::mat3(model)) < 0) != MirroredView() ? GL_CW : GL_CCW);
}

/// The rim light a renderer adds; with none, its shader leaves the rim out.
vec3 RimLight(const SMaterialInstance& instance)
{
    return instance._rimColor * instance._rimStrength;
}

/// Draws a run of a mesh's indices and counts it.
void DrawIndices(CMesh& mesh, std::uint32_t first, std::uint32_t count)
{
    mesh.Bind();
    if (CGpu::Rasterises())
    {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    }
    CGpu::CountDraw(static_cast<int>(count / 3));
}

/// Draws a run of another index buffer over a mesh's vertices, then gives its vertex array its own indices back.
void DrawIndicesFrom(unsigned int buffer, CMesh& mesh, std::uint32_t first, std::uint32_t count)
{
    mesh.Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    if (CGpu::Rasterises())
    {
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(std::uint32_t)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.IndexBuffer());
    CGpu::CountDraw(static_cast<int>(count / 3));
}

/// Whether a view can tell a triangle's facing by the side of its plane the eye is on: a perspective one that does
/// not mirror (a mirrored view turns every front over).
bool SeesFacingFromEye(const CCamera& camera)
{
    return camera.ProjectionMatrix()[3][3] == 0 && !MirroredView();
}

} // namespace

/// Fog and sky of the camera's environment, or a clear default without one.
struct CSceneDrawer::SAir
{
    vec3 FogColor{0.72f, 0.78f, 0.84f};
    float FogDensity = 0;
    vec3 Horizon{0.76f, 0.82f, 0.88f};
    vec3 Zenith{0.28f, 0.46f, 0.72f};
    vec3 Ground{0.46f, 0.44f, 0.40f};
    vec3 GlowColor{1.0f, 0.86f, 0.62f};
    float GlowSize = 0.35f;
};

CSceneDrawer::CSceneDrawer(CRenderAssets& assets) : _assets(assets) {}

CSceneDrawer::~CSceneDrawer()
{
    if (_frameBlock)
    {
        glDeleteBuffers(1, &_frameBlock);
        glDeleteBuffers(1, &_boneBuffer);
        glDeleteBuffers(1, &_facingBuffer);
    }
}

CShaderProgram& CSceneDrawer::MeshProgram(std::uint32_t variant)
{
    auto found = _programs.find(variant);
    if (found != _programs.end())
    {
        return *found->second;
    }
    CShaderProgram& program = _assets.Shader("mesh.vert", "mesh.frag", VariantDefines(variant));
    program.BindBlock("Frame", FrameBinding);
    program.BindBlock("Bones", BonesBinding);
    program.Use();
    program.Set("u_texture", 0);
    program.Set("u_shadowMap", ShadowUnit);
    _current = &program;
    _programs.emplace(variant, &program);
    return program;
}

CShaderProgram& CSceneDrawer::Prepared(CShaderProgram& program)
{
    if (_prepared.insert(&program).second)
    {
        program.BindBlock("Frame", FrameBinding);
        program.BindBlock("Bones", BonesBinding);
    }
    return program;
}

CShaderProgram& CSceneDrawer::DepthProgram(bool skinned)
{
    CShaderProgram*& program = _depthPrograms[skinned ? 1 : 0];
    if (!program)
    {
        program = &Prepared(_assets.Shader("depth.vert", "depth.frag", skinned ? "#define SKINNED\n" : ""));
    }
    return *program;
}

CShaderProgram& CSceneDrawer::OutlineProgram(bool skinned)
{
    CShaderProgram*& program = _outlinePrograms[skinned ? 1 : 0];
    if (!program)
    {
        program = &Prepared(_assets.Shader("outline.vert", "outline.frag", skinned ? "#define SKINNED\n" : ""));
    }
    return *program;
}

void CSceneDrawer::UseProgram(CShaderProgram& program)
{
    if (_current != &program)
    {
        program.Use();
        _current = &program;
    }
}

void CSceneDrawer::UploadBones(const CMeshRenderer& renderer)
{
    static_cast<const CSkinnedMeshRenderer&>(renderer).ComputeBoneMatrices(_boneMatrices);
    glBindBuffer(GL_UNIFORM_BUFFER, _boneBuffer);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(_boneMatrices.size() * sizeof(mat4)), _boneMatrices.data());
}

void CSceneDrawer::Draw(CCamera& camera, unsigned int framebuffer, int width, int height, const SGraphicsSettings& settings,
                        const SOutline& outline)
{
    if (!_frameBlock)
    {
        glGenBuffers(1, &_frameBlock);
        glBindBuffer(GL_UNIFORM_BUFFER, _frameBlock);
        glBufferData(GL_UNIFORM_BUFFER, sizeof(SFrameBlock), nullptr, GL_DYNAMIC_DRAW);
        glGenBuffers(1, &_facingBuffer);
        glGenBuffers(1, &_boneBuffer);
        glBindBuffer(GL_UNIFORM_BUFFER, _boneBuffer);
        glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(CSkinnedMeshRenderer::MaxBones * sizeof(mat4)), nullptr, GL_DYNAMIC_DRAW);
    }
    vec4 area = camera.Viewport();
    int x = static_cast<int>(std::lround(area.x * static_cast<float>(width)));
    int y = static_cast<int>(std::lround(area.y * static_cast<float>(height)));
    int w = std::max(1, static_cast<int>(std::lround(area.z * static_cast<float>(width))));
    int h = std::max(1, static_cast<int>(std::lround(area.w * static_cast<float>(height))));
    camera.SetAspect(static_cast<float>(w) / static_cast<float>(h));

    const CLight* light = ForCamera<CLight>(camera);
    const CEnvironment* environment = ForCamera<CEnvironment>(camera);
    SAir air;
    if (environment)
    {
        air = SAir{environment->FogColor(),    environment->FogDensity(),   environment->HorizonColor(), environment->ZenithColor(),
                   environment->GroundColor(), environment->SunGlowColor(), environment->SunGlowSize()};
    }
    vec3 sunDirection = light ? light->Direction() : glm::normalize(vec3(0.35f, -0.8f, 0.5f));
    bool shadows = settings.Shadows && settings.ShadowMapSize > 0 && light && light->CastsShadows();
    bool clears = camera.Clear() == ECameraClear::Sky || camera.Clear() == ECameraClear::Color;
    if (shadows && clears)
    {
        RenderShadows(camera, *light, settings);
    }
    shadows = shadows && _shadowReady;

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    GLbitfield clear = 0;
    switch (camera.Clear())
    {
    case ECameraClear::Sky:
        clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        break;
    case ECameraClear::Color:
        glClearColor(camera.ClearColor().r, camera.ClearColor().g, camera.ClearColor().b, camera.ClearColor().a);
        clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        break;
    case ECameraClear::Depth:
        clear = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        break;
    case ECameraClear::Nothing:
        break;
    }
    if (clear && camera.SeenArea() && camera.Clear() == ECameraClear::Sky)
    {
        // The sky no longer covers what is not seen: black there, whatever the frames before left.
        glClearColor(0, 0, 0, 1);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clear && CGpu::Rasterises())
    {
        glClear(clear);
    }
    if (const auto& seen = camera.SeenArea())
    {
        // Whole pixels that the seen area touches, within the viewport: what is covered costs no pixels.
        int left = std::clamp(x + static_cast<int>(std::floor(seen->x * static_cast<float>(w))), x, x + w);
        int bottom = std::clamp(y + static_cast<int>(std::floor(seen->y * static_cast<float>(h))), y, y + h);
        int right = std::clamp(x + static_cast<int>(std::ceil((seen->x + seen->z) * static_cast<float>(w))), left, x + w);
        int top = std::clamp(y + static_cast<int>(std::ceil((seen->y + seen->w) * static_cast<float>(h))), bottom, y + h);
        glScissor(left, bottom, right - left, top - bottom);
    }

    _cameraPosition = camera.Object().Transform().Position();
    MirroredView() = glm::determinant(glm::mat3(camera.ViewMatrix())) < 0;
    _viewportSize = vec2(static_cast<float>(w), static_cast<float>(h));
    _reflection = CShaderGlobals::Texture(CShaderGlobals::PlanarReflectionTexture);
    mat4 viewProjection = camera.ViewProjection();
    SFrameBlock block;
    block.ViewProjection = viewProjection;
    block.ShadowMatrix = _shadowMatrix;
    block.CameraPosition = vec4(_cameraPosition, 1);
    block.SunDirection = vec4(sunDirection, light ? std::clamp(light->ShadowStrength(), 0.0f, 1.0f) : 0.0f);
    block.SunColor = vec4(light ? light->Color() * light->Intensity() : vec3(1), 1);
    _sceneAmbient = light ? light->Ambient() : vec3(0.4f);
    block.Ambient = vec4(_sceneAmbient, 1);
    block.FogColor = vec4(air.FogColor, air.FogDensity);
    block.ShadowParams = vec4(_shadowMap.Size() > 0 ? 1.0f / static_cast<float>(_shadowMap.Size()) : 0.0f, _shadowNormalOffset, 0, 0);
    glBindBuffer(GL_UNIFORM_BUFFER, _frameBlock);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(SFrameBlock), &block);
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBinding, _frameBlock);
    glBindBufferBase(GL_UNIFORM_BUFFER, BonesBinding, _boneBuffer);
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadows ? _shadowMap.Texture() : 0);
    glActiveTexture(GL_TEXTURE0);

    _lodScale = 1.0f / std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    Collect(camera, settings, outline, shadows, settings.Fog ? air.FogDensity : 0.0f);
    if (!_facing.empty())
    {
        // With no vertex array bound, so that none takes this buffer as its indices.
        glBindVertexArray(0);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _facingBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_facing.size() * sizeof(std::uint32_t)), _facing.data(),
                     GL_STREAM_DRAW);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_STENCIL_TEST);
    _current = nullptr;
    for (const SItem& item : _opaque)
    {
        if (item.Outlined)
        {
            // The outline is drawn later wherever this stencil mark is not.
            glEnable(GL_STENCIL_TEST);
            glStencilFunc(GL_ALWAYS, 1, 0xFF);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            DrawItem(item);
            glDisable(GL_STENCIL_TEST);
        }
        else
        {
            DrawItem(item);
        }
    }
    DrawOutlines(outline, w, h);
    if (camera.Clear() == ECameraClear::Sky)
    {
        DrawSky(camera, air, sunDirection);
    }
    if (CShaderProgram* used = _decals.Draw(camera, _assets, _cameraPosition, vec4(air.FogColor, air.FogDensity)))
    {
        _current = used;
    }
    if (!_transparent.empty())
    {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        for (const SItem& item : _transparent)
        {
            DrawItem(item);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);
    CGpu::CheckErrors("drawing a camera");
}

void CSceneDrawer::Collect(const CCamera& camera, const SGraphicsSettings& settings, const SOutline& outline, bool shadows,
                           float fogDensity)
{
    bool fog = fogDensity > 0;
    _opaque.clear();
    _transparent.clear();
    _facing.clear();
    SFrustum frustum = SFrustum::FromMatrix(camera.ViewProjection());
    bool facingFromEye = SeesFacingFromEye(camera);
    vec3 eye = vec3(glm::inverse(camera.ViewMatrix())[3]);
    mat4 viewProjection = camera.ViewProjection();
    mat4 projection = camera.ProjectionMatrix();
    float pixelsAtUnitDepth = 0.5f * std::max(std::abs(projection[0][0]) * _viewportSize.x, std::abs(projection[1][1]) * _viewportSize.y);
    std::uint32_t order = 0;
    for (CMeshRenderer* renderer : CEnabledComponents<CMeshRenderer>::All())
    {
        CMesh* mesh = renderer->Mesh().get();
        if (!mesh || !camera.DrawsLayer(renderer->Object().Layer()))
        {
            continue;
        }
        SBounds bounds = renderer->WorldBounds();
        if (!frustum.Intersects(bounds))
        {
            continue;
        }
        const CMaterial& material = renderer->Material() ? *renderer->Material() : DefaultMaterial();
        bool skinned = mesh->IsSkinned() && dynamic_cast<CSkinnedMeshRenderer*>(renderer) != nullptr;
        std::uint32_t variant = 0;
        if (skinned)
        {
            variant |= VariantSkinned | (settings.BoneInfluences <= 2 ? VariantTwoBones : 0u);
        }
        if (shadows && renderer->ReceivesShadows() && material.Lighting != ELighting::Unlit)
        {
            variant |= VariantShadows | (settings.ShadowMapSize >= 2048 ? VariantSoftShadows : 0u);
        }
        variant |= material.BaseTexture ? VariantTextured : 0u;
        variant |= material.FlatShading ? VariantFlat : 0u;
        variant |= fog && material.Fog ? VariantFog : 0u;
        variant |= material.Lighting == ELighting::Baked ? VariantBaked : 0u;
        variant |= material.Lighting == ELighting::Unlit ? VariantUnlit : 0u;
        variant |= _reflection && renderer->Instance()._reflection > 0 ? VariantReflection : 0u;
        variant |= RimLight(renderer->Instance()) != vec3(0) ? VariantRim : 0u;
        bool transparent = renderer->IsTransparent();
        bool outlined = !transparent && outline.Layer >= 0 && renderer->Object().Layer() == outline.Layer;
        // A split mesh knows its triangles' planes and sizes: only those that face the eye and cover a pixel's centre
        // are sent (an outline draws the whole run).
        bool facing = facingFromEye && mesh->KnowsFacing() && !skinned && !outlined && !material.DoubleSided;
        SMeshView view;
        if (facing)
        {
            const mat4& model = renderer->Object().Transform().LocalToWorld();
            view = SMeshView{vec3(glm::inverse(model) * vec4(eye, 1)), viewProjection * model, _viewportSize, pixelsAtUnitDepth,
                             std::max({glm::length(vec3(model[0])), glm::length(vec3(model[1])), glm::length(vec3(model[2]))})};
        }
        VisitPieces(*renderer, *mesh, bounds, skinned, frustum,
                    [&](const SBounds& piece, float radius, std::span<const SMeshLod> lods)
                    {
                        const SMeshLod& lod = LodFor(*renderer, lods, ScreenHeight(radius, piece, _cameraPosition, _lodScale), settings);
                        std::uint32_t first = lod.FirstIndex;
                        std::uint32_t count = lod.IndexCount;
                        // No triangle of the piece reaches further from its centre than the piece's box is across.
                        float largest = 2 * glm::length(piece.Extents);
                        if (facing)
                        {
                            first = static_cast<std::uint32_t>(_facing.size());
                            count = mesh->AppendVisible(lod.FirstIndex, lod.IndexCount, view, _facing, &largest);
                            if (count == 0)
                            {
                                return;
                            }
                        }
                        std::uint32_t itemVariant = variant;
                        if ((variant & VariantFog) && settings.VertexFog && largest * fogDensity < VertexFogReach)
                        {
                            itemVariant |= VariantVertexFog;
                        }
                        SItem item{order++,     renderer, mesh,     &material, first, count, glm::length(piece.Center - _cameraPosition),
                                   itemVariant, skinned,  outlined, facing};
                        (transparent ? _transparent : _opaque).push_back(item);
                    });
    }
    // Opaque: grouped by program to spare switches, near first within it so hidden pixels are rejected early.
    // Ties keep the order renderers were enabled in; sorting by that index as well allocates nothing, unlike a stable sort.
    std::sort(_opaque.begin(), _opaque.end(), [](const SItem& a, const SItem& b)
              { return std::tie(a.Variant, a.Distance, a.Order) < std::tie(b.Variant, b.Distance, b.Order); });
    std::sort(_transparent.begin(), _transparent.end(),
              [](const SItem& a, const SItem& b) { return std::tie(b.Distance, a.Order) < std::tie(a.Distance, b.Order); });
}

void CSceneDrawer::DrawItem(const SItem& item)
{
    CShaderProgram& program = MeshProgram(item.Variant);
    UseProgram(program);
    const CMeshRenderer& renderer = *item.Renderer;
    const auto& material = *static_cast<const CMaterial*>(item.Material);
    const SMaterialInstance& instance = renderer.Instance();
    if (item.Skinned)
    {
        UploadBones(renderer);
    }
    else
    {
        const mat4& model = renderer.Object().Transform().LocalToWorld();
        program.Set("u_model", model);
        program.Set("u_normalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    }
    FaceFor(item.Skinned ? mat4(1) : renderer.Object().Transform().LocalToWorld());
    vec4 color = material.BaseColor * instance._tint;
    color.a *= instance._fade;
    program.Set("u_color", color);
    if (item.Variant & VariantRim)
    {
        program.Set("u_rim", vec4(RimLight(instance), std::max(instance._rimPower, 0.01f)));
    }
    if (material.Lighting == ELighting::Lit)
    {
        const SAmbientLight ambient = renderer.AmbientLight(_sceneAmbient);
        program.Set("u_ambientSky", ambient.Sky);
        program.Set("u_ambientGround", ambient.Ground);
    }
    if (item.Variant & VariantReflection)
    {
        program.Set("u_planarReflection", ReflectionUnit);
        program.Set("u_reflection",
                    vec4(instance._reflection, 1.0f / _viewportSize.x, 1.0f / _viewportSize.y,
                         CShaderGlobals::Float(CShaderGlobals::UnscaledTime, static_cast<float>(CScheduler::Current().UnscaledTime()))));
        glActiveTexture(GL_TEXTURE0 + ReflectionUnit);
        glBindTexture(GL_TEXTURE_2D, _reflection->Handle());
        glActiveTexture(GL_TEXTURE0);
    }
    if (material.BaseTexture)
    {
        glBindTexture(GL_TEXTURE_2D, material.BaseTexture->Handle());
    }
    if (material.DoubleSided)
    {
        glDisable(GL_CULL_FACE);
    }
    else
    {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    }
    if (item.Facing)
    {
        DrawIndicesFrom(_facingBuffer, *item.Mesh, item.FirstIndex, item.IndexCount);
    }
    else
    {
        DrawIndices(*item.Mesh, item.FirstIndex, item.IndexCount);
    }
}

void CSceneDrawer::RenderShadows(const CCamera& camera, const CLight& light, const SGraphicsSettings& settings)
{
    int size = settings.ShadowMapSize;
    mat4 lightViewProjection = CShadowMap::Fit(camera, light.Direction(), settings.ShadowDistance, size);
    SFrustum frustum = SFrustum::FromMatrix(lightViewProjection);
    _shadowMap.Begin(size);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Pushes depth a little away from the sun so that lit surfaces do not shadow themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    glBindBufferBase(GL_UNIFORM_BUFFER, BonesBinding, _boneBuffer);
    vec3 cameraPosition = camera.Object().Transform().Position();
    float lodScale = 1.0f / std::tan(glm::radians(camera.FieldOfView()) * 0.5f);
    _current = nullptr;
    for (CMeshRenderer* renderer : CEnabledComponents<CMeshRenderer>::All())
    {
        CMesh* mesh = renderer->Mesh().get();
        if (!mesh || !renderer->CastsShadows() || !camera.DrawsLayer(renderer->Object().Layer()) || renderer->IsTransparent())
        {
            continue;
        }
        SBounds bounds = renderer->WorldBounds();
        if (!frustum.Intersects(bounds))
        {
            continue;
        }
        bool skinned = mesh->IsSkinned() && dynamic_cast<CSkinnedMeshRenderer*>(renderer) != nullptr;
        CShaderProgram& program = DepthProgram(skinned);
        if (_current != &program)
        {
            UseProgram(program);
            program.Set("u_lightViewProjection", lightViewProjection);
        }
        if (skinned)
        {
            UploadBones(*renderer);
        }
        else
        {
            program.Set("u_model", renderer->Object().Transform().LocalToWorld());
        }
        FaceFor(skinned ? mat4(1) : renderer->Object().Transform().LocalToWorld());
        // Neighbouring parts at one level lie one after another in the index buffer, and a depth pass draws them with
        // the same state: one draw call for each such run rather than one for each part.
        std::uint32_t runFirst = 0;
        std::uint32_t runCount = 0;
        VisitPieces(*renderer, *mesh, bounds, skinned, frustum,
                    [&](const SBounds& piece, float radius, std::span<const SMeshLod> lods)
                    {
                        // Shadows take a coarser level than the camera would: nobody inspects a shadow's facets.
                        const SMeshLod& lod = lods[SelectLevel(lods, ScreenHeight(radius, piece, cameraPosition, lodScale),
                                                               settings.LodBias * 0.5f, settings.MaxLodLevel)];
                        if (runCount > 0 && lod.FirstIndex == runFirst + runCount)
                        {
                            runCount += lod.IndexCount;
                            return;
                        }
                        if (runCount > 0)
                        {
                            DrawIndices(*mesh, runFirst, runCount);
                        }
                        runFirst = lod.FirstIndex;
                        runCount = lod.IndexCount;
                    });
        if (runCount > 0)
        {
            DrawIndices(*mesh, runFirst, runCount);
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glFrontFace(GL_CCW);
    _shadowMatrix = CShadowMap::ToTextureSpace(lightViewProjection);
    // One and a half texels of the map, in world units: the map spans 2 / |row 0| across.
    float mapWidth = 2.0f / glm::length(vec3(lightViewProjection[0][0], lightViewProjection[1][0], lightViewProjection[2][0]));
    _shadowNormalOffset = 1.5f * mapWidth / static_cast<float>(size);
    _shadowReady = true;
    _current = nullptr;
}

void CSceneDrawer::DrawOutlines(const SOutline& outline, int width, int height)
{
    bool any = std::any_of(_opaque.begin(), _opaque.end(), [](const SItem& item) { return item.Outlined; });
    if (!any)
    {
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDepthMask(GL_FALSE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    vec2 pixel = vec2(2.0f * outline.WidthPixels / static_cast<float>(width), 2.0f * outline.WidthPixels / static_cast<float>(height));
    for (const SItem& item : _opaque)
    {
        if (!item.Outlined)
        {
            continue;
        }
        CShaderProgram& program = OutlineProgram(item.Skinned);
        UseProgram(program);
        program.Set("u_pixelSize", pixel);
        program.Set("u_color", outline.Color);
        if (item.Skinned)
        {
            UploadBones(*item.Renderer);
        }
        else
        {
            program.Set("u_model", item.Renderer->Object().Transform().LocalToWorld());
        }
        FaceFor(item.Skinned ? mat4(1) : item.Renderer->Object().Transform().LocalToWorld());
        item.Mesh->EnsureOutlineNormals();
        DrawIndices(*item.Mesh, item.FirstIndex, item.IndexCount);
    }
    glDisable(GL_STENCIL_TEST);
    glDepthMask(GL_TRUE);
}

void CSceneDrawer::DrawSky(const CCamera& camera, const SAir& air, vec3 sunDirection)
{
    CShaderProgram& program = _assets.Shader("sky.vert", "sky.frag");
    UseProgram(program);
    program.Set("u_inverseViewProjection", glm::inverse(camera.ViewProjection()));
    program.Set("u_cameraPosition", _cameraPosition);
    program.Set("u_sunDirection", sunDirection);
    program.Set("u_horizon", air.Horizon);
    program.Set("u_zenith", air.Zenith);
    program.Set("u_ground", air.Ground);
    program.Set("u_sunGlow", vec4(air.GlowColor, air.GlowSize));
    program.Set("u_fog", vec4(air.FogColor, air.FogDensity));
    // Only where nothing was drawn: the far plane's depth passes LEQUAL against a cleared buffer.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    CGpu::DrawFullScreenTriangle();
    glDepthMask(GL_TRUE);
}

} // namespace Platform
