#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/safearea/SafeArea.h"

namespace OrvaneEngine
{

/// Keeps a UI element inside the device's safe area: applies it once initialized and again in the frame a
/// change is first seen, while the screen stays in the orientation family it started in.
class CUiBaseSafeArea : public Platform::CComponent, public OrvaneFramework::IConstructable, public OrvaneFramework::IInitializable
{
public:
    void Construct() override;
    void Initialize() override;

    void Refresh();
    /// Applies the device's area now, whatever changed or not.
    void ForceRefresh();
    const Platform::SRect& LastSafeArea() const { return _lastSafeArea; }

protected:
    virtual void ApplySafeArea(const Platform::SRect& area);
    virtual Platform::SRect GetSafeArea() const;
    bool IsValid() const;
    bool IsScreenOrientationValid() const;

    void Update() override;

    Platform::CRectTransform& Trans() const { return *_trans; }

    bool _top = true;
    bool _bottom = true;
    bool _left = true;
    bool _right = true;

private:
    EScreenOrientation _defaultOrientation = EScreenOrientation::Unknown;
    Platform::SRect _lastSafeArea;
    Platform::CRef<Platform::CRectTransform> _trans;
    bool _initialized = false;

    AUTHORED_FIELDS(CUiBaseSafeArea, _top, _bottom, _left, _right)
};

} // namespace OrvaneEngine
