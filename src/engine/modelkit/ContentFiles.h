#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// The source folder (content/) as the model kit reads it: YAML files by their names below it, each file read
/// remembered, so a bake knows every source its output depends on.
class CContentFiles final
{
public:
    explicit CContentFiles(std::filesystem::path root) : _root(std::move(root)) {}

    const std::filesystem::path& Root() const { return _root; }
    /// Reads "palettes/afghanistan" (.yaml added when missing) or "models/x.yaml"; throws CContentError naming the
    /// file that asked (where) when there is none, and refuses names that leave the folder.
    Platform::CJson LoadYaml(std::string_view name, std::string_view where);
    /// The path of a name below the folder, checked in the same way.
    std::filesystem::path Resolve(std::string_view name, std::string_view where) const;
    /// Names below the folder of every file read so far.
    std::set<std::string> ReadFiles() const;

private:
    std::filesystem::path _root;
    mutable std::mutex _mutex;
    std::set<std::string> _read;
};

} // namespace OrvaneEngine
