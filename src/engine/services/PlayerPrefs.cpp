/*
 * Keeps one process-wide preferences store behind static functions. Reads and writes go through
 * PrefsDetail::Open, which throws std::logic_error while the store is closed; IsOpen, Close and
 * SaveFailure look at the holder directly and work in either state.
 */
#include "engine/services/PlayerPrefs.h"

#include "platform/core/Log.h"
#include "platform/device/PreferencesFile.h"

#include <memory>
#include <stdexcept>

namespace OrvaneEngine
{

using Platform::CPreferencesFile;

namespace PrefsDetail
{

// Returns a reference to the holder itself, so Open and Close can replace or empty it.
std::unique_ptr<CPreferencesFile>& Store()
{
    static std::unique_ptr<CPreferencesFile> store;
    return store;
}

CPreferencesFile& Open()
{
    auto& store = Store();
    if (!store)
    {
        throw std::logic_error("the preferences are used before CPlayerPrefs::Open");
    }
    return *store;
}

// A missing key and a value of another type both end in the default: after SetInt of 5, GetLong
// with default 7 returns 7.
template <class T>
T Get(std::string_view key, T defaultValue)
{
    const auto* value = Open().Find(key);
    if (const T* held = value ? std::get_if<T>(value) : nullptr)
    {
        return *held;
    }
    return defaultValue;
}

} // namespace PrefsDetail

void CPlayerPrefs::Open(const std::filesystem::path& dataFolder)
{
    // The old store is saved before the new one is created, which matters when both use the same
    // folder: the new one then starts from the saved file.
    Close();
    PrefsDetail::Store() = std::make_unique<CPreferencesFile>(dataFolder / FileName);
}

void CPlayerPrefs::Close()
{
    if (auto& store = PrefsDetail::Store())
    {
        // Save comes before reset, as the store's unsaved changes go with it. A second Close finds
        // no store and does nothing.
        store->Save();
        store.reset();
    }
}

bool CPlayerPrefs::IsOpen()
{
    return PrefsDetail::Store() != nullptr;
}

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue)
{
    return PrefsDetail::Get<std::int32_t>(key, defaultValue);
}

std::int64_t CPlayerPrefs::GetLong(std::string_view key, std::int64_t defaultValue)
{
    return PrefsDetail::Get<std::int64_t>(key, defaultValue);
}

std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    return PrefsDetail::Get<std::string>(key, std::string(defaultValue));
}

void CPlayerPrefs::SetInt(std::string_view key, int value)
{
    PrefsDetail::Open().Set(key, std::int32_t{value});
}

void CPlayerPrefs::SetLong(std::string_view key, std::int64_t value)
{
    PrefsDetail::Open().Set(key, value);
}

void CPlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    PrefsDetail::Open().Set(key, std::string(value));
}

bool CPlayerPrefs::HasKey(std::string_view key)
{
    return PrefsDetail::Open().Contains(key);
}

void CPlayerPrefs::DeleteKey(std::string_view key)
{
    PrefsDetail::Open().Erase(key);
}

void CPlayerPrefs::DeleteAll()
{
    PrefsDetail::Open().Clear();
    Platform::LogInfo("Clear prefs success");
}

void CPlayerPrefs::Save()
{
    PrefsDetail::Open().Save();
}

Platform::EWriteFailure CPlayerPrefs::SaveFailure()
{
    const auto& store = PrefsDetail::Store();
    return store ? store->Failure() : Platform::EWriteFailure::None;
}

} // namespace OrvaneEngine
