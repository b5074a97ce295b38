#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace OrvaneEngine
{

/// The shared comparisons of the UI wrappers: a write is skipped when its value is this close to the last one.
struct SUiCompare
{
    static constexpr float FloatTolerance = 0.00001f;
    static constexpr float ZeroAlpha = 0.00005f;

    static bool IsFloatEqual(float a, float b) { return std::fabs(a - b) < FloatTolerance; }
    template <class TColor>
    static bool IsRGBEqual(const TColor& a, const TColor& b)
    {
        return IsFloatEqual(a.r, b.r) && IsFloatEqual(a.g, b.g) && IsFloatEqual(a.b, b.b);
    }
    /// A barely visible alpha is none at all, so fades end exactly at 0.
    static float CleanAlpha(float alpha) { return alpha <= ZeroAlpha ? 0.0f : alpha; }
};

/// A wrapper over one engine UI component of its own object: UI code writes through it, and it skips writes that
/// change nothing. It finds the component in Construct and is not usable before.
template <class T>
class CUiBaseComponent : public Platform::CComponent, public OrvaneFramework::IConstructable
{
public:
    void Construct() override
    {
        auto* component = GetComponent<T>();
        if (!component)
        {
            throw std::logic_error("UI wrapper on " + Object().Name() + " has no component to wrap");
        }
        _component = component;
    }
    /// Enables or disables the wrapped component (not its object), writing only when that changes something.
    virtual void SetActive(bool state)
    {
        if (Component().IsEnabled() != state)
        {
            Component().SetEnabled(state);
        }
    }

    Platform::CObject& SceneObject() const { return Component().Object(); }
    Platform::CRectTransform& RectTransform() const { return SceneObject().template RequireComponent<Platform::CRectTransform>(); }
    /// The wrapped component; throws before Construct or once it is gone.
    T& Component() const { return *_component; }
    bool IsConstructed() const { return static_cast<bool>(_component); }

    static bool IsRGBEqual(const auto& a, const auto& b) { return SUiCompare::IsRGBEqual(a, b); }
    static bool IsFloatEqual(float a, float b) { return SUiCompare::IsFloatEqual(a, b); }

private:
    Platform::CRef<T> _component;
};

} // namespace OrvaneEngine
