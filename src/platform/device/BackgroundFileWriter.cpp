/*
 * Writes a file's newest content on a thread started when needed. Write leaves content in one
 * waiting slot, and WriteWaiting empties that slot in a loop until nothing is left. The slot and
 * the writing flag change under the same lock, so new content is either picked up by the running
 * loop or starts another one.
 */
#include "platform/device/BackgroundFileWriter.h"

#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/device/DataFolder.h"

#include <exception>
#include <utility>

namespace Platform
{

CBackgroundFileWriter::CBackgroundFileWriter(std::filesystem::path file, std::string failed, std::string recovered)
    : CBackgroundFileWriter(file, std::move(failed), std::move(recovered),
                            [file](std::string_view bytes) { CDataFolder::WriteFileAtomically(file, bytes); })
{
}

CBackgroundFileWriter::CBackgroundFileWriter(std::filesystem::path file, std::string failed, std::string recovered, CPut put)
    : _file(std::move(file)), _put(std::move(put)), _failures(std::move(failed), std::move(recovered))
{
}

void CBackgroundFileWriter::Write(CContent content)
{
    std::lock_guard lock(_lock);
    _waiting = std::move(content);
    if (_writing)
    {
        return;
    }
    _writing = true;
    // The writer before has handed its last content over and is leaving, so this does not wait on the disk.
    if (_writer.valid())
    {
        _writer.wait();
    }
    // The ticket is taken on the caller's thread, before the new thread can run, and released once
    // the slot was found empty.
    _writer = std::async(std::launch::async,
                         [this, ticket = CWorkerLockstep::CTicket()]() mutable
                         {
                             WriteWaiting();
                             ticket.Release();
                         });
}

bool CBackgroundFileWriter::IsWriting() const
{
    std::lock_guard lock(_lock);
    return _writing;
}

void CBackgroundFileWriter::WriteWaiting()
{
    for (;;)
    {
        CContent content;
        {
            std::lock_guard lock(_lock);
            if (!_waiting)
            {
                _writing = false;
                return;
            }
            // Moving from the optional alone would leave it engaged with a moved-from function,
            // and the loop would not see it as empty.
            content = std::move(*std::exchange(_waiting, std::nullopt));
        }
        try
        {
            _put(content());
            _failures.Succeeded();
        }
        catch (...)
        {
            _failures.Failed(std::current_exception());
        }
    }
}

void CBackgroundFileWriter::Wait()
{
    std::future<void> writer;
    {
        std::lock_guard lock(_lock);
        // Taken out under the lock but awaited outside it, since the writer needs the lock to
        // finish.
        writer = std::move(_writer);
    }
    if (writer.valid())
    {
        writer.wait();
    }
}

} // namespace Platform
