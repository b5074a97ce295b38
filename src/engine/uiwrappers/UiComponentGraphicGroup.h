#pragma once

#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/IUiComponentGraphics.h"

#include <vector>

namespace OrvaneEngine
{

/// Tints every wrapped graphic below it as one, each relative to its own colour, and switches their rays together
/// without making targets of graphics that were none.
class CUiComponentGraphicGroup final : public Platform::CComponent,
                                       public IUiComponentGraphics,
                                       public OrvaneFramework::IConstructable,
                                       public OrvaneFramework::IInitializable
{
public:
    struct SGroupedGraphic
    {
        IUiComponentGraphics* Graphic = nullptr;
        bool DefaultRaycastTarget = false;
    };

    void Construct() override;
    void Initialize() override;

    Platform::SColor Color() const override { return _color; }
    Platform::SColor DefaultColor() const override { return Platform::SColor::White(); }
    bool RaycastTarget() const override { return _raycastTarget; }
    void SetRaycastTarget(bool value) override;
    void SetColor(const Platform::SColor& color, bool setAlpha) override;
    void CrossFadeRendererColor(const Platform::SColor& color, float duration, bool setAlpha) override;

    /// Looks for the graphics below again, inactive ones included.
    void RefreshChildGraphics();
    /// Hides the group, remembering its colour.
    void Disable();
    /// Shows the group in the colour it had when it was disabled.
    void Enable();

    const std::vector<SGroupedGraphic>& ChildGraphics() const { return _childGraphics; }

private:
    bool _raycastTarget = false;
    bool _constructed = false;
    Platform::SColor _color = Platform::SColor::White();
    Platform::SColor _lastColor = Platform::SColor::Clear();
    std::vector<SGroupedGraphic> _childGraphics;
};

/// Tints the wrapped graphics on the active objects below it, each relative to its own colour.
class CUiComponentMultiTint final : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;
    void SetTint(const Platform::SColor& tint);

private:
    std::vector<IUiComponentGraphics*> _childGraphics;
};

} // namespace OrvaneEngine
