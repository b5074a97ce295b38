#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/device/WriteFailures.h"
#include "game/save/SaveVersionHandler.h"
#include "game/save/SavedGameData.h"

#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
class ITcpCrypter;
}

namespace Morvik
{

/// The folder of the save file: the application's own writable data folder.
struct CSaveFolder
{
    std::filesystem::path Path;
};

/// The outcome of loading the save file: no file, its data, or what made it unreadable.
struct CSaveLoadResult
{
    std::exception_ptr Exception;
    std::optional<CSavedGameData> SavedGameData;

    bool IsSuccess() const { return SavedGameData.has_value(); }

    static CSaveLoadResult Empty() { return {}; }
    static CSaveLoadResult WithData(CSavedGameData data) { return {nullptr, std::move(data)}; }
    static CSaveLoadResult WithException(std::exception_ptr exception) { return {std::move(exception), std::nullopt}; }
};

/// The player's save file: one enciphered JSON text in the data folder. Writes go to a temporary file first, which is
/// read back and only then renamed over the save, so a failure or a stop at any moment leaves the last good save.
class CSaveGameHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr std::string_view SaveFileName = "save.json";
    static constexpr std::string_view TempFileName = "temp.json";
    /// Where an unreadable save is kept aside before a new player's first write could replace it.
    static constexpr std::string_view UnreadableFileName = "save.unreadable.json";

    CSaveGameHandler(CSaveVersionHandler& versionHandler, const ServerData::ITcpCrypter& encrypter, OrvaneEngine::IEventBus& eventBus,
                     const CSaveFolder& folder);
    /// Waits for a running write, so the process never ends in the middle of one.
    ~CSaveGameHandler();

    static std::filesystem::path GetSavePath(const std::filesystem::path& dataFolder);
    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }
    std::filesystem::path UnreadableFilePath() const;

    bool SaveInProgress() const { return _saveInProgress.load(); }

    /// Takes the player's snapshot now, on the calling (main) thread, and writes it on a thread of its own; does
    /// nothing while a write runs.
    void TrySave();
    /// Blocks until the running write, if any, has ended.
    void WaitForWrite();

    /// Loads, converts and reports; never throws. A file that exists but cannot be read is moved aside, so that the
    /// new player's first write does not replace the only copy; a cancelled load leaves it in place.
    Platform::CTask<CSaveLoadResult> GetSavedDataOrDefault(Platform::CCancellationToken token);
    /// None when the file does not exist; throws when it exists and cannot be read, deciphered or parsed.
    std::optional<CSavedGameData> TryLoadSaveData(const std::filesystem::path& path, Platform::CCancellationToken token) const;

    void TryDeleteSave();
    /// Deletes the save once no write runs.
    Platform::CTask<> DeleteSave();

    /// The body of a write, on the calling thread: encipher, write the temporary file, read it back, rename it over
    /// the save. Returns whether the save was replaced; failures are logged.
    bool WriteNow(const CSavedGameData& data) const;

    /// Why the latest write failed; None after a good one. Any thread.
    Platform::EWriteFailure WriteFailure() const { return _failures.Current(); }

    std::vector<std::uint8_t> Encode(const CSavedGameData& data) const;
    CSavedGameData Decode(std::span<const std::uint8_t> bytes) const;

private:
    CSaveVersionHandler& _saveVersionHandler;
    const ServerData::ITcpCrypter& _encrypter;
    OrvaneEngine::IEventBus& _eventBus;
    std::filesystem::path _dataFolder;
    std::filesystem::path _saveFilePath;
    std::filesystem::path _tempFilePath;
    std::atomic<bool> _saveInProgress = false;
    std::future<void> _write;
    mutable Platform::CWriteFailures _failures{"Saving the game failed; the last save is kept", "The game saves again"};
};

} // namespace Morvik
