/*
 * Looks up text resources in a name index that the first request builds and later requests reuse.
 * Files added to the folder after that are not found.
 */
#include "engine/services/TextResourceReader.h"

#include "platform/core/Log.h"
#include "platform/device/Files.h"

#include <algorithm>
#include <vector>

namespace OrvaneEngine
{

CTextResourceReader::CTextResourceReader(std::filesystem::path resourceFolder) : _folder(std::move(resourceFolder)) {}

void CTextResourceReader::Index()
{
    // Created before the scan, so a missing folder leaves an empty index and is not scanned again.
    _byName.emplace();
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(_folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
    {
        if (it->is_regular_file(error))
        {
            files.push_back(it->path());
        }
    }
    // Sorted, so that two resources of one name resolve the same way on every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
    {
        // The first path in sorted order keeps the name: a/intro.txt wins over b/intro.json.
        _byName->try_emplace(file.stem().string(), file);
    }
}

std::string CTextResourceReader::GetFileContent(std::string_view relativePath)
{
    if (!_byName)
    {
        Index();
    }
    // Callers write paths with either slash.
    std::string path(relativePath);
    std::replace(path.begin(), path.end(), '\\', '/');
    // Only the last extension goes: "Texts\intro.en.txt" looks up "intro.en".
    auto name = std::filesystem::path(path).stem().string();
    auto found = _byName->find(name);
    if (found == _byName->end())
    {
        Platform::LogWarning("No text resource named {} (asked for {})", name, relativePath);
        return {};
    }
    // A file that is indexed but cannot be read also gives an empty string.
    return Platform::ReadFile(found->second).value_or(std::string());
}

} // namespace OrvaneEngine
