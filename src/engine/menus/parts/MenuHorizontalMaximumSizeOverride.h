#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"
#include "engine/menus/parts/IMenuHorizontalMaximumSizeProvider.h"

namespace OrvaneEngine
{

/// An authored maximum width for the panels that name it instead of the game's default.
class CMenuHorizontalMaximumSizeOverride final : public Platform::CComponent, public IMenuHorizontalMaximumSizeProvider
{
public:
    float MaximumSize() const override { return _maximumSize; }
    float BorderOffset() const override { return _borderOffset; }

private:
    float _maximumSize = 0;
    float _borderOffset = 0;

    AUTHORED_FIELDS(CMenuHorizontalMaximumSizeOverride, _maximumSize, _borderOffset)
};

} // namespace OrvaneEngine
