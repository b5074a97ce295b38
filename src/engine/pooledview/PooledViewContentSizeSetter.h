#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/IPooledViewContentSizeSetter.h"
#include "engine/pooledview/IPooledViewDataProvider.h"
#include "engine/pooledview/layouts/IPooledViewPositionProvider.h"

#include <optional>

namespace OrvaneEngine
{

/// The corners that bound every entry of a list, in the content's space.
struct SPooledViewExtent
{
    Platform::vec2 Low{0};
    Platform::vec2 High{0};
    /// Empty data leaves it unset.
    static std::optional<SPooledViewExtent> Of(IPooledViewPositionProvider& positions, const TPooledViewItems& items);
};

/// Sizes the scrolled content (its own rectangle) to the span of all entries plus the layout's padding.
class CPooledViewContentSizeSetter final : public Platform::CComponent,
                                           public IPooledViewContentSizeSetter,
                                           public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void SetDataProvider(IPooledViewDataProvider* provider) override;
    void SetContentSize() override;

private:
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    IPooledViewDataProvider* _dataProvider = nullptr;
    IPooledViewPositionProvider* _positionProvider = nullptr;
};

/// Sizes the content from its top-left corner to the last entry, never below the size it was authored with.
class CPooledViewContentSizeSetterWithoutShrinking final : public Platform::CComponent,
                                                           public IPooledViewContentSizeSetter,
                                                           public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void SetDataProvider(IPooledViewDataProvider* provider) override;
    void SetContentSize() override;

private:
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::vec2 _initialSize{0};
    IPooledViewDataProvider* _dataProvider = nullptr;
    IPooledViewPositionProvider* _positionProvider = nullptr;
};

/// Leaves the content as it is.
class CPooledViewContentSizeSetterPlaceholder final : public Platform::CComponent, public IPooledViewContentSizeSetter
{
public:
    void SetContentSize() override {}
    void SetDataProvider(IPooledViewDataProvider*) override {}
};

} // namespace OrvaneEngine
