#pragma once

#include "platform/math/Math.h"
#include "platform/render/DecalDrawer.h"
#include "platform/render/lighting/ShadowMap.h"
#include "platform/render/resources/Mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Platform
{

class CCamera;
class CLight;
class CMeshRenderer;
class CRenderAssets;
class CShaderProgram;
class CTexture;
struct SGraphicsSettings;
struct SOutline;

/// Draws one camera's view: culls the renderers of its layers, picks each mesh's level of detail, draws opaque
/// surfaces front to back, the outline layer, the sky, decals, then transparent surfaces back to front. Keeps the
/// sun's shadow map, drawn by the first camera of a frame that clears its picture.
class CSceneDrawer final
{
public:
    explicit CSceneDrawer(CRenderAssets& assets);
    ~CSceneDrawer();

    /// A new frame: the shadow map is drawn again by its first clearing camera.
    void BeginFrame() { _shadowReady = false; }
    void Draw(CCamera& camera, unsigned int framebuffer, int width, int height, const SGraphicsSettings& settings, const SOutline& outline);

private:
    struct SItem
    {
        std::uint32_t Order;
        CMeshRenderer* Renderer;
        CMesh* Mesh;
        const void* Material;
        /// The run of the mesh's indices to draw: a level of detail of the mesh or of one of its parts.
        std::uint32_t FirstIndex;
        std::uint32_t IndexCount;
        float Distance;
        std::uint32_t Variant;
        bool Skinned;
        bool Outlined;
        /// The run is of _facing, the triangles this view sees the front of, rather than of the mesh's own indices.
        bool Facing;
    };
    struct SAir;

    void RenderShadows(const CCamera& camera, const CLight& light, const SGraphicsSettings& settings);
    /// fogDensity is the fog drawn, 0 for none.
    void Collect(const CCamera& camera, const SGraphicsSettings& settings, const SOutline& outline, bool shadows, float fogDensity);
    void DrawItem(const SItem& item);
    void DrawOutlines(const SOutline& outline, int width, int height);
    void DrawSky(const CCamera& camera, const SAir& air, vec3 sunDirection);
    CShaderProgram& MeshProgram(std::uint32_t variant);
    CShaderProgram& DepthProgram(bool skinned);
    CShaderProgram& OutlineProgram(bool skinned);
    /// Points a program's uniform blocks at their bindings, once.
    CShaderProgram& Prepared(CShaderProgram& program);
    void UploadBones(const CMeshRenderer& renderer);
    void UseProgram(CShaderProgram& program);

    CRenderAssets& _assets;
    CShadowMap _shadowMap;
    bool _shadowReady = false;
    mat4 _shadowMatrix{1};
    float _shadowNormalOffset = 0;
    std::unordered_map<std::uint32_t, CShaderProgram*> _programs;
    std::unordered_set<const CShaderProgram*> _prepared;
    CShaderProgram* _depthPrograms[2] = {};
    CShaderProgram* _outlinePrograms[2] = {};
    CShaderProgram* _current = nullptr;
    std::vector<SItem> _opaque;
    std::vector<SItem> _transparent;
    /// This view's front-facing triangles of the split meshes it draws, uploaded once before its draws.
    std::vector<std::uint32_t> _facing;
    unsigned int _facingBuffer = 0;
    std::vector<mat4> _boneMatrices;
    CDecalDrawer _decals;
    unsigned int _frameBlock = 0;
    unsigned int _boneBuffer = 0;
    vec3 _sceneAmbient{0.4f};
    vec3 _cameraPosition{0};
    vec2 _viewportSize{1};
    /// The mirrored picture that reflecting surfaces show this frame, if one was published.
    std::shared_ptr<CTexture> _reflection;
    float _lodScale = 1;
};

} // namespace Platform
