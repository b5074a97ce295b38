#pragma once

#include "platform/content/Fields.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// Turns its object about its own axes at a steady speed on scaled time: menu props, pickups.
class CSimple3DObjectRotator final : public Platform::CComponent
{
protected:
    void Update() override;

private:
    /// Degrees per second about the object's own x, y and z.
    Platform::vec3 _rotationSpeed{0, 10, 0};

    AUTHORED_FIELDS(CSimple3DObjectRotator, _rotationSpeed)
};

} // namespace Morvik
