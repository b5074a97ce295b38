#pragma once

#include <stdexcept>

namespace Platform
{

/// A failure already told where it happened, to the log and to the player. It still fails every task that awaits the
/// one it ends, but a task left to run alone that ends in it logs nothing more: the first line says it all.
class CReportedFailure final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
