#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// The whole of a file, byte for byte (any bytes at all, NULs included); nothing when it cannot be opened or read.
/// Callers that must have the file say why in their own words when it is missing.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The same, as bytes, for the binary formats that are parsed as such.
std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& file);

/// Writes a whole file, replacing what it held, and makes its folder first. The content goes to a temporary file
/// beside it that is then renamed over it, so whoever reads the file meanwhile (a test beside a bake) finds the old
/// content or the new, never a part. Not flushed to disk: for what can be made again (bake outputs, caches); state
/// that must survive a crash goes through CDataFolder::WriteFileAtomically.
/// Throws std::filesystem::filesystem_error naming the file when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view content);
void WriteFile(const std::filesystem::path& file, std::span<const std::uint8_t> content);
/// Copies a file whole, as WriteFile writes one, making the target's folder first.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);
/// Writes a file only when it would change, so that whatever watches its time sees nothing new.
void WriteFileIfChanged(const std::filesystem::path& file, std::string_view content);

/// The running program's file, links resolved; empty when the system does not say.
std::filesystem::path ProgramFile();
/// The folder that holds the running program (build/bin), links resolved; the working folder when the system does not say.
std::filesystem::path ProgramFolder();

} // namespace Platform
