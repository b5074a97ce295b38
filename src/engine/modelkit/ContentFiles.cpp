/*
 * Turns names from model files into paths below the content folder and loads YAML from there,
 * noting each file; the mutex guards only that set of names and is not held while a file is
 * parsed.
 */
#include "engine/modelkit/ContentFiles.h"

#include "platform/content/Fields.h"
#include "platform/content/Yaml.h"

namespace OrvaneEngine
{

std::filesystem::path CContentFiles::Resolve(std::string_view name, std::string_view where) const
{
    std::filesystem::path relative(name);
    bool escapes = relative.is_absolute() || name.empty();
    for (const auto& part : relative)
    {
        escapes = escapes || part == "..";
    }
    if (escapes)
    {
        throw Platform::CContentError(std::string(where) + ": \"" + std::string(name) + "\" is not a file below content/");
    }
    return _root / relative;
}

Platform::CJson CContentFiles::LoadYaml(std::string_view name, std::string_view where)
{
    std::string file(name);
    if (!file.ends_with(".yaml"))
    {
        file += ".yaml";
    }
    std::filesystem::path path = Resolve(file, where);
    if (!std::filesystem::is_regular_file(path))
    {
        throw Platform::CContentError(std::string(where) + ": there is no " + file + " in content/");
    }
    {
        std::lock_guard lock(_mutex);
        // Noted before parsing, so a file that turns out to be broken still counts as a source.
        // The name includes .yaml, so both spellings give one entry.
        _read.insert(file);
    }
    return Platform::LoadYamlFile(path, "content/" + file);
}

std::set<std::string> CContentFiles::ReadFiles() const
{
    std::lock_guard lock(_mutex);
    return _read;
}

} // namespace OrvaneEngine
