#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Morvik
{

/// Marks the mission scene's root and whether this mission moves the map so the player stands over the origin.
class CMissionRootRecenter final : public Platform::CComponent
{
public:
    bool UseRecenter() const { return _useRecenter; }

private:
    bool _useRecenter = false;

    AUTHORED_FIELDS(CMissionRootRecenter, _useRecenter)
};

} // namespace Morvik
