#include "platform/device/BackgroundFileWriter.h"

#include "platform/core/Log.h"
#include "platform/core/tasks/WorkerLockstep.h"
#include "platform/device/DataFolder.h"

#include <exception>
#include <utility>

namespace Platform
{

void CBackgroundFileWriter::Write(std::string content)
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
    _writer = std::async(std::launch::async,
                         [this, ticket = CWorkerLockstep::CTicket()]() mutable
                         {
                             WriteWaiting();
                             ticket.Release();
                         });
}

void CBackgroundFileWriter::WriteWaiting()
{
    for (;;)
    {
        std::string content;
        {
            std::lock_guard lock(_lock);
            if (!_waiting)
            {
                _writing = false;
                return;
            }
            content = std::move(*std::exchange(_waiting, std::nullopt));
        }
        try
        {
            CDataFolder::WriteFileAtomically(_file, content);
        }
        catch (const std::exception& error)
        {
            LogWarning("{} could not be written: {}", _file.string(), error.what());
        }
    }
}

void CBackgroundFileWriter::Wait()
{
    std::future<void> writer;
    {
        std::lock_guard lock(_lock);
        writer = std::move(_writer);
    }
    if (writer.valid())
    {
        writer.wait();
    }
}

} // namespace Platform
