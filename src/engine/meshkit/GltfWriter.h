#pragma once

#include "engine/meshkit/KitMesh.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace OrvaneEngine
{

using Platform::quat;

/// A model ready to be written as glTF 2.0: named nodes in a hierarchy, flat-shaded meshes with vertex colours,
/// and skins. Everything is given in the game's axes; the writer mirrors x into glTF's.
class CGltfWriter final
{
public:
    /// How the renderer lights a mesh's material.
    enum class ELighting
    {
        /// The vertex colours hold the sun and the occlusion.
        Baked,
        /// The vertex colours are albedo (with occlusion); lit at run time.
        Lit,
    };

    struct SNode
    {
        std::string Name;
        vec3 Position{0};
        quat Rotation{1, 0, 0, 0};
        vec3 Scale{1};
        int Mesh = -1;
        int Skin = -1;
        std::vector<int> Children;
    };
    struct SMesh
    {
        std::string Name;
        CKitMesh Data;
        ELighting Lighting = ELighting::Baked;
        bool Skinned = false;
    };
    struct SSkin
    {
        std::string Name;
        std::vector<int> Joints;
        /// One a joint: the inverse of the joint's world transform in the bind pose.
        std::vector<mat4> InverseBind;
    };

    int AddNode(SNode node);
    int AddMesh(SMesh mesh);
    int AddSkin(SSkin skin);
    void AddRoot(int node) { _roots.push_back(node); }
    SNode& Node(int index) { return _nodes.at(static_cast<std::size_t>(index)); }
    const std::vector<SNode>& Nodes() const { return _nodes; }
    const std::vector<SMesh>& Meshes() const { return _meshes; }

    /// A model's two files: the buffer, named for the document's stem and a hash of its bytes
    /// ("crate.1f2e3d4c5b6a7980.bin"), and the document (.gltf) that names it.
    struct SFiles
    {
        std::string BufferName;
        std::vector<std::uint8_t> Buffer;
        std::string Document;
    };
    /// The files of a document to be written at file.
    SFiles Encode(const std::filesystem::path& file) const;
    /// Writes the buffer beside file, then file (.gltf) naming it, then removes the buffers that earlier writes left
    /// beside it. Each is replaced whole, so a bake stopped anywhere leaves a document whose buffer is there and is
    /// its own: a new buffer is never under an old document's name, and an old one goes only once nothing names it.
    /// Returns the buffer's path. Throws std::runtime_error when it cannot.
    std::filesystem::path Write(const std::filesystem::path& file) const;
    /// The triangles of every mesh.
    std::size_t TriangleCount() const;

private:
    std::vector<SNode> _nodes;
    std::vector<SMesh> _meshes;
    std::vector<SSkin> _skins;
    std::vector<int> _roots;
};

} // namespace OrvaneEngine
