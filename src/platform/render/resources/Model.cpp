/*
 * Turns a glTF file into a reusable model and then builds scene objects from that model. Load
 * parses the file with tinygltf, handing embedded pictures to the engine's own decoder, and lets a
 * short-lived reader fill the model's private lists. The reader converts meshes first, then nodes,
 * then skins, because nodes refer to converted mesh indices and skins look through the finished
 * nodes. Geometry, transforms and bind matrices are mirrored in x on the way in, so later code
 * works in the game's axes alone. Instantiate can then run repeatedly on the same model: it first
 * creates an object per reachable node and afterwards attaches renderers that share the loaded
 * meshes and materials.
 */
#include "platform/render/resources/Model.h"

#include "platform/core/Log.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/renderers/SkinnedMeshRenderer.h"
#include "platform/render/resources/Gpu.h"
#include "platform/render/resources/Material.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Texture.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tiny_gltf.h>

#include <cstring>
#include <functional>
#include <numeric>

namespace Platform
{

namespace
{

/// glTF is right-handed with +X to the model's left; the game is left-handed with +X right. Negating x maps one
/// onto the other and keeps +Y up and +Z forward.
constexpr vec3 GltfMirror{-1, 1, 1};

// Expresses a transform in the mirrored axes by mirroring on both sides. The mirror is its own
// inverse, so the right-hand factor takes a game-space point back to glTF space, m acts there, and
// the left-hand factor returns the result. A translation of (2, 3, 4) becomes (-2, 3, 4), while a
// pure scale comes out unchanged.
mat4 MirrorMatrix(const mat4& m)
{
    mat4 s = glm::scale(mat4(1), GltfMirror);
    return s * m * s;
}

// The quaternion counterpart of MirrorMatrix: turns about x keep their sense, turns about y and z
// reverse. A quarter turn about y, roughly (w 0.707, y 0.707), becomes (w 0.707, y -0.707).
quat MirrorRotation(quat q)
{
    return quat(q.w, q.x, -q.y, -q.z);
}

/// Decodes images inside model files with the same decoder as every other picture.
bool DecodeModelImage(tinygltf::Image* image, const int, std::string* error, std::string*, int, int, const unsigned char* bytes, int size,
                      void*)
{
    // Exceptions from the decoder are turned into the loader's own convention, a false result plus
    // an error text, which Load later puts into its CRenderError.
    try
    {
        CImage decoded = CImage::Decode({bytes, static_cast<std::size_t>(size)});
        image->width = decoded.Width();
        image->height = decoded.Height();
        // The decoded picture is described as four 8-bit channels whatever the file stored, which
        // is the layout Texture checks for before copying.
        image->component = 4;
        image->bits = 8;
        image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
        auto raw = CTexture::AsBytes(decoded);
        image->image.assign(raw.begin(), raw.end());
        return true;
    }
    catch (const std::exception& failure)
    {
        *error = failure.what();
        return false;
    }
}

} // namespace

/// Turns tinygltf's document into the model's meshes, materials, nodes and skins.
class CModelReader final
{
public:
    // Keeps references to the source document and the model, so both must outlive the reader; Load
    // uses it as a temporary within one statement.
    CModelReader(const tinygltf::Model& source, CModel& model, std::string file) : _source(source), _model(model), _file(std::move(file)) {}

    // The order of the steps matters. The two caches must have their full size before the first
    // mesh is read, since reading a mesh fetches its material and texture by index; the mesh table
    // must be complete before nodes copy from it.
    void Read(const SLodOptions* lods)
    {
        _textures.resize(_source.images.size());
        _materials.resize(_source.materials.size());
        // Maps each glTF mesh to the model meshes made from it. One glTF mesh can yield several,
        // or none when no primitive consists of triangles, so source and model mesh indices
        // generally differ.
        std::vector<std::vector<int>> meshesOfSource(_source.meshes.size());
        for (std::size_t m = 0; m < _source.meshes.size(); ++m)
        {
            meshesOfSource[m] = ReadMesh(_source.meshes[m], m, lods);
        }
        for (const auto& node : _source.nodes)
        {
            _model._nodes.push_back(ReadNode(node, meshesOfSource));
        }
        for (const auto& skin : _source.skins)
        {
            ReadSkin(skin);
        }
        // A negative default scene means the file names none, and the first scene is used. A file
        // without that scene leaves the roots empty, and Instantiate then creates only the object
        // named after the model.
        int sceneIndex = _source.defaultScene >= 0 ? _source.defaultScene : 0;
        if (sceneIndex < static_cast<int>(_source.scenes.size()))
        {
            for (int node : _source.scenes[static_cast<std::size_t>(sceneIndex)].nodes)
            {
                _model._roots.push_back(CheckNode(node));
            }
        }
    }

private:
    // Being noreturn lets callers treat a failed check as the end of the path, as the default case
    // in ReadIndices does.
    [[noreturn]] void Fail(const std::string& what) const { throw CRenderError(_file + ": " + what); }

    // Returns the index it was given so that it can wrap a value being stored. Roots, children and
    // joints all pass through it, which is why Instantiate can index its node list without
    // checking again.
    int CheckNode(int node) const
    {
        if (node < 0 || node >= static_cast<int>(_source.nodes.size()))
        {
            Fail("node index " + std::to_string(node) + " out of range");
        }
        return node;
    }

    // A borrowed window onto the source document's buffer: it owns nothing and is valid only while
    // that document lives. Stride is the distance between element starts, which exceeds the
    // element size when attributes are interleaved.
    struct SView
    {
        const std::uint8_t* Data;
        std::size_t Stride;
        std::size_t Count;
        int ComponentType;
        bool Normalized;
    };

    /// Where an accessor's elements lie, checked against its buffer.
    SView View(int accessorIndex, int components) const
    {
        if (accessorIndex < 0 || accessorIndex >= static_cast<int>(_source.accessors.size()))
        {
            Fail("accessor index out of range");
        }
        const auto& accessor = _source.accessors[static_cast<std::size_t>(accessorIndex)];
        if (accessor.sparse.isSparse || accessor.bufferView < 0)
        {
            Fail("sparse or empty accessors are not supported");
        }
        // The component count must match exactly, as the readers step through an element by the
        // count they asked for.
        if (tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(accessor.type)) != components)
        {
            Fail("accessor " + std::to_string(accessorIndex) + " has the wrong number of components");
        }
        const auto& view = _source.bufferViews.at(static_cast<std::size_t>(accessor.bufferView));
        const auto& buffer = _source.buffers.at(static_cast<std::size_t>(view.buffer));
        std::size_t elementSize =
            static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(accessor.componentType))) *
            static_cast<std::size_t>(components);
        // A byte stride of zero means the elements are tightly packed.
        std::size_t stride = view.byteStride ? view.byteStride : elementSize;
        std::size_t offset = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own size, not a whole stride. Ten positions of 12 bytes
        // interleaved at a stride of 32 need 9 * 32 + 12 = 300 bytes after the offset, not 320.
        // The test for a count above zero keeps count - 1 from wrapping around for an empty
        // accessor.
        if (accessor.count > 0 && offset + (accessor.count - 1) * stride + elementSize > buffer.data.size())
        {
            Fail("accessor " + std::to_string(accessorIndex) + " reaches past its buffer");
        }
        return SView{buffer.data.data() + offset, stride, accessor.count, accessor.componentType, accessor.normalized};
    }

    // Converts one stored number to float. Normalized integers map onto 0..1 or -1..1, others keep
    // their plain value, as joint numbers need. Wider values are copied with memcpy because the
    // address within the buffer need not be aligned for their type.
    static float Component(const std::uint8_t* at, int type, bool normalized)
    {
        switch (type)
        {
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
        {
            float value;
            std::memcpy(&value, at, 4);
            return value;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return normalized ? static_cast<float>(*at) / 255.0f : static_cast<float>(*at);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        {
            std::uint16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? static_cast<float>(value) / 65535.0f : static_cast<float>(value);
        }
        case TINYGLTF_COMPONENT_TYPE_BYTE:
            // The signed range has one more negative value than positive: -128 / 127 is about
            // -1.008, so the result is clamped to -1.
            return normalized ? std::max(static_cast<float>(static_cast<std::int8_t>(*at)) / 127.0f, -1.0f)
                              : static_cast<float>(static_cast<std::int8_t>(*at));
        case TINYGLTF_COMPONENT_TYPE_SHORT:
        {
            std::int16_t value;
            std::memcpy(&value, at, 2);
            return normalized ? std::max(static_cast<float>(value) / 32767.0f, -1.0f) : static_cast<float>(value);
        }
        default:
            throw CRenderError("unsupported component type " + std::to_string(type));
        }
    }

    // Components is what the file stores per element and may differ from N, the size of the
    // vectors returned.
    template <int N>
    std::vector<glm::vec<N, float>> ReadVectors(int accessorIndex, int components = N) const
    {
        SView view = View(accessorIndex, components);
        std::size_t size = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(view.ComponentType)));
        // Elements start out as ones, so a component the file lacks stays 1. A three-component
        // colour read into a vec4 thereby gets an alpha of 1.
        std::vector<glm::vec<N, float>> out(view.Count, glm::vec<N, float>(1));
        for (std::size_t i = 0; i < view.Count; ++i)
        {
            for (int k = 0; k < std::min(N, components); ++k)
            {
                out[i][k] =
                    Component(view.Data + i * view.Stride + static_cast<std::size_t>(k) * size, view.ComponentType, view.Normalized);
            }
        }
        return out;
    }

    // Indices are read as integers rather than through Component, since a float cannot hold every
    // 32-bit value exactly. Each one is checked against the vertex count: with 24 vertices, 23
    // passes and 24 fails the load.
    std::vector<std::uint32_t> ReadIndices(int accessorIndex, std::size_t vertexCount) const
    {
        SView view = View(accessorIndex, 1);
        std::vector<std::uint32_t> out(view.Count);
        for (std::size_t i = 0; i < view.Count; ++i)
        {
            const std::uint8_t* at = view.Data + i * view.Stride;
            std::uint32_t index = 0;
            switch (view.ComponentType)
            {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                index = *at;
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            {
                std::uint16_t value;
                std::memcpy(&value, at, 2);
                index = value;
                break;
            }
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
                std::memcpy(&index, at, 4);
                break;
            default:
                Fail("indices must be unsigned integers");
            }
            if (index >= vertexCount)
            {
                Fail("an index reaches past its vertices");
            }
            out[i] = index;
        }
        return out;
    }

    // Returns null when the material names no usable texture, which leaves its BaseTexture empty.
    // Otherwise the texture is created on first request and kept by image index, so materials that
    // refer to the same image share it.
    std::shared_ptr<CTexture> Texture(int textureIndex)
    {
        if (textureIndex < 0 || textureIndex >= static_cast<int>(_source.textures.size()))
        {
            return nullptr;
        }
        const auto& texture = _source.textures[static_cast<std::size_t>(textureIndex)];
        if (texture.source < 0 || texture.source >= static_cast<int>(_source.images.size()))
        {
            return nullptr;
        }
        auto& cached = _textures[static_cast<std::size_t>(texture.source)];
        if (!cached)
        {
            const auto& image = _source.images[static_cast<std::size_t>(texture.source)];
            STextureOptions options;
            options.Mipmaps = true;
            // Without a sampler, the wrapping and filtering defaults of STextureOptions stay in
            // force.
            if (texture.sampler >= 0 && texture.sampler < static_cast<int>(_source.samplers.size()))
            {
                const auto& sampler = _source.samplers[static_cast<std::size_t>(texture.sampler)];
                options.Repeat = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
                options.Linear = sampler.magFilter != TINYGLTF_TEXTURE_FILTER_NEAREST;
            }
            CImage pixels(image.width, image.height);
            // Each pixel takes four bytes, so a 2 by 2 image must hold exactly 16. The check has
            // to come before the memcpy, which copies as many bytes as the source holds.
            if (image.image.size() != pixels.Pixels().size() * 4)
            {
                Fail("image " + image.name + " is not 8-bit RGBA");
            }
            std::memcpy(pixels.Pixels().data(), image.image.data(), image.image.size());
            cached = CTexture::FromImage(pixels, options);
        }
        return cached;
    }

    // Primitives without a valid material index share one default material, created on first need.
    // The others get one material per glTF material, cached so that meshes using the same index
    // hold the same object.
    std::shared_ptr<CMaterial> Material(int materialIndex)
    {
        if (materialIndex < 0 || materialIndex >= static_cast<int>(_source.materials.size()))
        {
            if (!_defaultMaterial)
            {
                _defaultMaterial = std::make_shared<CMaterial>();
                _defaultMaterial->Name = "Default";
            }
            return _defaultMaterial;
        }
        auto& cached = _materials[static_cast<std::size_t>(materialIndex)];
        if (cached)
        {
            return cached;
        }
        const auto& source = _source.materials[static_cast<std::size_t>(materialIndex)];
        cached = std::make_shared<CMaterial>();
        cached->Name = source.name;
        const auto& factor = source.pbrMetallicRoughness.baseColorFactor;
        // When the factor is not four numbers long, the material keeps CMaterial's own base
        // colour.
        if (factor.size() == 4)
        {
            cached->BaseColor = vec4(static_cast<float>(factor[0]), static_cast<float>(factor[1]), static_cast<float>(factor[2]),
                                     static_cast<float>(factor[3]));
        }
        cached->BaseTexture = Texture(source.pbrMetallicRoughness.baseColorTexture.index);
        cached->Transparent = source.alphaMode == "BLEND";
        cached->DoubleSided = source.doubleSided;
        if (source.extensions.contains("KHR_materials_unlit"))
        {
            cached->Lighting = ELighting::Unlit;
        }
        // Read after the unlit extension, so an explicit "lighting" extra overrides it: a material
        // with KHR_materials_unlit and "lighting": "Baked" ends up Baked. An unknown word fails
        // the load, whereas a value that is not a string is ignored.
        if (source.extras.IsObject() && source.extras.Has("lighting") && source.extras.Get("lighting").IsString())
        {
            std::string lighting = source.extras.Get("lighting").Get<std::string>();
            auto parsed = EnumParse<ELighting>(lighting);
            if (!parsed)
            {
                Fail("material " + source.name + " has the unknown lighting \"" + lighting + "\"");
            }
            cached->Lighting = *parsed;
        }
        if (source.extras.IsObject() && source.extras.Has("flat") && source.extras.Get("flat").IsBool())
        {
            cached->FlatShading = source.extras.Get("flat").Get<bool>();
        }
        return cached;
    }

    // Appends one model mesh per triangle primitive and returns their indices in the model's list,
    // in primitive order.
    std::vector<int> ReadMesh(const tinygltf::Mesh& mesh, std::size_t meshIndex, const SLodOptions* lods)
    {
        std::vector<int> made;
        std::string baseName = mesh.name.empty() ? "Mesh" + std::to_string(meshIndex) : mesh.name;
        for (std::size_t p = 0; p < mesh.primitives.size(); ++p)
        {
            const auto& primitive = mesh.primitives[p];
            // The suffix counts primitives in the file, not meshes made. If the second of three
            // primitives of "Lid" is made of lines, the results are "Lid" and "Lid.2".
            std::string name = p == 0 ? baseName : baseName + "." + std::to_string(p);
            // An unset mode (-1) counts as triangles, glTF's default.
            if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            {
                LogWarning("{}: mesh {} is not made of triangles and is left out", _file, name);
                continue;
            }
            // Gives the accessor index of a vertex attribute, or -1 if the primitive lacks it.
            auto attribute = [&](const char* key) -> int
            {
                auto found = primitive.attributes.find(key);
                return found == primitive.attributes.end() ? -1 : found->second;
            };
            if (attribute("POSITION") < 0)
            {
                Fail("mesh " + name + " has no positions");
            }
            SMeshData data;
            data.Positions = ReadVectors<3>(attribute("POSITION"));
            for (auto& position : data.Positions)
            {
                position *= GltfMirror;
            }
            if (attribute("NORMAL") >= 0)
            {
                data.Normals = ReadVectors<3>(attribute("NORMAL"));
                for (auto& normal : data.Normals)
                {
                    normal *= GltfMirror;
                }
            }
            if (int colors = attribute("COLOR_0"); colors >= 0)
            {
                // View insists on the exact component count, so the colour's actual layout has to
                // be looked up first.
                int components = _source.accessors.at(static_cast<std::size_t>(colors)).type == TINYGLTF_TYPE_VEC3 ? 3 : 4;
                data.Colors = ReadVectors<4>(colors, components);
            }
            if (attribute("TEXCOORD_0") >= 0)
            {
                data.Uvs = ReadVectors<2>(attribute("TEXCOORD_0"));
            }
            // Joints and weights are useful only as a pair; with just one of them present, the
            // mesh is read as unskinned.
            if (attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0)
            {
                for (vec4 joints : ReadVectors<4>(attribute("JOINTS_0")))
                {
                    // Joint numbers came through float, which holds every 16-bit integer exactly,
                    // so the conversion back loses nothing.
                    data.Joints.emplace_back(u16vec4(joints));
                }
                data.Weights = ReadVectors<4>(attribute("WEIGHTS_0"));
            }
            if (primitive.indices >= 0)
            {
                data.Indices = ReadIndices(primitive.indices, data.Positions.size());
            }
            else
            {
                // Without an index list the vertices are taken in file order, so six vertices give
                // 0 to 5, two triangles.
                data.Indices.resize(data.Positions.size());
                std::iota(data.Indices.begin(), data.Indices.end(), 0u);
            }
            // The triangles keep their order: mirroring x together with the change of handedness shows the same picture,
            // so what glTF sees counter-clockwise from the front, the game does too.
            auto made_mesh = std::make_shared<CMesh>(std::move(data), name);
            if (lods)
            {
                made_mesh->GenerateLods(*lods);
            }
            // The new index is the list's size before the mesh is appended. Meshes, materials and
            // names are appended together so that one index fits all three lists; FindMesh and
            // Instantiate depend on that.
            made.push_back(static_cast<int>(_model._meshes.size()));
            _model._meshes.push_back(std::move(made_mesh));
            _model._meshMaterials.push_back(Material(primitive.material));
            _model._meshNames.push_back(name);
        }
        return made;
    }

    // Produces the local transform from either a full matrix or separate translation, rotation and
    // scale; parts the file omits keep SModelNode's defaults. It needs the finished mesh table to
    // translate the node's glTF mesh into model meshes.
    SModelNode ReadNode(const tinygltf::Node& node, const std::vector<std::vector<int>>& meshesOfSource) const
    {
        SModelNode out;
        out.Name = node.name;
        if (node.matrix.size() == 16)
        {
            mat4 m(1);
            for (int i = 0; i < 16; ++i)
            {
                // Both glTF and glm store matrices by column, so i / 4 selects the column and i %
                // 4 the row. Entries 12 to 14, the translation, land in m[3].
                m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<std::size_t>(i)]);
            }
            // Mirrored before being taken apart, so position, rotation and scale all come out in
            // the game's axes.
            m = MirrorMatrix(m);
            out.Position = vec3(m[3]);
            // The length of each of the first three columns is the scale along that axis. Dividing
            // it out leaves unit columns from which the rotation is taken; columns of length 2, 1
            // and 1 give a scale of (2, 1, 1).
            out.Scale = vec3(glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2])));
            glm::mat3 rotation(vec3(m[0]) / out.Scale.x, vec3(m[1]) / out.Scale.y, vec3(m[2]) / out.Scale.z);
            out.Rotation = glm::normalize(glm::quat_cast(rotation));
        }
        else
        {
            if (node.translation.size() == 3)
            {
                out.Position = vec3(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                                    static_cast<float>(node.translation[2])) *
                               GltfMirror;
            }
            if (node.rotation.size() == 4)
            {
                // glTF stores a rotation as x, y, z, w, while this quaternion constructor takes w
                // first.
                out.Rotation = MirrorRotation(quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                                   static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2])));
            }
            if (node.scale.size() == 3)
            {
                // Scale is not mirrored: negating x before and after scaling cancels out.
                out.Scale = vec3(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]), static_cast<float>(node.scale[2]));
            }
        }
        if (node.mesh >= 0)
        {
            if (node.mesh >= static_cast<int>(meshesOfSource.size()))
            {
                Fail("node " + node.name + " names a missing mesh");
            }
            out.Meshes = meshesOfSource[static_cast<std::size_t>(node.mesh)];
        }
        // Only the upper bound is tested because a negative index is valid here and means that the
        // node has no skin.
        if (node.skin >= static_cast<int>(_source.skins.size()))
        {
            Fail("node " + node.name + " names a missing skin");
        }
        out.Skin = node.skin;
        for (int child : node.children)
        {
            out.Children.push_back(CheckNode(child));
        }
        return out;
    }

    // Must run after all nodes are read, since it searches them for users of this skin, and once
    // per skin in file order, so that its position in the model matches the index the nodes hold.
    void ReadSkin(const tinygltf::Skin& skin)
    {
        SModelSkin out;
        out.Name = skin.name;
        for (int joint : skin.joints)
        {
            out.Joints.push_back(CheckNode(joint));
        }
        // Joints without matrices in the file keep the identity as their inverse bind matrix.
        std::vector<mat4> inverseBind(out.Joints.size(), mat4(1));
        if (skin.inverseBindMatrices >= 0)
        {
            SView view = View(skin.inverseBindMatrices, 16);
            // More matrices than joints are accepted and the surplus is ignored; fewer would leave
            // joints without one.
            if (view.Count < out.Joints.size() || view.ComponentType != TINYGLTF_COMPONENT_TYPE_FLOAT)
            {
                Fail("skin " + skin.name + " has too few inverse bind matrices");
            }
            for (std::size_t j = 0; j < out.Joints.size(); ++j)
            {
                mat4 m;
                std::memcpy(&m[0][0], view.Data + j * view.Stride, sizeof(mat4));
                // The vertices were mirrored on reading, so the bind matrices must be as well. For
                // a mirrored point the new matrix gives the mirror image of what the original gave
                // for the original point.
                inverseBind[j] = MirrorMatrix(m);
            }
        }
        // Taken before the skin is appended at the end, so this is the index it will have.
        int skinIndex = static_cast<int>(_model._skins.size());
        // A skinned mesh keeps its skin's bind pose; each node that uses the skin passes it to its meshes.
        for (const auto& node : _model._nodes)
        {
            if (node.Skin == skinIndex)
            {
                for (int mesh : node.Meshes)
                {
                    _model._meshes[static_cast<std::size_t>(mesh)]->InverseBindMatrices = inverseBind;
                }
            }
        }
        _model._skins.push_back(std::move(out));
    }

    const tinygltf::Model& _source;
    CModel& _model;
    std::string _file;
    // One slot per glTF image, filled when a material first asks for it.
    std::vector<std::shared_ptr<CTexture>> _textures;
    // One slot per glTF material, null until a primitive uses it; materials that no mesh uses are
    // never created.
    std::vector<std::shared_ptr<CMaterial>> _materials;
    std::shared_ptr<CMaterial> _defaultMaterial;
};

std::shared_ptr<CModel> CModel::Load(const std::filesystem::path& file, std::string path, const SLodOptions* lods)
{
    tinygltf::TinyGLTF loader;
    // Has to be set before loading, because tinygltf decodes images while it parses the file.
    loader.SetImageLoader(&DecodeModelImage, nullptr);
    tinygltf::Model source;
    std::string error;
    std::string warning;
    bool binary = file.extension() == ".glb";
    bool ok = binary ? loader.LoadBinaryFromFile(&source, &error, &warning, file.string())
                     : loader.LoadASCIIFromFile(&source, &error, &warning, file.string());
    if (!ok)
    {
        // Some failures may leave the error text empty; the warning then stands in as the
        // explanation.
        throw CRenderError("cannot read the model " + file.string() + ": " + (error.empty() ? warning : error));
    }
    if (!warning.empty())
    {
        LogWarning("model {}: {}", file.string(), warning);
    }
    auto model = std::make_shared<CModel>();
    // This path becomes the part before '#' in mesh asset names and supplies the root object's
    // name. Without one, the file's own path is used.
    model->_path = path.empty() ? file.string() : std::move(path);
    CModelReader(source, *model, file.string()).Read(lods);
    return model;
}

// Searches in load order, so with duplicate names the first mesh wins. The result is an index into
// Meshes() and MeshMaterials() alike. The comparison is exact.
std::optional<std::size_t> CModel::FindMesh(std::string_view name) const
{
    for (std::size_t i = 0; i < _meshNames.size(); ++i)
    {
        if (_meshNames[i] == name)
        {
            return i;
        }
    }
    return std::nullopt;
}

CObject& CModel::Instantiate(CScene& scene, CObject* parent) const
{
    // "models/crate.glb" gives a root object named "crate".
    std::string rootName = std::filesystem::path(_path).stem().string();
    CObject& root = parent ? parent->CreateChild(rootName) : scene.CreateObject(rootName);
    // Holds the object made for each node, by node index. It records which nodes were already
    // visited and later turns joint indices into bones.
    std::vector<CObject*> objects(_nodes.size(), nullptr);
    // Objects first, so that skins can name bones anywhere in the tree.
    std::function<void(int, CObject&)> build = [&](int index, CObject& under)
    {
        const SModelNode& node = _nodes[static_cast<std::size_t>(index)];
        // A node may be reached only once. Since the entry is set before the children are built,
        // this also ends the recursion when a node is its own descendant.
        if (objects[static_cast<std::size_t>(index)])
        {
            throw CRenderError(_path + ": node " + node.Name + " has two parents");
        }
        CObject& object = under.CreateChild(node.Name.empty() ? "Node" + std::to_string(index) : node.Name);
        object.Transform().SetLocalPosition(node.Position);
        object.Transform().SetLocalRotation(node.Rotation);
        object.Transform().SetLocalScale(node.Scale);
        objects[static_cast<std::size_t>(index)] = &object;
        for (int child : node.Children)
        {
            build(child, object);
        }
    };
    for (int index : _roots)
    {
        build(index, root);
    }
    for (std::size_t index = 0; index < _nodes.size(); ++index)
    {
        const SModelNode& node = _nodes[index];
        // Nodes that no root leads to have no object and get no renderers.
        if (!objects[index])
        {
            continue;
        }
        for (std::size_t k = 0; k < node.Meshes.size(); ++k)
        {
            auto mesh = static_cast<std::size_t>(node.Meshes[k]);
            // The first mesh sits on the node's own object, later ones on children: a node "Crate"
            // with three meshes gets the children "Crate.1" and "Crate.2". They have no transform
            // set here.
            CObject& holder = k == 0 ? *objects[index] : objects[index]->CreateChild(objects[index]->Name() + "." + std::to_string(k));
            // The path takes the form "models/crate.glb#Lid", which CRenderAssets::Resolve splits
            // at '#' to find the same mesh again. Mesh and material are filled in already, shared
            // with the model.
            SMeshAsset asset{_path + "#" + _meshNames[mesh], _meshes[mesh], _meshMaterials[mesh]};
            // Both conditions are needed: a node may name a skin while its mesh carries no joint
            // data, and such a mesh gets a plain renderer.
            if (node.Skin >= 0 && _meshes[mesh]->IsSkinned())
            {
                std::vector<CRef<CObject>> bones;
                // Bones keep the skin's joint order, because the joint numbers in the vertices and
                // the mesh's inverse bind matrices both count by it.
                for (int joint : _skins[static_cast<std::size_t>(node.Skin)].Joints)
                {
                    bones.emplace_back(objects[static_cast<std::size_t>(joint)]);
                }
                holder.AddComponent<CSkinnedMeshRenderer>().SetSkin(std::move(asset), std::move(bones));
            }
            else
            {
                holder.AddComponent<CMeshRenderer>().SetMeshAsset(std::move(asset));
            }
        }
    }
    return root;
}

} // namespace Platform
