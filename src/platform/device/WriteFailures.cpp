#include "platform/device/WriteFailures.h"

#include "platform/core/Log.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Platform
{

CWriteFailures::CWriteFailures(std::string failed, std::string recovered) : _failed(std::move(failed)), _recovered(std::move(recovered)) {}

EWriteFailure CWriteFailures::KindOf(const std::exception_ptr& error)
{
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::filesystem::filesystem_error& failure)
    {
        const std::error_code code = failure.code();
        if (code == std::errc::no_space_on_device || code == std::errc::file_too_large || code.value() == EDQUOT)
        {
            return EWriteFailure::DeviceFull;
        }
        if (code == std::errc::read_only_file_system || code == std::errc::permission_denied || code == std::errc::operation_not_permitted)
        {
            return EWriteFailure::ReadOnly;
        }
    }
    catch (...)
    {
    }
    return EWriteFailure::Other;
}

void CWriteFailures::Failed(const std::exception_ptr& error)
{
    std::string reason = "unknown error";
    try
    {
        std::rethrow_exception(error);
    }
    catch (const std::exception& failure)
    {
        reason = failure.what();
    }
    catch (...)
    {
    }
    Failed(reason, KindOf(error));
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
