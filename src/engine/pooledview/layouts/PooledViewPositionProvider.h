#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/pooledview/layouts/IPooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// What every pooled-list layout shares: the padding and the content's rectangle (its own object's when none is
/// authored). World corners are the local ones through the layout's own transform.
class CPooledViewPositionProvider : public Platform::CComponent, public IPooledViewPositionProvider
{
public:
    const Platform::SPadding& Padding() const override { return _padding; }
    Platform::vec3 GetMinVertexWorldPosition(int index, const TPooledViewItems& items) override
    {
        return ToWorld(GetMinVertexLocalPosition(index, items));
    }
    Platform::vec3 GetMaxVertexWorldPosition(int index, const TPooledViewItems& items) override
    {
        return ToWorld(GetMaxVertexLocalPosition(index, items));
    }

protected:
    /// The content's rectangle in its own space.
    Platform::SRect ContentRect();
    Platform::vec3 ToWorld(Platform::vec3 local) const;

    Platform::SPadding _padding;
    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;

    AUTHORED_FIELDS(CPooledViewPositionProvider, _padding, _rectTransform)
};

} // namespace OrvaneEngine
