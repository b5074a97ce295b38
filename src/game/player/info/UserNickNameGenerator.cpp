/*
 * Keeps one list of nicknames for the whole process and draws from it at random. Load and SetNames
 * replace the list as a whole.
 */
#include "game/player/info/UserNickNameGenerator.h"

#include "platform/core/RandomSource.h"
#include "platform/core/text/Format.h"
#include "platform/device/Files.h"

namespace Morvik
{

// The list is built on the first call, so it is ready even for a caller that runs during static
// initialization.
std::vector<std::string>& CUserNickNameGenerator::Names()
{
    static std::vector<std::string> names;
    return names;
}

void CUserNickNameGenerator::Load(const std::filesystem::path& contentFolder)
{
    std::vector<std::string> names;
    const auto text = Platform::ReadFile(contentFolder / "texts" / "NickNames.txt").value_or(std::string());
    for (std::string& line : Platform::Split(text, '\n'))
    {
        // Strips Windows line ends and trailing spaces only; leading spaces stay in the name.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        {
            line.pop_back();
        }
        if (!line.empty())
        {
            names.push_back(std::move(line));
        }
    }
    SetNames(std::move(names));
}

void CUserNickNameGenerator::SetNames(std::vector<std::string> names)
{
    Names() = std::move(names);
}

std::string CUserNickNameGenerator::Generate()
{
    const auto& names = Names();
    if (names.empty())
    {
        return FallbackName;
    }
    // The upper bound is exclusive: three names give an index from 0 to 2.
    return names[static_cast<std::size_t>(Platform::CRandomSource::Global().Range(0, static_cast<int>(names.size())))];
}

} // namespace Morvik
