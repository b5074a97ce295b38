/*
 * Gives a collider its triangles, either from a model file named in content or from code. Waking
 * turns the authored path into a mesh through a process-wide cache, and setting the mesh goes
 * through the base collider's shape change. The shape handed out shares the triangle arrays rather
 * than copying them, so colliders naming the same path use one copy.
 */
#include "platform/physics/MeshCollider.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Errors.h"
#include "platform/render/resources/Mesh.h"
#include "platform/render/resources/Model.h"
#include "platform/render/resources/RenderAssets.h"

#include <map>
#include <mutex>

namespace Platform
{

REGISTER_COMPONENT(CMeshCollider);

std::shared_ptr<const SCollisionMesh> CMeshCollider::LoadMesh(const std::string& path)
{
    // Held through the whole load, so two threads asking for one path cannot both read the file.
    static std::mutex mutex;
    // Weak pointers let the triangles go with their last user; a later request for that path then
    // reads the model again.
    static std::map<std::string, std::weak_ptr<const SCollisionMesh>> loaded;
    std::lock_guard lock(mutex);
    if (auto kept = loaded[path].lock())
    {
        return kept;
    }
    // "models/x.gltf#Name" splits into the file "models/x.gltf" and the mesh "Name"; without a
    // '#', the whole path is the file and index 0 is used.
    std::size_t hash = path.find('#');
    std::string file = path.substr(0, hash);
    if (file.empty() || file.find("..") != std::string::npos || std::filesystem::path(file).is_absolute())
    {
        throw CContentError("a mesh collider's mesh \"" + path + "\" must lie below the content folder");
    }
    std::shared_ptr<CModel> model;
    try
    {
        model = CModel::Load(CRenderAssets::DefaultContentFolder() / file, file);
    }
    catch (const std::exception& failure)
    {
        throw CContentError("a mesh collider cannot read " + file + ": " + failure.what());
    }
    std::size_t index = 0;
    if (hash != std::string::npos)
    {
        auto found = model->FindMesh(std::string_view(path).substr(hash + 1));
        if (!found)
        {
            throw CContentError(file + " has no mesh named " + path.substr(hash + 1) + " for a mesh collider");
        }
        index = *found;
    }
    if (index >= model->Meshes().size())
    {
        throw CContentError(file + " has no mesh for a mesh collider");
    }
    const SMeshData& data = model->Meshes()[index]->Data();
    auto mesh = std::make_shared<SCollisionMesh>(SCollisionMesh{data.Positions, data.Indices});
    loaded[path] = mesh;
    return mesh;
}

void CMeshCollider::Awake()
{
    // Fields are read by now; a mesh set by code before waking is kept.
    if (!_mesh && !_meshPath.empty())
    {
        SetMesh(LoadMesh(_meshPath));
    }
}

SColliderShape CMeshCollider::Shape() const
{
    return {.Kind = EColliderShape::Mesh, .Mesh = _mesh, .Convex = _convex};
}

void CMeshCollider::SetMesh(std::shared_ptr<const SCollisionMesh> mesh)
{
    ChangeShape(_mesh, std::move(mesh));
}

} // namespace Platform
