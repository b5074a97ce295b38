/*
 * Loads a named skeleton from its YAML file into a flat list of bones and answers questions about
 * them by name or index. Load tests each bone before storing it, and its own calls to Find see
 * only the bones stored so far. That gives unique names, a single root at index 0 and parents with
 * lower indices than their children, so one forward pass over the list can handle a parent before
 * its children.
 */
#include "engine/modelkit/Skeleton.h"

#include "platform/content/Fields.h"
#include "engine/modelkit/ContentFiles.h"

namespace OrvaneEngine
{

using Platform::CContentError;
using Platform::CJson;

void CSkeleton::Load(CContentFiles& files, std::string_view name, std::string_view where)
{
    std::string file = "models/" + std::string(name);
    CJson source = files.LoadYaml(file, where);
    std::string here = "content/" + file + ".yaml";
    _name = std::string(name);
    _bones.clear();
    const CJson* bones = source.Find("bones");
    if (!bones || !bones->IsArray() || bones->Size() == 0)
    {
        throw CContentError(here + ": a skeleton needs a list of bones");
    }
    for (const CJson& bone : bones->AsArray())
    {
        std::string at = here + ":" + std::to_string(bone.GetInt("__line", 0));
        for (const auto& [key, value] : bone.AsObject())
        {
            if (key != "__line" && key != "name" && key != "parent" && key != "at")
            {
                throw CContentError(at + ": unknown key \"" + key + "\" in a bone");
            }
        }
        SBone out;
        out.Name = bone.GetString("name", "");
        if (out.Name.empty() || Find(out.Name) >= 0)
        {
            throw CContentError(at + ": every bone needs a name of its own");
        }
        if (const CJson* parent = bone.Find("parent"))
        {
            // A parent further down the list, or the bone itself, is not stored yet and gives -1,
            // so both are refused.
            out.Parent = Find(parent->AsString());
            if (out.Parent < 0)
            {
                throw CContentError(at + ": the parent \"" + parent->AsString() + "\" must come before its children");
            }
        }
        else if (!_bones.empty())
        {
            throw CContentError(at + ": only the first bone may have no parent");
        }
        const CJson* position = bone.Find("at");
        if (!position || !position->IsArray() || position->Size() != 3)
        {
            throw CContentError(at + ": \"at\" must be three numbers");
        }
        out.Position = {position->At(0).AsFloat(), position->At(1).AsFloat(), position->At(2).AsFloat()};
        _bones.push_back(std::move(out));
    }
}

int CSkeleton::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        if (_bones[i].Name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Platform::vec3 CSkeleton::LocalPosition(int bone) const
{
    // at() throws for an index out of range. The parent's index needs no such test, as Load stored
    // it from Find. A bone at height 1.5 under a parent at 1 gives 0.5.
    const SBone& b = _bones.at(static_cast<std::size_t>(bone));
    return b.Parent < 0 ? b.Position : b.Position - _bones[static_cast<std::size_t>(b.Parent)].Position;
}

} // namespace OrvaneEngine
