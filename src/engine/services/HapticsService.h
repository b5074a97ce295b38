#pragma once

#include "platform/core/text/EnumNames.h"

namespace OrvaneEngine
{

enum class EHapticsType
{
    Light = 0,
    Medium = 1,
    Heavy = 2,
};
ENUM_NAMES(EHapticsType, Light, Medium, Heavy)

/// The device's haptic pulse, implemented by the platform-service layer. Light, Medium and Heavy are impacts of
/// rising strength; any other value throws std::out_of_range naming the parameter "type".
class IHapticsService
{
public:
    virtual ~IHapticsService() = default;
    virtual void Vibrate(EHapticsType type) = 0;
};

} // namespace OrvaneEngine
