#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Morvik
{

/// Picks a random nickname from the list shipped with the game, for a new player and for generated opponents.
class CUserNickNameGenerator final
{
public:
    /// The answer without a list, or with an empty one.
    static constexpr const char* FallbackName = "Player";

    /// Reads the shipped list ("texts/NickNames.txt" below the content folder), one name a line; a missing file
    /// leaves no list.
    static void Load(const std::filesystem::path& contentFolder);
    static void SetNames(std::vector<std::string> names);
    static std::string Generate();

private:
    static std::vector<std::string>& Names();
};

} // namespace Morvik
