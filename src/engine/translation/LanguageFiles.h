#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

class CBuiltInResources;

/// A text shipped with the application, kept among the built-in resources under its resource path.
struct STextResource
{
    std::string Text;
};

/// Where the language files live among the built-in resources: the list file "Localizations/build" and one file
/// per language, "Localizations/" + the language code. Look-ups ignore letter case, since the list names files
/// "en" while the loader asks for "En".
class CLanguageFiles final
{
public:
    CLanguageFiles() = delete;

    static constexpr std::string_view Folder = "Localizations/";
    static constexpr std::string_view ListName = "build";

    /// Reads the list file "build.txt" of a folder and every language file it names ("en.txt" ...) into the
    /// resources. A language named in the list without a file is left out, as a build without it would be.
    static void AddFolder(CBuiltInResources& resources, const std::filesystem::path& folder);
    /// Adds one text under "Localizations/" + name.
    static void Add(CBuiltInResources& resources, std::string_view name, std::string text);
    /// The text of "Localizations/" + name in the current host's resources; null when it does not exist.
    static std::shared_ptr<const STextResource> Find(std::string_view name);
    static std::shared_ptr<const STextResource> Find(const CBuiltInResources& resources, std::string_view name);
};

} // namespace OrvaneEngine
