#pragma once

#include "platform/device/DataFolder.h"

#include <exception>
#include <mutex>
#include <string>

namespace Platform
{

/// The failing writes of one file of the data folder. Each new reason is logged once as an error, not at every
/// write, and the failure stands until a write succeeds, which is logged too; whoever tells the player asks for the
/// failure that stands, so one notice serves every file. Any thread.
class CWriteFailures final
{
public:
    /// `failed` starts the error's line ("The preferences cannot be saved"), `recovered` is the line of a good write
    /// after failed ones.
    CWriteFailures(std::string failed, std::string recovered);

    /// A write failed by that exception; an error of the file system is logged and classed as the data folder
    /// describes it at start.
    void Failed(const std::exception_ptr& error);
    void Failed(const std::string& reason, EWriteFailure kind);
    void Succeeded();
    /// The latest write's failure; None when it succeeded, or none was tried.
    EWriteFailure Current() const;

private:
    const std::string _failed;
    const std::string _recovered;
    mutable std::mutex _mutex;
    std::string _lastReason;
    EWriteFailure _current = EWriteFailure::None;
};

} // namespace Platform
