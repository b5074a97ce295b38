#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

namespace OrvaneEngine
{

/// Reads the ISO code tables that the system ships as JSON (the iso-codes package), so that no code list is typed
/// into the game. The country and language tables read them once, when first used.
class CIsoCodeFiles final
{
public:
    CIsoCodeFiles() = delete;

    /// The folder holding iso_3166-1.json and iso_639-2.json; /usr/share/iso-codes/json unless set before first use.
    static std::filesystem::path Folder();
    static void SetFolder(std::filesystem::path folder);

    /// Upper-case alpha-2 code -> upper-case alpha-3 code of every ISO 3166-1 country.
    /// Throws std::runtime_error naming the file when it cannot be read or holds no such table.
    static std::unordered_map<std::string, std::string> ReadCountryAlpha3();
    /// Lower-case ISO 639-1 code -> ISO 639-2 terminology code of every language that has a two-letter code.
    static std::unordered_map<std::string, std::string> ReadLanguageAlpha3();
};

} // namespace OrvaneEngine
