/*
 * Loads language texts from a folder into the built-in resources and finds them again by name.
 * AddFolder stores the list file and then the file of each language it names, through Add. Add and
 * both Find overloads build their key with LanguageResourcePath, which is what makes look-ups
 * ignore case: "En" and "en" both give "Localizations/en".
 */
#include "engine/translation/LanguageFiles.h"

#include "platform/core/text/Format.h"
#include "platform/device/Files.h"
#include "engine/lifecycle/EngineHost.h"

#include <memory>
#include <sstream>

namespace OrvaneEngine
{

namespace
{

std::string LanguageResourcePath(std::string_view name)
{
    return std::string(CLanguageFiles::Folder) + Platform::ToLower(name);
}

} // namespace

void CLanguageFiles::AddFolder(CBuiltInResources& resources, const std::filesystem::path& folder)
{
    auto list = folder / (std::string(ListName) + ".txt");
    if (!std::filesystem::exists(list))
    {
        return;
    }
    std::string listText = Platform::ReadFile(list).value_or(std::string());
    // Passes a copy, since the text is still needed below to read the names.
    Add(resources, ListName, listText);
    std::istringstream lines(listText);
    std::string line;
    while (std::getline(lines, line))
    {
        std::string name = Platform::Trim(line);
        // The file name is lower-cased, so on a case-sensitive file system a listed "En" needs a
        // file called "en.txt".
        auto file = folder / (Platform::ToLower(name) + ".txt");
        if (!name.empty() && std::filesystem::exists(file))
        {
            // A file that exists but yields no content is still registered, with an empty text.
            Add(resources, name, Platform::ReadFile(file).value_or(std::string()));
        }
    }
}

void CLanguageFiles::Add(CBuiltInResources& resources, std::string_view name, std::string text)
{
    resources.AddAsset(LanguageResourcePath(name), std::make_shared<STextResource>(STextResource{std::move(text)}));
}

std::shared_ptr<const STextResource> CLanguageFiles::Find(std::string_view name)
{
    // Without a running host there are no resources to search, so callers get null as for a
    // missing text.
    if (!CEngineHost::HasCurrent())
    {
        return nullptr;
    }
    return Find(CEngineHost::Current().Resources(), name);
}

std::shared_ptr<const STextResource> CLanguageFiles::Find(const CBuiltInResources& resources, std::string_view name)
{

    return resources.FindAsset<STextResource>(LanguageResourcePath(name));
}

} // namespace OrvaneEngine
