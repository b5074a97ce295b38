#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"

#include <memory>
#include <string>

namespace Platform
{

class CMesh;
class CTexture;

/// How a surface takes light.
enum class ELighting
{
    /// Vertex colour times the base colour is the albedo; the sun and the ambient light it in real time.
    Lit,
    /// Vertex colour already holds the sun and ambient occlusion baked in; only real-time shadows darken it.
    Baked,
    /// Drawn as its colour: skies, glows, markers.
    Unlit,
};
ENUM_NAMES(ELighting, Lit, Baked, Unlit)

/// A surface look shared by many renderers: what a model file's material becomes. Renderers that share one
/// material (and a layer) can be merged into one draw.
class CMaterial final
{
public:
    std::string Name;
    vec4 BaseColor{1};
    std::shared_ptr<CTexture> BaseTexture;
    ELighting Lighting = ELighting::Lit;
    /// Faces are lit as flat facets, whatever the vertex normals say: the low-poly look.
    bool FlatShading = true;
    /// Blended over what is behind it and drawn after every opaque surface, back to front.
    bool Transparent = false;
    bool DoubleSided = false;
    bool Fog = true;
};

/// Per-renderer values over a shared material: a tint, a rim light and a fade.
struct SMaterialInstance
{
    vec4 _tint{1};
    vec3 _rimColor{1};
    /// 0 turns the rim light off.
    float _rimStrength = 0;
    float _rimPower = 3;
    /// 1 is solid; below 1 the renderer is drawn blended, with the transparent ones.
    float _fade = 1;
    /// How much of the planar reflection a flat surface (water) shows, 0..1, when one is drawn this frame.
    float _reflection = 0;

    bool operator==(const SMaterialInstance&) const = default;

    AUTHORED_FIELDS(SMaterialInstance, _tint, _rimColor, _rimStrength, _rimPower, _fade, _reflection)
};

/// A mesh and its material, named in content by a path such as "models/crate.glb#Lid" (the mesh's name after
/// '#'; without it, the file's first mesh). Content reads only the path; the renderer's assets fill in the rest.
/// Code may set the mesh and material directly, and copies of a renderer share them.
struct SMeshAsset
{
    std::string Path;
    std::shared_ptr<CMesh> Mesh;
    std::shared_ptr<CMaterial> Material;

    /// A path was given but nothing loaded yet.
    bool NeedsLoading() const { return !Mesh && !Path.empty(); }
};

template <>
struct SFieldTraits<SMeshAsset>
{
    static void Read(SMeshAsset& field, const CJson& value, CFieldContext& context)
    {
        if (value.IsNull())
        {
            field = {};
            return;
        }
        if (!value.IsString())
        {
            Detail::ThrowFieldError(context, "expected a model path such as \"models/crate.glb#Lid\"");
        }
        field = SMeshAsset{value.AsString(), nullptr, nullptr};
    }
    static CJson Write(const SMeshAsset& field) { return field.Path.empty() ? CJson() : CJson(field.Path); }
    static void Copy(SMeshAsset& to, const SMeshAsset& from, CFieldContext&) { to = from; }
};

} // namespace Platform
