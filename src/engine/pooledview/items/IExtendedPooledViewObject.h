#pragma once

#include "platform/math/Math.h"
#include "engine/pooledview/items/IPooledViewObject.h"

namespace OrvaneEngine
{

/// An item view of a ranked list that can say where it stands, which entry it shows and whether that entry is the
/// player's own, so that a sticky copy of the player's row knows when the real one is out of sight.
class IExtendedPooledViewObject : public IPooledViewObject
{
public:
    /// The world position of the view's rectangle.
    virtual Platform::vec3 ObjectPosition() const = 0;
    /// The index of the shown entry in the list's data.
    virtual int DataIndex() const = 0;
    virtual bool IsOwnedPlayerData() const = 0;
};

} // namespace OrvaneEngine
