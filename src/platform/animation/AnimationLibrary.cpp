/*
 * Maps names to YAML files under one root and caches what they parse to, clips and graphs apart.
 * Both lookups try the cache first, then build the path, load and parse. A graph's clips come
 * through Clip, so they share the clip cache. A result is stored only after parsing succeeds, so a
 * failed load is tried again on the next call.
 */
#include "platform/animation/AnimationLibrary.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"

namespace Platform
{

CAnimationLibrary::CAnimationLibrary(std::string root) : _root(std::move(root)) {}

std::string CAnimationLibrary::PathOf(std::string_view name) const
{
    // Names come from content; still, none may reach outside the folder.
    bool bad = name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos;
    // The <= exposes a trailing slash: for "rifle/" the last round starts at 6, finds an empty
    // part and refuses the name.
    for (std::size_t start = 0; !bad && start <= name.size();)
    {
        std::size_t end = name.find('/', start);
        std::string_view part = name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        bad = part.empty() || part == "." || part == "..";
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }
    if (bad)
    {
        throw CContentError("\"" + std::string(name) + "\" is not an animation name");
    }
    return _root + "/" + std::string(name) + ".yaml";
}

std::shared_ptr<const CAnimationClip> CAnimationLibrary::Clip(std::string_view name)
{
    if (auto found = _clips.find(name); found != _clips.end())
    {
        return found->second;
    }
    std::string path = PathOf(name);
    std::shared_ptr<CAnimationClip> clip = CAnimationClip::FromJson(LoadYamlFile(path), path);
    _clips.emplace(std::string(name), clip);
    return clip;
}

std::shared_ptr<const CAnimatorGraph> CAnimationLibrary::Graph(std::string_view name)
{
    if (auto found = _graphs.find(name); found != _graphs.end())
    {
        return found->second;
    }
    std::string path = PathOf(name);
    auto graph = CAnimatorGraph::FromJson(LoadYamlFile(path), path, [this](std::string_view clip) { return Clip(clip); });
    _graphs.emplace(std::string(name), graph);
    return graph;
}

} // namespace Platform
