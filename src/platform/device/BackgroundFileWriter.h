#pragma once

#include "platform/device/WriteFailures.h"

#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Platform
{

/// Keeps one file of the data folder written off the main thread, for a file the game rewrites during play: a write
/// flushes the disk, which under load takes long enough to make a frame late. Write hands over the newest content
/// and returns at once; while a write is under way only the latest content waiting is kept, so a burst of changes
/// reaches the disk as one or two writes and the last of them is never dropped. The content's bytes are made on the
/// writer's thread too, from whatever snapshot the caller put in it.
///
/// Failures are kept as CWriteFailures keeps them: logged once a reason, and asked for through Failure from any
/// thread. In a scripted run every write holds a lock-step ticket until it has ended, so it lands on the same frame
/// whatever the disk's timing. The destructor waits for what was handed over.
class CBackgroundFileWriter final
{
public:
    /// Makes the bytes of one write; runs on the writer's thread and may throw, which fails that write.
    using CContent = std::function<std::string()>;
    /// Puts the bytes on disk; runs on the writer's thread and throws what made the write fail.
    using CPut = std::function<void(std::string_view bytes)>;

    /// Each write replaces `file` whole with CDataFolder::WriteFileAtomically. `failed` starts the log line of a
    /// failing write ("The achievements cannot be saved"), `recovered` is the line of a good write after failed ones.
    CBackgroundFileWriter(std::filesystem::path file, std::string failed, std::string recovered);
    /// Each write goes through `put`, for a file that must be checked before it replaces the last good one.
    CBackgroundFileWriter(std::filesystem::path file, std::string failed, std::string recovered, CPut put);
    ~CBackgroundFileWriter() { Wait(); }
    CBackgroundFileWriter(const CBackgroundFileWriter&) = delete;
    CBackgroundFileWriter& operator=(const CBackgroundFileWriter&) = delete;

    /// Hands over the newest content, replacing any that still waits for the running write to end.
    void Write(CContent content);
    /// Whether a write runs or waits; any thread.
    bool IsWriting() const;
    /// Blocks until everything handed over is on disk (or failed). From the thread that writes.
    void Wait();

    /// Why the latest write failed; None after a good one, or before any. Any thread.
    EWriteFailure Failure() const { return _failures.Current(); }
    const std::filesystem::path& File() const { return _file; }

private:
    void WriteWaiting();

    const std::filesystem::path _file;
    const CPut _put;
    CWriteFailures _failures;
    mutable std::mutex _lock;
    std::optional<CContent> _waiting;
    bool _writing = false;
    std::future<void> _writer;
};

} // namespace Platform
