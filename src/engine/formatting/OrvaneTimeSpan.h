#pragma once

#include "engine/formatting/OrvaneTimeSpanProvider.h"

#include <cstdint>
#include <string>

namespace OrvaneEngine
{

/// Writes a whole number of seconds as days, hours, minutes and seconds in a provider's format. Main thread only:
/// every call shares one text buffer.
struct SOrvaneTimeSpan
{
    static std::string GetTime(std::int64_t seconds, const IOrvaneTimeSpanProvider& formatProvider);
    /// Writes one part into the shared buffer; a step of GetTime.
    static void ProcessTime(int value, EOrvaneTimeSpanNumberType type, const IOrvaneTimeSpanProvider& formatProvider, bool isLastZeroPart);

private:
    static inline std::string Sb;
    static inline int _appendedParts = 0;
};

} // namespace OrvaneEngine
