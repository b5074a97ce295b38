#pragma once

#include "platform/scene/Scene.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{

/// What ships inside the application: template objects by name, which are copied and never used themselves,
/// and assets by resource path ("Configs/VersionConfig"), of which the one instance is shared.
/// Templates sit under an inactive holder in a scene of their own that no scene manager runs, so they never wake,
/// while each keeps its own active flag for its copies.
class CBuiltInResources final
{
public:
    CBuiltInResources();
    CBuiltInResources(const CBuiltInResources&) = delete;
    CBuiltInResources& operator=(const CBuiltInResources&) = delete;

    /// A new, empty template of that name to be filled by the caller; replaces one of the same name.
    Platform::CObject& AddTemplate(std::string name);
    /// The template of that name, or null.
    const Platform::CObject* FindTemplate(std::string_view name) const;
    /// The scene that holds the templates, for loaders that build trees into it.
    Platform::CScene& TemplateScene() { return _templates; }
    /// The inactive object that the templates are children of.
    Platform::CObject& TemplateHolder() { return *_holder; }

    template <class T>
    void AddAsset(std::string path, std::shared_ptr<T> asset)
    {
        _assets[std::move(path)] = SAsset{std::move(asset), std::type_index(typeid(T))};
    }
    /// The asset at the path when it is a T; null when the path holds nothing or something else.
    template <class T>
    std::shared_ptr<T> FindAsset(std::string_view path) const
    {
        auto found = _assets.find(std::string(path));
        if (found == _assets.end() || found->second.Type != std::type_index(typeid(T)))
        {
            return nullptr;
        }
        return std::static_pointer_cast<T>(found->second.Asset);
    }
    bool HasAsset(std::string_view path) const { return _assets.contains(std::string(path)); }

private:
    struct SAsset
    {
        std::shared_ptr<void> Asset;
        std::type_index Type = std::type_index(typeid(void));
    };

    Platform::CScene _templates;
    Platform::CObject* _holder;
    std::unordered_map<std::string, SAsset> _assets;
};

} // namespace OrvaneEngine
