#pragma once

namespace Tessaro
{

/// Lets a development build simulate store failures.
// PENDING: the simulated failures are to come with the store purchases; it never reports one.
class CPurchaseDebugger final
{
public:
};

} // namespace Tessaro
