/*
 * Resizes a pooled list's content rectangle from the corner positions that the layout gives for
 * its entries. SPooledViewExtent::Of folds those corners into one bounding box, the shared base
 * class finds the layout and the rectangle, and the two sizers turn the box into a width and a
 * height. Construct and SetDataProvider must both come before SetContentSize, because Extent
 * dereferences the layout and the data provider.
 */
#include "engine/pooledview/PooledViewContentSizeSetter.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace OrvaneEngine
{

using namespace Platform;

std::optional<SPooledViewExtent> SPooledViewExtent::Of(IPooledViewPositionProvider& positions, const TPooledViewItems& items)
{
    if (items.empty())
    {
        return std::nullopt;
    }
    // The bounds start inside out, so the first corner replaces both. lowest() is needed because
    // min() is the smallest positive normal float, which would stay as High when all coordinates
    // are negative.
    SPooledViewExtent extent{vec2(std::numeric_limits<float>::max()), vec2(std::numeric_limits<float>::lowest())};
    for (int index = 0; index < static_cast<int>(items.size()); ++index)
    {
        // Both vertices feed both bounds, so the result does not depend on which of them has the
        // larger y.
        for (vec3 corner : {positions.GetMinVertexLocalPosition(index, items), positions.GetMaxVertexLocalPosition(index, items)})
        {
            extent.Low = glm::min(extent.Low, vec2(corner));
            extent.High = glm::max(extent.High, vec2(corner));
        }
    }
    return extent;
}

void CPooledViewContentSizer::Construct()
{
    _positionProvider = Object().GetComponent<IPooledViewPositionProvider>();
    if (!_positionProvider)
    {
        LogError("Missing IPooledViewPositionProvider in CPooledViewContentSizeSetter hierararchy ({})", Object().Name());
    }
    _rectTransform = &CRectTransform::Of(Object());
}

void CPooledViewContentSizer::SetDataProvider(IPooledViewDataProvider* provider)
{
    _dataProvider = provider;
    if (!_dataProvider)
    {
        LogError("dataProvider is null ({})", Object().Name());
    }
}

std::optional<SPooledViewExtent> CPooledViewContentSizer::Extent() const
{
    return SPooledViewExtent::Of(*_positionProvider, _dataProvider->GetData());
}

void CPooledViewContentSizeSetter::SetContentSize()
{
    auto extent = Extent();
    // With no entries the content keeps its present size.
    if (!extent)
    {
        return;
    }
    const SPadding& padding = Padding();
    float width = std::abs(extent->High.x - extent->Low.x) + padding._left + padding._right;
    // Entries that span y from -300 to 0, with a padding of 10 above and below, give a height of
    // 320.
    float height = std::abs(extent->Low.y - extent->High.y) + padding._top + padding._bottom;
    _rectTransform->SetSizeWithCurrentAnchors(0, width);
    _rectTransform->SetSizeWithCurrentAnchors(1, height);
}

void CPooledViewContentSizeSetterWithoutShrinking::Construct()
{
    CPooledViewContentSizer::Construct();
    // Read here, before SetContentSize changes the rectangle, since this size is the lower limit
    // for later updates.
    _initialSize = _rectTransform->Size();
}

void CPooledViewContentSizeSetterWithoutShrinking::SetContentSize()
{
    auto extent = Extent();
    if (!extent)
    {
        return;
    }
    const SPadding& padding = Padding();
    SRect rect = _rectTransform->Rect();
    // Measured from the rectangle's left edge, so a gap before the first entry counts: with that
    // edge at 0, entries from 20 to 220 and no padding, the width is 220, where
    // CPooledViewContentSizeSetter gives 200.
    float width = std::abs(extent->High.x - rect.Min.x) + padding._left + padding._right;
    float height = std::abs(extent->Low.y - rect.Max().y) + padding._top + padding._bottom;
    _rectTransform->SetSizeWithCurrentAnchors(0, std::max(width, _initialSize.x));
    _rectTransform->SetSizeWithCurrentAnchors(1, std::max(height, _initialSize.y));
}

REGISTER_COMPONENT(CPooledViewContentSizeSetter);
REGISTER_COMPONENT(CPooledViewContentSizeSetterWithoutShrinking);
REGISTER_COMPONENT(CPooledViewContentSizeSetterPlaceholder);

} // namespace OrvaneEngine
