#pragma once

#include "engine/lifecycle/EngineHost.h"

#include <memory>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Where the one asset of a class is loaded from: a folder inside the built-in resources and the asset's name
/// without extension. A class states it as `static constexpr CAssetPathAttribute AssetPath{"Configs", "VersionConfig"};`.
struct CAssetPathAttribute
{
    std::string_view Path;
    std::string_view FileName;
};

/// An asset of which there is one, loaded on first use from the built-in resources at the path its class states.
/// A missing asset leaves the instance empty and is looked for again on every later access.
template <class T>
class CScriptableSingleton
{
public:
    static constexpr std::string_view Extension = ".asset";

    /// The asset, or null when the built-in resources hold no T at its path.
    static std::shared_ptr<T> Instance()
    {
        if (!_inited)
        {
            CreateInstance();
        }
        return _instance;
    }
    static bool Inited() { return _inited; }
    /// Whether anything is stored at the asset's path.
    static bool Exists() { return CEngineHost::Current().Resources().HasAsset(JoinPath(Path(), FileName())); }

    static std::string FullFileName() { return FileName() + std::string(Extension); }
    /// Where the asset lives in the project's sources.
    static std::string FullEnginePath() { return JoinPath("Resources/" + Path(), FullFileName()); }
    static std::string ResourcesFilePath() { return Path(); }
    static std::string ResourcesFileName() { return FileName(); }

    static void CreateInstance()
    {
        std::string path = Path() + "/" + FileName();
        std::replace(path.begin(), path.end(), '\\', '/');
        _instance = CEngineHost::Current().Resources().template FindAsset<T>(path);
        _inited = _instance != nullptr;
    }

private:
    static std::string Path() { return std::string(T::AssetPath.Path); }
    static std::string FileName() { return std::string(T::AssetPath.FileName); }
    static std::string JoinPath(const std::string& folder, const std::string& file)
    {
        if (folder.empty())
        {
            return file;
        }
        return folder.ends_with('/') ? folder + file : folder + "/" + file;
    }

    static inline std::shared_ptr<T> _instance;
    static inline bool _inited = false;
};

} // namespace OrvaneEngine
