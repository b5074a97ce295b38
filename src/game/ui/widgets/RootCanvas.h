#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

/// Marks the base scene's root canvas, so that code which places UI at run time can ask the container for it.
class CRootCanvas final : public Platform::CComponent
{
public:
    Platform::CRectTransform& RootTransform() const { return Platform::CRectTransform::Of(Object()); }
};

/// Marks the rectangle inside the screen's notch and rounded corners.
class CUiSafeArea final : public Platform::CComponent
{
public:
    Platform::CRectTransform& RootTransform() const { return Platform::CRectTransform::Of(Object()); }
};

/// Marks the debug overlay's canvas of bus signals; it has no behaviour of its own.
class CSignalDebugOverlay final : public Platform::CComponent
{
};

} // namespace Morvik
