#pragma once

#include "platform/core/Ref.h"

#include <memory>

namespace Platform
{
class CObject;
}

namespace ServerData
{
class IValueEntity;
}

namespace Morvik
{

/// A reward and the UI element its fly-to particles start from.
// PENDING: Source names the UI object; it becomes its screen rectangle once the UI toolkit has rectangles.
struct CRewardWithVisualSource
{
    std::shared_ptr<ServerData::IValueEntity> Entity;
    /// May be empty: the particles then start from the screen's centre.
    Platform::CRef<Platform::CObject> Source;
};

} // namespace Morvik
