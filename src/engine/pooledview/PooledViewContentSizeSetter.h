#pragma once

#include "platform/core/lifetime/Ref.h"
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

/// What the sizers below share: the content's own rectangle, the layout that places the entries on it, and the
/// data that says how many there are.
class CPooledViewContentSizer : public Platform::CComponent, public IPooledViewContentSizeSetter, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void SetDataProvider(IPooledViewDataProvider* provider) override;

protected:
    /// The span of the entries the data holds now; unset when it holds none.
    std::optional<SPooledViewExtent> Extent() const;
    const Platform::SPadding& Padding() const { return _positionProvider->Padding(); }

    Platform::CRef<Platform::CRectTransform> _rectTransform;

private:
    IPooledViewDataProvider* _dataProvider = nullptr;
    Platform::CRef<IPooledViewPositionProvider> _positionProvider;
};

/// Sizes the scrolled content (its own rectangle) to the span of all entries plus the layout's padding.
class CPooledViewContentSizeSetter final : public CPooledViewContentSizer
{
public:
    void SetContentSize() override;
};

/// Sizes the content from its top-left corner to the last entry, never below the size it was authored with.
class CPooledViewContentSizeSetterWithoutShrinking final : public CPooledViewContentSizer
{
public:
    void Construct() override;
    void SetContentSize() override;

private:
    Platform::vec2 _initialSize{0};
};

/// Leaves the content as it is.
class CPooledViewContentSizeSetterPlaceholder final : public Platform::CComponent, public IPooledViewContentSizeSetter
{
public:
    void SetContentSize() override {}
    void SetDataProvider(IPooledViewDataProvider*) override {}
};

} // namespace OrvaneEngine
