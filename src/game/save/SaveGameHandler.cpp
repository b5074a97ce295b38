/*
 * Writes, loads and deletes the player's enciphered save file. A save starts in TrySave, which
 * asks the event bus for a snapshot and queues it; the writer then runs Encode and WriteChecked,
 * which proves the temporary file readable before it replaces the save. Loading goes through
 * TryLoadSaveData and Decode, then the version conversion, and ends in a result object instead of
 * an exception. Background writes, WriteNow and the read-back share one temporary path, so only
 * one write may run at a time.
 */
#include "game/save/SaveGameHandler.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Files.h"
#include "platform/json/Json.h"
#include "engine/events/EventBus.h"
#include "data/net/TcpCrypter.h"
#include "game/messages/account/UserRequests.h"
#include "game/save/SaveLoadResult.h"

#include <stdexcept>
#include <system_error>
#include <utility>

namespace Morvik
{

namespace SaveGameHandlerDetail
{

// Rethrows the exception to learn its type, so the pointer must not be null. The text is returned
// as a string of its own because what() belongs to the exception.
std::string DescribeException(const std::exception_ptr& exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::exception& error)
    {
        return error.what();
    }
    catch (...)
    {
        return "unknown error";
    }
}

// Turns a failed read into an exception, so that the caller can tell it from a file that does not
// exist.
std::vector<std::uint8_t> ReadAllBytes(const std::filesystem::path& path)
{
    auto bytes = Platform::ReadFileBytes(path);
    if (!bytes)
    {
        throw std::runtime_error("cannot read " + path.string());
    }
    return std::move(*bytes);
}

} // namespace SaveGameHandlerDetail

using namespace SaveGameHandlerDetail;

// The paths are built from one another and the writer takes the save path, so the members must
// stay declared in this order. The writer's callback holds this, which ties it to this object's
// address.
CSaveGameHandler::CSaveGameHandler(CSaveVersionHandler& versionHandler, const ServerData::ITcpCrypter& encrypter,
                                   OrvaneEngine::IEventBus& eventBus, const CSaveFolder& folder)
    : _saveVersionHandler(versionHandler),
      _encrypter(encrypter),
      _eventBus(eventBus),
      _dataFolder(folder.Path),
      _saveFilePath(GetSavePath(_dataFolder)),
      _tempFilePath(_dataFolder / TempFileName),
      _writer(_saveFilePath, "Saving the game failed; the last save is kept", "The game saves again",
              [this](std::string_view bytes) { WriteChecked(bytes); })
{
}

CSaveGameHandler::~CSaveGameHandler()
{
    // A queued job uses this object's cipher and paths, so it has to end while they still exist.
    WaitForWrite();
}

std::filesystem::path CSaveGameHandler::GetSavePath(const std::filesystem::path& dataFolder)
{
    return dataFolder / SaveFileName;
}

std::filesystem::path CSaveGameHandler::UnreadableFilePath() const
{
    return _dataFolder / UnreadableFileName;
}

void CSaveGameHandler::TrySave()
{
    // The snapshot is taken here, on the main thread that owns the player; only the copy goes to the writer, which
    // enciphers it on its own thread.
    std::optional<CSavedGameData> data;
    // A failed snapshot is logged and not passed on: data stays empty, no write is queued and the
    // file on disk is untouched.
    try
    {
        auto response = _eventBus.ProcessTask<CGetSavedGameDataRequest, CGetSavedGameDataResponse>(CGetSavedGameDataRequest());
        if (response && response->Data)
        {
            data = std::move(*response->Data);
        }
    }
    catch (...)
    {
        Platform::LogCurrentException("Saving the game failed while taking the snapshot");
    }
    if (!data)
    {
        return;
    }
    // The closure owns the snapshot, so the player may change while the job waits or runs.
    _writer.Write(
        [this, data = std::move(*data)]
        {
            const std::vector<std::uint8_t> bytes = Encode(data);
            return std::string(bytes.begin(), bytes.end());
        });
}

std::vector<std::uint8_t> CSaveGameHandler::Encode(const CSavedGameData& data) const
{
    const std::string text = data.ToJson().Dump();
    // The span only points into text, which therefore has to be a named local that lives through
    // the call.
    return _encrypter.Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

CSavedGameData CSaveGameHandler::Decode(std::span<const std::uint8_t> bytes) const
{
    // Reverses Encode. Stripping the zeros cannot cut the content, because JSON text never ends in
    // a zero byte: "{}" followed by zeros comes back as the two characters "{}".
    std::vector<std::uint8_t> plain = _encrypter.Decrypt(bytes);
    // The cipher pads with zero bytes, which are no part of the text.
    while (!plain.empty() && plain.back() == 0)
    {
        plain.pop_back();
    }
    const std::string_view text(reinterpret_cast<const char*>(plain.data()), plain.size());
    return CSavedGameData::FromJson(Platform::CJson::Parse(text));
}

// Bypasses the background writer but uses the same temporary file, so call it only when no
// background write is running.
void CSaveGameHandler::WriteNow(const CSavedGameData& data) const
{
    const std::vector<std::uint8_t> bytes = Encode(data);
    WriteChecked(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void CSaveGameHandler::WriteChecked(std::string_view bytes) const
{
    try
    {
        // Flushed to disk before anything is renamed over the save.
        Platform::CDataFolder::WriteFileAtomically(_tempFilePath, bytes);
        // Empty unless the temporary file exists and decodes. The inner catch logs the exact
        // cause, and the check below then turns either case into one failure. This proves that the
        // file can be read, not that it equals the snapshot.
        std::optional<CSavedGameData> check;
        try
        {
            check = TryLoadSaveData(_tempFilePath, Platform::CCancellationToken::None());
        }
        catch (...)
        {
            Platform::LogCurrentException("The new save does not read back");
        }
        if (!check)
        {
            throw std::runtime_error("Failed to load saved data!");
        }
        Platform::CDataFolder::Replace(_tempFilePath, _saveFilePath);
    }
    catch (...)
    {
        // The error code overload keeps a failed removal from replacing the exception that is
        // rethrown below.
        std::error_code ignored;
        std::filesystem::remove(_tempFilePath, ignored);
        throw;
    }
}

std::optional<CSavedGameData> CSaveGameHandler::TryLoadSaveData(const std::filesystem::path& path, Platform::CCancellationToken token) const
{
    // A missing file is the normal state of a new player and gives an empty result, while the
    // failures further down throw.
    if (!std::filesystem::exists(path))
    {
        Platform::LogWarning("No save file: {}", path.string());
        return std::nullopt;
    }
    token.ThrowIfCancellationRequested();
    const std::vector<std::uint8_t> bytes = ReadAllBytes(path);
    token.ThrowIfCancellationRequested();
    return Decode(bytes);
}

Platform::CTask<CSaveLoadResult> CSaveGameHandler::GetSavedDataOrDefault(Platform::CCancellationToken token)
{
    try
    {
        std::optional<CSavedGameData> data = TryLoadSaveData(_saveFilePath, token);
        if (!data)
        {
            co_return CSaveLoadResult::Empty();
        }
        // The conversion may remove the player from the data; the load still counts as a success
        // then.
        _saveVersionHandler.TryConvertSave(*data);
        co_return CSaveLoadResult::WithData(std::move(*data));
    }
    catch (...)
    {
        const std::exception_ptr exception = std::current_exception();
        // Cancellation also arrives here as an exception, but says nothing against the file, so
        // the file must then stay where it is.
        const bool cancelled = token.IsCancellationRequested();
        Platform::LogError("Loading the save file {} failed: {}", _saveFilePath.string(), DescribeException(exception));
        if (!cancelled)
        {
            // The new player's first write would replace the only copy of a file that may yet be recovered.
            // A copy kept from an earlier start is not replaced either: the next free numbered name is taken.
            std::filesystem::path kept = UnreadableFilePath();
            // With save.unreadable.json and save.unreadable.1.json present, the loop tries the
            // first, then number 1, and stops at save.unreadable.2.json, which is free.
            for (int number = 1; std::filesystem::exists(kept); ++number)
            {
                kept = _dataFolder / ("save.unreadable." + std::to_string(number) + ".json");
            }
            std::error_code error;
            std::filesystem::rename(_saveFilePath, kept, error);
            if (error)
            {
                Platform::LogError("The unreadable save could not be kept aside as {}: {}", kept.string(), error.message());
            }
            else
            {
                Platform::LogWarning("The unreadable save is kept as {}", kept.string());
            }
        }
        co_return CSaveLoadResult::WithException(exception);
    }
}

void CSaveGameHandler::TryDeleteSave()
{
    std::error_code error;
    // Removing a file that does not exist sets no error, so deleting twice is silent.
    if (std::filesystem::remove(_saveFilePath, error); error)
    {
        Platform::LogError("Deleting the save file failed: {}", error.message());
    }
}

Platform::CTask<> CSaveGameHandler::DeleteSave()
{
    // Yields a frame at a time instead of blocking. A write still running would rename its
    // temporary file into place after the deletion and bring the save back. Nothing suspends
    // between the last check and the deletion.
    while (SaveInProgress())
    {
        co_await Platform::NextFrame();
    }
    WaitForWrite();
    TryDeleteSave();
}

} // namespace Morvik
