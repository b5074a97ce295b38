#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// Reads a text file by its path relative to the resources.
class ITextFileReader
{
public:
    virtual ~ITextFileReader() = default;
    virtual std::string GetFileContent(std::string_view relativePath) = 0;
};

/// Reads text resources, which are found by name alone: the file name of the path asked for, without its folders
/// and extension, picks the resource anywhere below the resource folder. A resource that does not exist reads as
/// empty, with a warning.
class CTextResourceReader final : public ITextFileReader
{
public:
    explicit CTextResourceReader(std::filesystem::path resourceFolder);

    std::string GetFileContent(std::string_view relativePath) override;

private:
    void Index();

    std::filesystem::path _folder;
    std::optional<std::map<std::string, std::filesystem::path>> _byName;
};

} // namespace OrvaneEngine
