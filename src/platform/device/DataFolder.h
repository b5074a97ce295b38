#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// Why a file of the data folder cannot be written, as far as the player is told.
enum class EWriteFailure
{
    None,
    DeviceFull,
    ReadOnly,
    NotPermitted,
    Other,
};

/// The one owner-only folder that holds all of the game's state: preferences, saves, caches and the cipher setting.
class CDataFolder final
{
public:
    /// The folder named on the command line, else $XDG_DATA_HOME/morvik, else ~/.local/share/morvik.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& dataDirArgument);
    /// The same rule over given environment values (null or empty when unset); relative XDG paths are ignored, as the rule says.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& dataDirArgument, const char* xdgDataHome,
                                         const char* home);

    /// Makes the folder and its parents, and leaves the folder itself readable by its owner only (0700).
    /// Throws std::filesystem::filesystem_error when it cannot.
    static void Ensure(const std::filesystem::path& folder);

    /// Replaces a file so that a crash leaves either the old or the new content, never a mix: a temporary file
    /// beside it, flushed to disk, renamed over it, and the folder flushed too. The file is owner-only (0600) and
    /// its folder is made with Ensure. Throws std::filesystem::filesystem_error when any step fails.
    static void WriteFileAtomically(const std::filesystem::path& file, std::string_view content);
    /// Renames a file over another in the same folder and flushes the folder, so the new name survives a power cut.
    static void Replace(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Removes the temporary files that writes cut short by a killed process left in the folder and below it. Only
    /// for the folder's one holder (see CDataFolderLock), since another running copy's writes look the same.
    /// Returns how many it removed.
    static int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

    /// What an error of the data folder's files means for the player: a full, read-only or forbidden folder, or another fault.
    static EWriteFailure FailureOf(const std::error_code& code);
    /// One line for the player on why the data folder cannot be used: read-only, full, not ours, or the system's words.
    static std::string DescribeError(const std::filesystem::filesystem_error& error);
};

} // namespace Platform
