#pragma once

#include "platform/core/tasks/Cancellation.h"
#include "platform/core/tasks/Task.h"

#include <functional>

namespace Morvik::Waits
{

// The scheduler's waits that also end, with a cancellation, when a token is cancelled.

Platform::CTask<> NextFrame(Platform::CCancellationToken token);
/// Checks once at once, then once a frame.
Platform::CTask<> Until(std::function<bool()> condition, Platform::CCancellationToken token);

} // namespace Morvik::Waits
