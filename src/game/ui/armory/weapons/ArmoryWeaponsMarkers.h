#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"

#include <optional>
#include <vector>

namespace OrvaneEngine::OrvaneFramework
{
class COrvaneInstantiator;
}

namespace Platform
{
class CLayoutGroup;
class CRectTransform;
} // namespace Platform

namespace Morvik
{

/// One dot of an armory list's marker row, lit while its card is selected. A list may give a dot colours of its own.
class CTopPanelWeaponMarker final : public Platform::CComponent
{
public:
    void Select();
    void UnSelect();
    void OverrideColor(Platform::SColor selectColor, Platform::SColor unselectColor, bool isSelected);
    /// Back to the template's colours; the dot is painted again by the next select or unselect.
    void Reset();

private:
    void Paint(Platform::SColor color) const;

    Platform::CRef<OrvaneEngine::CUiComponentImage> _image;
    Platform::SColor _selectColor{1, 1, 1, 1};
    Platform::SColor _unSelectColor{1, 1, 1, 0.35f};
    std::optional<Platform::SColor> _overrideSelectColor;
    std::optional<Platform::SColor> _overrideUnselectColor;

    AUTHORED_FIELDS(CTopPanelWeaponMarker, _image, _selectColor, _unSelectColor)
};

/// The row of dots above an armory card list, one per card. The selected card's dot is lit, and a row wider than its
/// frame slides so that dot stays in view, in proportion to the card's place in the list.
class CArmoryWeaponsMarkersManager final : public Platform::CComponent
{
public:
    void Inject(OrvaneEngine::OrvaneFramework::COrvaneInstantiator& instantiator) { _instantiator = &instantiator; }

    void RefreshMarkers(int count);
    void SetSelected(int index);
    void OverrideMarkerColor(int index, Platform::SColor selectColor, Platform::SColor unselectColor, bool isSelected);
    void ResetMarkers();

    int Count() const { return static_cast<int>(_markers.size()); }
    int SelectedIndex() const { return _selectedMarkerIndex; }
    const std::vector<Platform::CRef<CTopPanelWeaponMarker>>& Markers() const { return _markers; }
    /// How far the row must slide to show the dot: none when it fits or has a single dot.
    static float RowOffset(float rowWidth, float frameWidth, int index, int count);

private:
    Platform::CTask<> SwitchLayoutOffLater();
    Platform::CTask<> RefreshRowPosition(int index);
    void SetLayoutEnabled(bool enabled) const;

    Platform::CRef<Platform::CLayoutGroup> _layout;
    Platform::CRef<CTopPanelWeaponMarker> _markerTemplate;
    Platform::CRef<Platform::CRectTransform> _rootItems;

    std::vector<Platform::CRef<CTopPanelWeaponMarker>> _markers;
    int _selectedMarkerIndex = 0;
    Platform::CTween _slideTween;
    Platform::CServiceRef<OrvaneEngine::OrvaneFramework::COrvaneInstantiator> _instantiator;

    AUTHORED_FIELDS(CArmoryWeaponsMarkersManager, _layout, _markerTemplate, _rootItems)
};

} // namespace Morvik
