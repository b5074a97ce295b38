/*
 * Turns the nodes, meshes and skins gathered through the Add calls into a glTF 2.0 document and
 * one binary buffer. Those calls hand out list positions, and nodes, skins and roots refer to one
 * another by them. Encode works in memory: it packs the meshes, writes the nodes, then packs the
 * skins, all through one buffer builder. The buffer is named by a hash of its bytes, so nothing
 * may be added to it once the name is taken. Write puts the result on disk and clears out buffers
 * the document has stopped using.
 */
#include "engine/meshkit/GltfWriter.h"

#include "platform/crypto/Sha256.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace OrvaneEngine
{

using Platform::CJson;

namespace
{

// These codes go into the document as they stand, so they must keep the values glTF gives them.
constexpr int GlFloat = 5126;
constexpr int GlUnsignedByte = 5121;
constexpr int GlUnsignedShort = 5123;
constexpr int GlUnsignedInt = 5125;
constexpr int GlArrayBuffer = 34962;
constexpr int GlElementArrayBuffer = 34963;
/// How much of a buffer's hash its name carries: enough that two bakes of one model never meet.
constexpr std::size_t BufferHashDigits = 16;

/// The buffer being filled, and the document's views and accessors into it.
class CBufferBuilder
{
public:
    // Views hold offsets into these bytes, so data may be appended but not moved or removed.
    std::vector<std::uint8_t> Bytes;
    CJson Views = CJson::MakeArray();
    CJson Accessors = CJson::MakeArray();

    // Copies the data to the end of the buffer, describes it as a view and returns the view's
    // index for an accessor to use.
    int View(const void* data, std::size_t size, int target)
    {
        // Accessor data must start on a multiple of its component size, and 4 covers the widest
        // one used here. Three 16-bit indices take 6 bytes, for example, so 2 zeros follow and the
        // next view starts at 8.
        while (Bytes.size() % 4 != 0)
        {
            Bytes.push_back(0);
        }
        std::size_t offset = Bytes.size();
        Bytes.resize(offset + size);
        std::memcpy(Bytes.data() + offset, data, size);
        CJson view = CJson::MakeObject();
        view.Set("buffer", 0);
        view.Set("byteOffset", offset);
        view.Set("byteLength", size);
        // A target of 0 marks data that is neither vertices nor indices, such as bind matrices,
        // and the key is then left out.
        if (target)
        {
            view.Set("target", target);
        }
        Views.PushBack(std::move(view));
        return static_cast<int>(Views.Size()) - 1;
    }

    // Describes count elements from the start of a view and returns the accessor's index. No
    // stride or offset is written, so each view has to hold one tightly packed attribute.
    int Accessor(int view, int componentType, std::size_t count, const char* type, bool normalized = false, CJson min = {}, CJson max = {})
    {
        CJson accessor = CJson::MakeObject();
        accessor.Set("bufferView", view);
        accessor.Set("componentType", componentType);
        accessor.Set("count", count);
        accessor.Set("type", type);
        if (normalized)
        {
            accessor.Set("normalized", true);
        }
        // The bounds travel as a pair: max is written only when min is given, so pass both or
        // neither.
        if (!min.IsNull())
        {
            accessor.Set("min", std::move(min));
            accessor.Set("max", std::move(max));
        }
        Accessors.PushBack(std::move(accessor));
        return static_cast<int>(Accessors.Size()) - 1;
    }
};

CJson Numbers(std::initializer_list<float> values)
{
    CJson out = CJson::MakeArray();
    for (float v : values)
    {
        out.PushBack(CJson(v));
    }
    return out;
}

/// The game's x is glTF's -x.
vec3 Mirror(vec3 v)
{
    return {-v.x, v.y, v.z};
}

// The mirror is its own inverse, so applying it on both sides restates the transform in glTF's
// axes. A translation of (2, 3, 4) becomes (-2, 3, 4), and the determinant keeps its sign.
mat4 MirrorMatrix(const mat4& m)
{
    mat4 s = glm::scale(mat4(1), vec3(-1, 1, 1));
    return s * m * s;
}

// One corner as it will be stored. Its raw bytes serve as the key for merging corners, so the
// fields must leave no padding between them: 12 + 12 + 4 + 8 + 16 = 52 bytes.
struct SPackedVertex
{
    float Position[3];
    float Normal[3];
    std::uint8_t Color[4];
    std::uint16_t Joints[4];
    float Weights[4];
};

// Clamps first, so a value out of range cannot wrap round in the byte. Rounding goes to the
// nearest step: 0.5 gives 127.5 and is stored as 128.
std::uint8_t ToByte(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

/// The buffer's name: the document's stem, then the first 16 hexadecimal digits of the bytes' SHA-256.
std::string BufferName(const std::filesystem::path& document, const std::vector<std::uint8_t>& bytes)
{
    // Hashing the contents gives equal bytes an equal name and changed bytes a new one.
    const auto digest = Platform::CSha256::Hex(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return document.stem().string() + "." + digest.substr(0, BufferHashDigits) + ".bin";
}

/// Whether a file beside the document is a buffer that some write of it made: named for its stem and a hash, or
/// for its stem alone, as buffers were before they carried one.
bool IsBufferOf(const std::filesystem::path& document, const std::string& name)
{
    const std::string stem = document.stem().string();
    if (name == stem + ".bin")
    {
        return true;
    }
    // For the stem "crate" the hash starts at 6, after the dot, and a full name has 6 + 16 + 4 =
    // 26 characters.
    const std::size_t hashAt = stem.size() + 1;
    const auto isHashDigit = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    // The exact length keeps out the buffers of a longer stem such as "crate.lid", and is tested
    // first so that the range searched for hash digits lies inside the name.
    return name.size() == hashAt + BufferHashDigits + 4 && name.starts_with(stem + ".") && name.ends_with(".bin") &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(hashAt), name.end() - 4, isHashDigit);
}

/// Removes the buffers of earlier writes beside the document, once it names its new one.
void RemoveEarlierBuffers(const std::filesystem::path& document, const std::string& current)
{
    // A folder that cannot be opened gives no entries, so the clean-up is skipped without an
    // exception.
    std::error_code error;
    // A bare file name has an empty parent path, which cannot be listed, so the current folder is
    // named outright.
    const std::filesystem::path folder = document.parent_path().empty() ? std::filesystem::path(".") : document.parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        const std::string name = entry.path().filename().string();
        // The current buffer also fits the pattern and has to be spared, since the document just
        // written names it.
        if (name != current && IsBufferOf(document, name))
        {
            // A buffer that cannot be removed is left behind; a later write of the same document
            // tries again.
            std::error_code ignored;
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

} // namespace

// The index returned is what Children, a skin's Joints and AddRoot expect. It stays valid because
// nodes are only appended, and it equals the node's place in the document.
int CGltfWriter::AddNode(SNode node)
{
    _nodes.push_back(std::move(node));
    return static_cast<int>(_nodes.size()) - 1;
}

// Encode writes one glTF mesh for each of these in the same order, so the index can go straight
// into SNode::Mesh.
int CGltfWriter::AddMesh(SMesh mesh)
{
    _meshes.push_back(std::move(mesh));
    return static_cast<int>(_meshes.size()) - 1;
}

int CGltfWriter::AddSkin(SSkin skin)
{
    _skins.push_back(std::move(skin));
    return static_cast<int>(_skins.size()) - 1;
}

// Counted from the meshes as given; merging corners in Encode leaves the number of triangles as it
// is.
std::size_t CGltfWriter::TriangleCount() const
{
    std::size_t count = 0;
    for (const auto& mesh : _meshes)
    {
        count += mesh.Data.TriangleCount();
    }
    return count;
}

// The path supplies only the buffer's stem and the text of an error; nothing is written here.
// Indices held by nodes, skins and roots are copied without a check, so they must come from the
// Add methods. A mesh without triangles throws std::runtime_error.
CGltfWriter::SFiles CGltfWriter::Encode(const std::filesystem::path& file) const
{
    CBufferBuilder buffer;
    CJson meshes = CJson::MakeArray();
    CJson materials = CJson::MakeArray();
    // Material index for Baked and Lit, or -1 until a mesh first needs it. Meshes share these, so
    // a document has at most two, in order of first use.
    int materialOf[2] = {-1, -1};
    for (const SMesh& mesh : _meshes)
    {
        // Identical corners of neighbouring facets become one vertex.
        std::vector<SPackedVertex> packed;
        std::vector<std::uint32_t> indices;
        // Maps a packed corner's bytes to its place in packed. Equality is bit for bit, so corners
        // that differ by rounding in position or normal stay apart.
        std::unordered_map<std::string, std::uint32_t> seen;
        vec3 min(std::numeric_limits<float>::max());
        // The starting value is lowest() because a float's min() is its smallest positive value,
        // which would be wrong for a mesh lying wholly below zero.
        vec3 max(std::numeric_limits<float>::lowest());
        const auto& vertices = mesh.Data.Vertices();
        for (std::size_t t = 0; t + 2 < vertices.size(); t += 3)
        {
            // Mirrored in x and seen in the other handedness, a triangle shows the same picture: its corners keep
            // their order.
            for (std::size_t corner : {t, t + 1, t + 2})
            {
                const auto& v = vertices[corner];
                SPackedVertex p{};
                vec3 position = Mirror(v.Position);
                vec3 normal = Mirror(v.Normal);
                std::memcpy(p.Position, &position, sizeof(p.Position));
                std::memcpy(p.Normal, &normal, sizeof(p.Normal));
                for (int k = 0; k < 4; ++k)
                {
                    // Colours are rounded before corners are compared, so 0.500 and 0.501, both
                    // stored as 128, do not keep two corners apart.
                    p.Color[k] = ToByte(v.Color[k]);
                    p.Joints[k] = v.Skin.Joints[k];
                    p.Weights[k] = v.Skin.Weights[k];
                }
                std::string key(reinterpret_cast<const char*>(&p), sizeof(p));
                // Offers the index a new vertex would get; for a known key the earlier index
                // stands. A flat quad of one colour thus turns six corners into four vertices with
                // the indices 0 1 2 0 2 3.
                auto [it, added] = seen.try_emplace(std::move(key), static_cast<std::uint32_t>(packed.size()));
                if (added)
                {
                    packed.push_back(p);
                    // Bounds grow only with new vertices, as a repeated one has the same position.
                    // They use the mirrored position, to match the data written.
                    min = glm::min(min, position);
                    max = glm::max(max, position);
                }
                indices.push_back(it->second);
            }
        }
        // Without vertices the bounds would still hold their extreme starting values, and glTF
        // does not allow an accessor of no elements.
        if (packed.empty())
        {
            throw std::runtime_error(file.string() + ": mesh " + mesh.Name + " has no triangles");
        }
        // Each attribute is split into an array of its own, which is what lets its view do without
        // a stride.
        std::vector<float> positions, normals, weights;
        std::vector<std::uint8_t> colors;
        std::vector<std::uint16_t> joints;
        for (const auto& p : packed)
        {
            positions.insert(positions.end(), p.Position, p.Position + 3);
            normals.insert(normals.end(), p.Normal, p.Normal + 3);
            colors.insert(colors.end(), p.Color, p.Color + 4);
            joints.insert(joints.end(), p.Joints, p.Joints + 4);
            weights.insert(weights.end(), p.Weights, p.Weights + 4);
        }
        CJson attributes = CJson::MakeObject();
        std::size_t count = packed.size();
        // glTF requires bounds on the position accessor; the other attributes go without.
        attributes.Set("POSITION", buffer.Accessor(buffer.View(positions.data(), positions.size() * 4, GlArrayBuffer), GlFloat, count,
                                                   "VEC3", false, Numbers({min.x, min.y, min.z}), Numbers({max.x, max.y, max.z})));
        attributes.Set("NORMAL", buffer.Accessor(buffer.View(normals.data(), normals.size() * 4, GlArrayBuffer), GlFloat, count, "VEC3"));
        // Normalized makes a reader map the bytes back to 0 to 1, so 255 means full strength.
        attributes.Set("COLOR_0",
                       buffer.Accessor(buffer.View(colors.data(), colors.size(), GlArrayBuffer), GlUnsignedByte, count, "VEC4", true));
        if (mesh.Skinned)
        {
            attributes.Set("JOINTS_0",
                           buffer.Accessor(buffer.View(joints.data(), joints.size() * 2, GlArrayBuffer), GlUnsignedShort, count, "VEC4"));
            attributes.Set("WEIGHTS_0",
                           buffer.Accessor(buffer.View(weights.data(), weights.size() * 4, GlArrayBuffer), GlFloat, count, "VEC4"));
        }
        int indexAccessor;
        // With 65535 vertices the highest index is 65534. The value 65535 itself is reserved in
        // 16-bit indices, so a larger mesh changes to 32 bits. The vertex count decides this,
        // however many indices there are.
        if (count <= 65535)
        {
            std::vector<std::uint16_t> small(indices.begin(), indices.end());
            indexAccessor =
                buffer.Accessor(buffer.View(small.data(), small.size() * 2, GlElementArrayBuffer), GlUnsignedShort, small.size(), "SCALAR");
        }
        else
        {
            indexAccessor = buffer.Accessor(buffer.View(indices.data(), indices.size() * 4, GlElementArrayBuffer), GlUnsignedInt,
                                            indices.size(), "SCALAR");
        }
        int lighting = mesh.Lighting == ELighting::Baked ? 0 : 1;
        if (materialOf[lighting] < 0)
        {
            CJson material = CJson::MakeObject();
            material.Set("name", lighting == 0 ? "Baked" : "Lit");
            CJson pbr = CJson::MakeObject();
            // glTF multiplies the vertex colour by this factor, so white leaves the colour
            // unchanged.
            pbr.Set("baseColorFactor", Numbers({1, 1, 1, 1}));
            // Written out because glTF takes a missing metallic factor as 1, fully metal.
            pbr.Set("metallicFactor", 0);
            pbr.Set("roughnessFactor", 1);
            material.Set("pbrMetallicRoughness", std::move(pbr));
            CJson extras = CJson::MakeObject();
            // glTF has no field for this choice, so it travels in extras, which other readers may
            // ignore.
            extras.Set("lighting", lighting == 0 ? "Baked" : "Lit");
            extras.Set("flat", true);
            material.Set("extras", std::move(extras));
            materials.PushBack(std::move(material));
            materialOf[lighting] = static_cast<int>(materials.Size()) - 1;
        }
        CJson primitive = CJson::MakeObject();
        primitive.Set("attributes", std::move(attributes));
        primitive.Set("indices", indexAccessor);
        primitive.Set("material", materialOf[lighting]);
        primitive.Set("mode", 4);
        CJson primitives = CJson::MakeArray();
        primitives.PushBack(std::move(primitive));
        CJson out = CJson::MakeObject();
        out.Set("name", mesh.Name);
        out.Set("primitives", std::move(primitives));
        meshes.PushBack(std::move(out));
    }

    CJson nodes = CJson::MakeArray();
    for (const SNode& node : _nodes)
    {
        CJson out = CJson::MakeObject();
        out.Set("name", node.Name);
        // Position, rotation and scale are left out when they equal glTF's defaults, which a
        // reader fills in.
        if (node.Position != vec3(0))
        {
            vec3 p = Mirror(node.Position);
            out.Set("translation", Numbers({p.x, p.y, p.z}));
        }
        if (node.Rotation != quat(1, 0, 0, 0))
        {
            // glTF wants a unit quaternion, with w last, while the quat constructor takes w first.
            // A quarter turn about y, (0, 0.707, 0, 0.707) in glTF's order, is written as (0,
            // -0.707, 0, 0.707).
            quat q = glm::normalize(node.Rotation);
            // Mirroring x keeps the x part of a rotation's axis and turns the angle: y and z of the quaternion flip.
            out.Set("rotation", Numbers({q.x, -q.y, -q.z, q.w}));
        }
        if (node.Scale != vec3(1))
        {
            // Scale needs no mirroring, since a flip of x cancels out of a scale along the axes.
            out.Set("scale", Numbers({node.Scale.x, node.Scale.y, node.Scale.z}));
        }
        if (node.Mesh >= 0)
        {
            out.Set("mesh", node.Mesh);
        }
        if (node.Skin >= 0)
        {
            out.Set("skin", node.Skin);
        }
        // glTF does not allow an empty children array, so a leaf has no such key.
        if (!node.Children.empty())
        {
            CJson children = CJson::MakeArray();
            for (int child : node.Children)
            {
                children.PushBack(child);
            }
            out.Set("children", std::move(children));
        }
        nodes.PushBack(std::move(out));
    }

    CJson skins = CJson::MakeArray();
    for (const SSkin& skin : _skins)
    {
        std::vector<float> matrices;
        for (const mat4& m : skin.InverseBind)
        {
            mat4 mirrored = MirrorMatrix(m);
            // glm keeps a matrix as 16 floats in a row, column by column, which is the order glTF
            // reads.
            const float* values = &mirrored[0][0];
            matrices.insert(matrices.end(), values, values + 16);
        }
        CJson out = CJson::MakeObject();
        out.Set("name", skin.Name);
        out.Set("inverseBindMatrices",
                buffer.Accessor(buffer.View(matrices.data(), matrices.size() * 4, 0), GlFloat, skin.InverseBind.size(), "MAT4"));
        CJson joints = CJson::MakeArray();
        for (int joint : skin.Joints)
        {
            joints.PushBack(joint);
        }
        // The first joint is named as the skeleton's root, so the list should begin with the joint
        // above all the others.
        if (!skin.Joints.empty())
        {
            out.Set("skeleton", skin.Joints.front());
        }
        out.Set("joints", std::move(joints));
        skins.PushBack(std::move(out));
    }

    SFiles files;
    // Taken after the last skin has added its matrices and before the bytes are moved out below,
    // so that the hash covers the whole buffer.
    files.BufferName = BufferName(file, buffer.Bytes);
    CJson document = CJson::MakeObject();
    CJson asset = CJson::MakeObject();
    asset.Set("version", "2.0");
    asset.Set("generator", "morvik-bake");
    document.Set("asset", std::move(asset));
    document.Set("scene", 0);
    CJson roots = CJson::MakeArray();
    for (int root : _roots)
    {
        roots.PushBack(root);
    }
    CJson scene = CJson::MakeObject();
    scene.Set("nodes", std::move(roots));
    CJson scenes = CJson::MakeArray();
    scenes.PushBack(std::move(scene));
    document.Set("scenes", std::move(scenes));
    document.Set("nodes", std::move(nodes));
    document.Set("meshes", std::move(meshes));
    document.Set("materials", std::move(materials));
    if (!_skins.empty())
    {
        document.Set("skins", std::move(skins));
    }
    // Moved in only now because skins add accessors and views too.
    document.Set("accessors", std::move(buffer.Accessors));
    document.Set("bufferViews", std::move(buffer.Views));
    CJson buffers = CJson::MakeArray();
    CJson bufferEntry = CJson::MakeObject();
    bufferEntry.Set("uri", files.BufferName);
    // The size has to be read before the bytes move into the result.
    bufferEntry.Set("byteLength", buffer.Bytes.size());
    buffers.PushBack(std::move(bufferEntry));
    document.Set("buffers", std::move(buffers));
    files.Buffer = std::move(buffer.Bytes);
    files.Document = document.Dump(1);
    return files;
}

std::filesystem::path CGltfWriter::Write(const std::filesystem::path& file) const
{
    const SFiles files = Encode(file);
    // The document refers to the buffer by bare name, so both must lie in the same folder.
    const std::filesystem::path buffer = file.parent_path() / files.BufferName;
    Platform::WriteFile(buffer, files.Buffer);
    Platform::WriteFile(file, files.Document);
    RemoveEarlierBuffers(file, files.BufferName);
    return buffer;
}

} // namespace OrvaneEngine
