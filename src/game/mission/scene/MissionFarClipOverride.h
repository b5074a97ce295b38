#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// How far the gameplay camera sees in this mission.
class CMissionFarClipOverride final : public Platform::CComponent
{
public:
    float FarClipDistance() const { return _farClipDistance; }

private:
    float _farClipDistance = 500.0f;

    AUTHORED_FIELDS(CMissionFarClipOverride, _farClipDistance)
};

} // namespace Morvik
