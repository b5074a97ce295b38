#pragma once

namespace Platform
{

/// The double that the float's shortest decimal reads as: 4.99f widens to 4.99, not 4.98999977, as a float read from
/// text is passed on where doubles are sent (prices to analytics, numbers on the wire). Infinity and NaN stay so.
double WidenAsWritten(float value);

} // namespace Platform
