/*
 * Parses the system's ISO tables into maps from two-letter to three-letter codes. Both public
 * readers share ReadPairs and differ in file, table key and letter case. Nothing is cached here:
 * each call reads its file again from the folder set at that moment, so SetFolder affects only
 * later reads.
 */
#include "engine/locale/IsoCodeFiles.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"

#include <mutex>
#include <stdexcept>

namespace OrvaneEngine
{

namespace IsoCodeDetail
{

// Guards FolderPath. Folder returns a copy made under the lock, so no caller holds a reference
// that SetFolder could change.
std::mutex FolderMutex;
std::filesystem::path FolderPath = "/usr/share/iso-codes/json";

/// The code pairs of one table of the package: the array under the table's key, each entry an object with
/// "alpha_2" and "alpha_3" (entries without a two-letter code are skipped).
std::unordered_map<std::string, std::string> ReadPairs(const std::string& fileName, const std::string& table, bool upperCase)
{
    std::filesystem::path path = CIsoCodeFiles::Folder() / fileName;
    const auto text = Platform::ReadFile(path);
    if (!text)
    {
        throw std::runtime_error(Platform::Format("cannot read the ISO code table {0}", path.string()));
    }
    std::unordered_map<std::string, std::string> pairs;
    try
    {
        Platform::CJson document = Platform::CJson::Parse(*text);
        for (const Platform::CJson& entry : document.At(table).AsArray())
        {
            const Platform::CJson* alpha2 = entry.Find("alpha_2");
            if (alpha2 != nullptr)
            {
                const std::string& alpha3 = entry.At("alpha_3").AsString();
                // Emplace keeps the first pair when a two-letter code occurs twice. A language
                // entry with "de" and "deu" gives de -> deu.
                pairs.emplace(upperCase ? Platform::ToUpper(alpha2->AsString()) : Platform::ToLower(alpha2->AsString()),
                              upperCase ? Platform::ToUpper(alpha3) : Platform::ToLower(alpha3));
            }
        }
    }
    catch (const std::exception& error)
    {
        // Parsing and lookup errors are rethrown with the path added, since their own text need
        // not tell which table failed.
        throw std::runtime_error(Platform::Format("the ISO code table {0} is malformed: {1}", path.string(), error.what()));
    }
    return pairs;
}

} // namespace IsoCodeDetail

std::filesystem::path CIsoCodeFiles::Folder()
{
    std::lock_guard lock(IsoCodeDetail::FolderMutex);
    return IsoCodeDetail::FolderPath;
}

void CIsoCodeFiles::SetFolder(std::filesystem::path folder)
{
    std::lock_guard lock(IsoCodeDetail::FolderMutex);
    IsoCodeDetail::FolderPath = std::move(folder);
}

std::unordered_map<std::string, std::string> CIsoCodeFiles::ReadCountryAlpha3()
{
    return IsoCodeDetail::ReadPairs("iso_3166-1.json", "3166-1", true);
}

std::unordered_map<std::string, std::string> CIsoCodeFiles::ReadLanguageAlpha3()
{
    return IsoCodeDetail::ReadPairs("iso_639-2.json", "639-2", false);
}

} // namespace OrvaneEngine
