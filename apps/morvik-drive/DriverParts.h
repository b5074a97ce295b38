#pragma once

// What the driver's sources share.

#include "platform/json/Json.h"

#include <string>

namespace Platform
{
class CObject;
}

namespace MorvikDrive
{

/// The answer of a command that failed: {"ok": false, "error": error}.
Platform::CJson Fail(const std::string& error);
/// An object's names from its scene's root down, joined by slashes.
std::string ObjectPath(const Platform::CObject& object);

} // namespace MorvikDrive
