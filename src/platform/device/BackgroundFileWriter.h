#pragma once

#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace Platform
{

/// Keeps one file of the data folder written off the main thread, for a file the game rewrites often: each write
/// replaces the file atomically (CDataFolder::WriteFileAtomically), a disk's flush included, which under load takes
/// long enough to make a frame late. Write hands over the newest content and returns at once; while a write is
/// under way only the latest content waiting is kept, so a burst of changes reaches the disk as one or two writes.
/// A failed write is logged as a warning with the file's name. The destructor waits for what was handed over.
class CBackgroundFileWriter final
{
public:
    explicit CBackgroundFileWriter(std::filesystem::path file) : _file(std::move(file)) {}
    ~CBackgroundFileWriter() { Wait(); }
    CBackgroundFileWriter(const CBackgroundFileWriter&) = delete;
    CBackgroundFileWriter& operator=(const CBackgroundFileWriter&) = delete;

    void Write(std::string content);
    /// Blocks until everything handed over is on disk (or failed).
    void Wait();

    const std::filesystem::path& File() const { return _file; }

private:
    void WriteWaiting();

    const std::filesystem::path _file;
    std::mutex _lock;
    std::optional<std::string> _waiting;
    bool _writing = false;
    std::future<void> _writer;
};

} // namespace Platform
