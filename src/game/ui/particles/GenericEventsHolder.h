#pragma once

#include "platform/scene/Component.h"

namespace Morvik
{

/// The scene object that owns the screens' shared named events, so they end with the screen.
class CGenericEventsHolder final : public Platform::CComponent
{
};

} // namespace Morvik
