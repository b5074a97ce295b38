#pragma once

#include "platform/core/lifetime/Ref.h"

#include <vector>

namespace Platform
{
class CCanvas;
class CComponent;
class CObject;
} // namespace Platform

namespace OrvaneEngine
{
class IMenu;
}

namespace Morvik
{

/// Tells whether a UI object is really on screen: active, inside no menu that is not fully open, and under no
/// switched-off canvas. The parents are looked up once; an object moved elsewhere needs RefreshParentReferences.
class CUiVisibilityProbe final
{
public:
    explicit CUiVisibilityProbe(Platform::CObject& gameObject);

    void RefreshParentReferences();
    bool IsVisible() const;
    /// No menu above it, or one that is fully open.
    bool IsParentMenuOpened() const;
    /// The alpha the canvas groups on and above an object draw it at.
    static float DrawnAlpha(const Platform::CObject& object);

private:
    Platform::CRef<Platform::CObject> _gameObject;
    std::vector<Platform::CRef<Platform::CCanvas>> _parentCanvases;
    Platform::CRef<Platform::CComponent> _parentMenuComponent;
    Platform::CRef<OrvaneEngine::IMenu> _parentMenu;
};

} // namespace Morvik
