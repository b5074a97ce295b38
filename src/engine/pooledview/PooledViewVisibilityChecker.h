#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/pooledview/IPooledViewVisibilityChecker.h"
#include "engine/pooledview/layouts/IPooledViewPositionProvider.h"

namespace OrvaneEngine
{

/// Tests entries of a pooled list against its own rectangle, the viewport: an entry is visible as soon as any
/// part of its cell overlaps it.
class CPooledViewVisibilityChecker final : public Platform::CComponent,
                                           public IPooledViewVisibilityChecker,
                                           public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    Platform::vec2 MinBounds() const;
    Platform::vec2 MaxBounds() const;
    bool ShouldBeVisible(int index, const TPooledViewItems& items, Platform::vec3 offset) override;
    bool ShouldBeFullyVisible(int index, const TPooledViewItems& items, Platform::vec3 offset) override;

private:
    Platform::CRef<IPooledViewPositionProvider> _positionProvider;
    Platform::CRef<Platform::CRectTransform> _rectTransform;
};

/// Gives every entry a view.
class CPooledViewVisibilityCheckerPlaceholder final : public Platform::CComponent, public IPooledViewVisibilityChecker
{
public:
    bool ShouldBeVisible(int, const TPooledViewItems&, Platform::vec3) override { return true; }
    bool ShouldBeFullyVisible(int, const TPooledViewItems&, Platform::vec3) override { return true; }
};

} // namespace OrvaneEngine
