#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"
#include "platform/device/BackgroundFileWriter.h"
#include "game/save/SaveFolder.h"
#include "game/save/SaveVersionHandler.h"

#include <filesystem>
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

struct CSavedGameData;
struct CSaveLoadResult;

/// The player's save file: one enciphered JSON text in the data folder. Writes go to a temporary file first, which is
/// read back and only then renamed over the save, so a failure or a stop at any moment leaves the last good save.
/// They run off the main thread, one at a time: a save asked for during a write is written right after it.
class CSaveGameHandler final : public Platform::CLifetimeOwner
{
public:
    static constexpr std::string_view SaveFileName = "save.json";
    static constexpr std::string_view TempFileName = "temp.json";
    /// Where an unreadable save is kept aside before a new player's first write could replace it.
    static constexpr std::string_view UnreadableFileName = "save.unreadable.json";

    CSaveGameHandler(CSaveVersionHandler& versionHandler, const ServerData::ITcpCrypter& encrypter, OrvaneEngine::IEventBus& eventBus,
                     const CSaveFolder& folder);
    /// Waits for the writes asked for, so the process never ends in the middle of one or before the last.
    ~CSaveGameHandler();

    static std::filesystem::path GetSavePath(const std::filesystem::path& dataFolder);
    const std::filesystem::path& SaveFilePath() const { return _saveFilePath; }
    std::filesystem::path UnreadableFilePath() const;

    /// Whether a write runs, or waits for the one running.
    bool SaveInProgress() const { return _writer.IsWriting(); }

    /// Takes the player's snapshot now, on the calling (main) thread, and writes it on a thread of its own. While a
    /// write runs the snapshot waits for it, in place of any older one still waiting.
    void TrySave();
    /// Blocks until every write asked for has ended.
    void WaitForWrite() { _writer.Wait(); }

    /// Loads, converts and reports; never throws. A file that exists but cannot be read is moved aside, so that the
    /// new player's first write does not replace the only copy; a cancelled load leaves it in place.
    Platform::CTask<CSaveLoadResult> GetSavedDataOrDefault(Platform::CCancellationToken token);
    /// None when the file does not exist; throws when it exists and cannot be read, deciphered or parsed.
    std::optional<CSavedGameData> TryLoadSaveData(const std::filesystem::path& path, Platform::CCancellationToken token) const;

    void TryDeleteSave();
    /// Deletes the save once no write runs.
    Platform::CTask<> DeleteSave();

    /// A write on the calling thread: encipher, then WriteChecked. Throws what made it fail.
    void WriteNow(const CSavedGameData& data) const;

    /// Why the latest write failed; None after a good one. Any thread.
    Platform::EWriteFailure WriteFailure() const { return _writer.Failure(); }

    std::vector<std::uint8_t> Encode(const CSavedGameData& data) const;
    CSavedGameData Decode(std::span<const std::uint8_t> bytes) const;

private:
    /// The body of a write, given the enciphered bytes: write the temporary file, read it back, rename it over the
    /// save. Throws what made it fail, and leaves no temporary file then.
    void WriteChecked(std::string_view bytes) const;

    CSaveVersionHandler& _saveVersionHandler;
    const ServerData::ITcpCrypter& _encrypter;
    OrvaneEngine::IEventBus& _eventBus;
    std::filesystem::path _dataFolder;
    std::filesystem::path _saveFilePath;
    std::filesystem::path _tempFilePath;
    /// Last, so that it goes first and no write outlives the paths it uses.
    Platform::CBackgroundFileWriter _writer;
};

} // namespace Morvik
