#pragma once

#include "platform/math/Math.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

class CCamera;
class CRenderAssets;
class CRenderTarget;
class CRenderer;
class CShaderProgram;
class CTexture;
struct SGraphicsSettings;

/// A vertex of a mesh drawn straight in clip space: a screen quad or the bands of the depth of field.
struct SScreenVertex
{
    vec3 Position{0};
    vec2 Uv{0};
    vec4 Color{1};
};

/// A small mesh in clip space, uploaded once and drawn with the identity matrix; its vertices are not kept.
class CScreenMesh final
{
public:
    CScreenMesh(const std::vector<SScreenVertex>& vertices, const std::vector<std::uint16_t>& indices);
    ~CScreenMesh();
    CScreenMesh(const CScreenMesh&) = delete;
    CScreenMesh& operator=(const CScreenMesh&) = delete;

    void Draw() const;
    std::size_t IndexCount() const { return _indexCount; }

private:
    unsigned int _array = 0;
    unsigned int _vertices = 0;
    unsigned int _indices = 0;
    std::size_t _indexCount = 0;
};

/// The shaders of a screen effect, one fragment program a pass over a common vertex program, with keywords that
/// switch parts of them on and the values and textures they read.
class CPassMaterial final
{
public:
    CPassMaterial(std::string vertexShader, std::vector<std::string> passes);

    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    float Float(std::string_view name) const;
    void SetTexture(std::string_view name, const CTexture* texture) { _textures[std::string(name)] = texture; }
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.contains(std::string(keyword)); }
    void EnableKeyword(std::string_view keyword) { _keywords.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword) { _keywords.erase(std::string(keyword)); }
    /// Makes the pass's program current with every value and texture set on it.
    const CShaderProgram& Activate(CRenderAssets& assets, int pass) const;

private:
    std::string _vertexShader;
    std::vector<std::string> _passes;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, const CTexture*, std::less<>> _textures;
    std::set<std::string, std::less<>> _keywords;
};

/// Copies between pictures and draws one camera on request: what reflections and blurs are made with.
class CGraphics final
{
public:
    CGraphics() = delete;

    /// The texture a pass reads its source from.
    static constexpr std::string_view MainTex = "_MainTex";

    /// Makes the copy material and the screen quad; the renderer calls it once its context stands.
    static void Init(CRenderAssets& assets);
    /// The renderer that made them goes: the next one makes its own.
    static void Forget(const CRenderAssets& assets);

    /// Draws the source over the whole destination with a pass of the material, clearing it to opaque black first
    /// when asked.
    static void Blit(const CTexture& source, CRenderTarget& destination, const CPassMaterial& material, int pass, bool clear);
    /// The same with the plain copy.
    static void Blit(const CTexture& source, CRenderTarget& destination, bool clear);
    /// Makes the destination the picture drawn into, clearing its colour and depth to opaque black as asked.
    static void SetActiveRenderTextureAndClear(CRenderTarget& destination, bool clearColor, bool clearDepth);
    /// Draws the screen quad into the active picture with the source as the material's main texture.
    static void DrawFullscreenQuad(const CTexture& source, CPassMaterial& material, int pass);
    /// Switches a keyword of the material, only when it differs.
    static void TrySetActiveShaderKeyword(CPassMaterial& material, std::string_view keyword, bool state);
    /// Draws one camera into its own target with the settings given. Canvases are not part of a camera's
    /// picture here (they are drawn over the finished frame), so an extra render never rebuilds or draws them.
    static void RenderCamWithoutUi(CRenderer& renderer, CCamera& camera, const SGraphicsSettings& settings);

    /// The quad over the whole of clip space.
    static const CScreenMesh& SimpleBlitMesh();
    static CRenderAssets& Assets();
};

} // namespace Platform
