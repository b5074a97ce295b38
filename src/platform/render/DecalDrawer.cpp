/*
 * Gathers the enabled decals that pass the camera's layer mask and frustum, sorts them by texture,
 * turns each into two world-space triangles, uploads them all in one buffer and issues one draw
 * per run of equal textures. The vertices are written in the sorted order of the visible list, so
 * a decal's place in that list also gives its place in the buffer; sorting must therefore come
 * before the vertices are built. Both lists keep their memory between calls, while the spot
 * texture, vertex array and buffer are made when first needed and then reused.
 */
#include "platform/render/DecalDrawer.h"

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/renderers/Decal.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Image.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/RenderAssets.h"
#include "platform/render/resources/Shader.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"

#include <GLES3/gl3.h>

namespace Platform
{

CDecalDrawer::~CDecalDrawer()
{
    // The array and buffer are created together, so one test covers both. A drawer that never had
    // a decal in view makes no GL calls here; otherwise the context must still be current.
    if (_array)
    {
        glDeleteVertexArrays(1, &_array);
        glDeleteBuffers(1, &_buffer);
    }
}

CShaderProgram* CDecalDrawer::Draw(const CCamera& camera, CRenderAssets& assets, vec3 cameraPosition, vec4 fog)
{
    auto& visible = _visible;
    visible.clear();
    SFrustum frustum = SFrustum::FromMatrix(camera.ViewProjection());
    if (!_spot)
    {
        // A soft round spot: what a decal shows without a texture of its own.
        CImage spot(32, 32);
        for (int y = 0; y < 32; ++y)
        {
            for (int x = 0; x < 32; ++x)
            {
                // Distance from the image's centre, which lies between pixels 15 and 16, so that
                // the spot is symmetric. 1 is the middle of an edge; corners reach about 1.41 and
                // are clamped to zero alpha below.
                float r = glm::length(vec2(static_cast<float>(x) - 15.5f, static_cast<float>(y) - 15.5f)) / 15.5f;
                float alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
                // The square root keeps the spot fuller towards its rim: halfway out, alpha 0.5
                // becomes about 0.71 and is stored as 180 rather than 128.
                spot.Set(x, y, u8vec4(255, 255, 255, static_cast<std::uint8_t>(std::lround(std::sqrt(alpha) * 255.0f))));
            }
        }
        _spot = CTexture::FromImage(spot);
    }
    for (const CDecal* decal : CEnabledComponents<CDecal>::All())
    {
        if (!camera.DrawsLayer(decal->Object().Layer()))
        {
            continue;
        }
        const CTransform& transform = decal->Object().Transform();
        vec3 scale = transform.LossyScale();
        // Half the quad's diagonal, the furthest a corner can be from the centre however the decal
        // is turned: a 3 by 4 decal gives 2.5.
        float reach = glm::length(vec2(decal->Size().x * scale.x, decal->Size().y * scale.y)) * 0.5f;
        vec3 center = transform.Position();
        if (!frustum.Intersects(SBounds(center, vec3(reach * 2.0f))))
        {
            continue;
        }
        // Raw pointers are enough here: the decal or this drawer holds the texture while the call
        // runs, and the list is cleared before it is filled again.
        visible.push_back(SVisible{decal->Texture() ? decal->Texture().get() : _spot.get(), decal, 0});
    }
    if (visible.empty())
    {
        // Leaves before any program, blend or depth state is touched, so the caller has nothing to
        // set again.
        return nullptr;
    }
    // By texture, one draw each; within one, in the order decals were enabled.
    for (std::size_t i = 0; i < visible.size(); ++i)
    {
        visible[i].Order = static_cast<std::uint32_t>(i);
    }
    // Pointer order means nothing in itself, but it puts equal textures side by side. The order
    // number breaks ties, since std::sort may swap equal entries and overlapping decals would then
    // blend differently.
    std::sort(visible.begin(), visible.end(),
              [](const auto& a, const auto& b) { return std::tie(a.Texture, a.Order) < std::tie(b.Texture, b.Order); });
    auto& vertices = _vertices;
    vertices.clear();
    for (const auto& [texture, decal, order] : visible)
    {
        const CTransform& transform = decal->Object().Transform();
        vec3 scale = transform.LossyScale();
        vec3 right = transform.Right() * (decal->Size().x * scale.x * 0.5f);
        vec3 up = transform.Up() * (decal->Size().y * scale.y * 0.5f);
        // A hair off the surface, towards where it is seen from.
        vec3 center = transform.Position() - transform.Forward() * 0.01f;
        // Clamped first because a value outside 0 to 255 would wrap when cast to a byte.
        vec4 c = glm::clamp(decal->Color(), 0.0f, 1.0f) * 255.0f;
        SVertex corner{};
        for (int k = 0; k < 4; ++k)
        {
            corner.Color[k] = static_cast<std::uint8_t>(std::lround(c[k]));
        }
        // Corners run from bottom left to top right and round to top left; v is 1 at the bottom
        // because v = 0 is an image's top row.
        const vec3 offsets[4] = {-right - up, right - up, right + up, -right + up};
        const vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        for (int index : {0, 1, 2, 0, 2, 3})
        {
            corner.Position = center + offsets[index];
            corner.Uv = uvs[index];
            vertices.push_back(corner);
        }
    }
    if (!_array)
    {
        glGenVertexArrays(1, &_array);
        glGenBuffers(1, &_buffer);
        glBindVertexArray(_array);
        glBindBuffer(GL_ARRAY_BUFFER, _buffer);
        CGpu::SetVertexLayout(sizeof(SVertex), {{VertexPosition, 3, EVertexComponents::Float, offsetof(SVertex, Position)},
                                                {VertexColor, 4, EVertexComponents::UnitBytes, offsetof(SVertex, Color)},
                                                {VertexUv, 2, EVertexComponents::Float, offsetof(SVertex, Uv)}});
    }
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(SVertex)), vertices.data(), GL_STREAM_DRAW);
    CShaderProgram& program = assets.Shader("decal.vert", "decal.frag");
    program.Use();
    program.Set("u_viewProjection", camera.ViewProjection());
    program.Set("u_cameraPosition", cameraPosition);
    program.Set("u_fog", fog);
    program.Set("u_texture", 0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Decals test against the depth already drawn without adding their own, so overlapping ones
    // blend instead of hiding each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Negative offsets pull the quads' depth towards the viewer, which keeps them from flickering
    // against the surface they lie on.
    glPolygonOffset(-1.0f, -4.0f);
    std::size_t first = 0;
    while (first < visible.size())
    {
        std::size_t end = first;
        while (end < visible.size() && visible[end].Texture == visible[first].Texture)
        {
            ++end;
        }
        glBindTexture(GL_TEXTURE_2D, visible[first].Texture->Handle());
        if (CGpu::Rasterises())
        {
            // Six vertices to a decal: a run from 2 up to 5 starts at vertex 12 and draws 18.
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first * 6), static_cast<GLsizei>((end - first) * 6));
        }
        CGpu::CountDraw(static_cast<int>((end - first) * 2));
        first = end;
    }
    // Puts back the offset, depth writes and blending; face culling stays off and the program
    // stays in use.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    return &program;
}

} // namespace Platform
