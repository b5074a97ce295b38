/*
 * Keeps one process-wide table of UI materials by name, which Register fills and Find reads;
 * nothing here locks it, so calls must not overlap across threads.
 */
#include "platform/ui/graphics/UiMaterial.h"

#include "platform/core/Log.h"

#include <map>
#include <set>

namespace Platform
{

namespace
{

std::map<std::string, std::shared_ptr<const CUiMaterial>, std::less<>>& Materials()
{
    static std::map<std::string, std::shared_ptr<const CUiMaterial>, std::less<>> materials;
    return materials;
}

} // namespace

std::shared_ptr<const CUiMaterial> CUiMaterial::Register(std::string name, std::string shadeSource)
{
    auto material = std::make_shared<const CUiMaterial>(name, std::move(shadeSource));
    // Replacing a name leaves the old material alive for whoever still holds it; later Find calls
    // get the new one.
    Materials()[std::move(name)] = material;
    return material;
}

std::shared_ptr<const CUiMaterial> CUiMaterial::Find(std::string_view name)
{
    if (name.empty())
    {
        return nullptr;
    }
    auto& materials = Materials();
    if (auto it = materials.find(name); it != materials.end())
    {
        return it->second;
    }
    // Once a name: graphics ask every time their canvas is batched.
    static std::set<std::string, std::less<>> warned;
    // insert reports true only for a name not yet in the set, so repeated misses stay silent.
    if (warned.insert(std::string(name)).second)
    {
        LogWarning("no UI material named {}; drawing with the default", name);
    }
    return nullptr;
}

} // namespace Platform
