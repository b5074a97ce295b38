#pragma once

#include "platform/device/WriteFailures.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace OrvaneEngine
{

/// The device preferences: named 32-bit integers, 64-bit integers and texts that persist across runs, kept in the
/// data folder. A value read as another kind than it was stored with gives the default. Changes are written by Save,
/// which callers that must not lose a value call right after Set, and by Close.
class CPlayerPrefs final
{
public:
    static constexpr std::string_view FileName = "prefs.json";

    /// Opens the store of a data folder (saving and closing one already open). Nothing else works before it.
    static void Open(const std::filesystem::path& dataFolder);
    /// Saves and closes the store.
    static void Close();
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetLong(std::string_view key, std::int64_t value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    /// Removes every value, then logs "Clear prefs success".
    static void DeleteAll();
    /// Writes the store to disk now.
    static void Save();
    /// Why the latest write of the store failed; None after a good one, or while it is closed.
    static Platform::EWriteFailure SaveFailure();
};

} // namespace OrvaneEngine
