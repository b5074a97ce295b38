/*
 * Remembers the last reason a write failed for, so that a repeated one is not logged again, and
 * the kind of failure that stands now. Both change under one mutex.
 */
#include "platform/device/WriteFailures.h"

#include "platform/core/Log.h"

#include <filesystem>

namespace Platform
{

CWriteFailures::CWriteFailures(std::string failed, std::string recovered) : _failed(std::move(failed)), _recovered(std::move(recovered)) {}

void CWriteFailures::Failed(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::filesystem::filesystem_error& failure)
    {
        // Caught before std::exception, its base, which would lose the error code. The lock is
        // taken in the overload called here, as the mutex cannot be locked twice.
        Failed(CDataFolder::DescribeError(failure), CDataFolder::FailureOf(failure.code()));
    }
    catch (const std::exception& failure)
    {
        Failed(failure.what(), EWriteFailure::Other);
    }
    catch (...)
    {
        Failed("unknown error", EWriteFailure::Other);
    }
}

void CWriteFailures::Failed(const std::string& reason, EWriteFailure kind)
{
    // A full or read-only disk fails every write alike: one line says so, not one a write.
    std::lock_guard lock(_mutex);
    _current = kind;
    if (reason == _lastReason)
    {
        return;
    }
    _lastReason = reason;
    LogError("{}: {}", _failed, reason);
}

void CWriteFailures::Succeeded()
{
    std::lock_guard lock(_mutex);
    _current = EWriteFailure::None;
    // A kept reason means an error was logged; clearing it lets the same reason be logged afresh.
    if (!_lastReason.empty())
    {
        _lastReason.clear();
        LogInfo("{}", _recovered);
    }
}

EWriteFailure CWriteFailures::Current() const
{
    std::lock_guard lock(_mutex);
    return _current;
}

} // namespace Platform
