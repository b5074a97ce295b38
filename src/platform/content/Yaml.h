#pragma once

#include "platform/json/Json.h"

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Platform
{

/// Reads authored YAML into the same value tree as JSON. Plain scalars become booleans, numbers or null as
/// they read; quoted ones stay texts. Every map gets a "__line" member (from 1) for error messages.
/// Throws CContentError with the file and line of a syntax error.
CJson ParseYaml(std::string_view text, std::string_view file);
/// Reads a YAML file the same way; its errors name it `name`, or its path when that is empty.
/// Throws CContentError when the file cannot be read.
CJson LoadYamlFile(const std::filesystem::path& path, std::string_view name = {});

/// A place in authored content for a message: where, and ":line" of the map when its reader marked the line.
std::string WithLine(std::string_view where, const CJson& node);
/// The file a map was written in, when the loader of its file marked it ("__file"), else where.
std::string_view MarkedFile(std::string_view where, const CJson& node);

/// The file below the content folder that an authored include names: "ui/button" is layouts/ui/button.yaml, else the
/// same below templates/ or scenes/. Throws CContentError when none holds it; a name may not climb out with "..".
std::string IncludedFile(const std::filesystem::path& content, std::string_view name);

/// The trees that authored includes name, each read once from the file IncludedFile finds for it; their errors name
/// them "content/<file>".
class CIncludedTrees final
{
public:
    /// Each file is added to filesRead, as IncludedFile names it, when it is first read.
    explicit CIncludedTrees(std::filesystem::path content, std::set<std::string>* filesRead = nullptr);

    /// Throws CContentError when no file holds the include or it does not read.
    const CJson& Find(std::string_view name);
    /// Find, as the include source a CTemplateLoader takes; the trees must outlive the loader.
    std::function<const CJson&(std::string_view)> Source();

private:
    std::filesystem::path _content;
    std::set<std::string>* _filesRead;
    std::map<std::string, CJson, std::less<>> _trees;
};

} // namespace Platform
