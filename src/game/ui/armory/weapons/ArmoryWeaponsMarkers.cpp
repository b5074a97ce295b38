/*
 * Lights, recolours and slides a row of marker dots. The manager grows or shrinks the row to a
 * count, forwards selection and colour overrides to single dots by index, and ignores indexes
 * outside the row. The layout group runs only for short spells: adding, removing or selecting a
 * dot turns it on, and a delayed task turns it off again.
 */
#include "game/ui/armory/weapons/ArmoryWeaponsMarkers.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/graphics/UiImage.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "engine/lifecycle/instantiation/OrvaneInstantiator.h"

#include <algorithm>

namespace Morvik
{

using namespace Platform;

REGISTER_COMPONENT(CTopPanelWeaponMarker);
REGISTER_COMPONENT(CArmoryWeaponsMarkersManager);

// A dot

void CTopPanelWeaponMarker::Paint(SColor color) const
{
    _image->Component().SetColor(color);
}

void CTopPanelWeaponMarker::Select()
{
    // An override colour wins while one is set; otherwise the dot falls back to its authored
    // colour.
    Paint(_overrideSelectColor.value_or(_selectColor));
}

void CTopPanelWeaponMarker::UnSelect()
{
    Paint(_overrideUnselectColor.value_or(_unSelectColor));
}

void CTopPanelWeaponMarker::OverrideColor(SColor selectColor, SColor unselectColor, bool isSelected)
{
    _overrideSelectColor = selectColor;
    _overrideUnselectColor = unselectColor;
    // Repaints at once, since storing the colours alone would leave the old ones on screen until
    // the next selection change.
    if (isSelected)
    {
        Select();
    }
    else
    {
        UnSelect();
    }
}

void CTopPanelWeaponMarker::Reset()
{
    _overrideSelectColor.reset();
    _overrideUnselectColor.reset();
}

// The row

void CArmoryWeaponsMarkersManager::SetLayoutEnabled(bool enabled) const
{
    if (_layout)
    {
        _layout->SetEnabled(enabled);
    }
}

void CArmoryWeaponsMarkersManager::RefreshMarkers(int count)
{
    // A negative count is treated as an empty row.
    count = std::max(count, 0);
    if (Count() == count)
    {
        return;
    }
    // Shrinking takes dots off the end, so the remaining ones keep their indexes and any colour
    // overrides.
    while (Count() > count)
    {
        _markers.back()->Object().Destroy();
        _markers.pop_back();
    }
    SetLayoutEnabled(true);
    while (Count() < count)
    {
        auto& marker = _instantiator->Instantiate(*_markerTemplate, &_rootItems->Object());
        marker.Object().SetActive(true);
        // A new dot starts unlit, even at the selected index; SetSelected has to light it.
        marker.UnSelect();
        _markers.push_back(&marker);
    }
    // The dots keep their places once laid out; the layout need not run on every change of the row.
    SwitchLayoutOffLater().OwnedBy(*this).Forget();
}

CTask<> CArmoryWeaponsMarkersManager::SwitchLayoutOffLater()
{
    co_await DelayUnscaled(1.0);
    SetLayoutEnabled(false);
}

void CArmoryWeaponsMarkersManager::SetSelected(int index)
{
    // The row may have shrunk below the dot selected last.
    if (_selectedMarkerIndex >= 0 && _selectedMarkerIndex < Count())
    {
        _markers[_selectedMarkerIndex]->UnSelect();
    }
    // Stored even when out of range, for example -1 for no selection; the range checks here keep
    // it from reaching the vector.
    _selectedMarkerIndex = index;
    if (index >= 0 && index < Count())
    {
        _markers[index]->Select();
    }
    RefreshRowPosition(index).OwnedBy(*this).Forget();
}

float CArmoryWeaponsMarkersManager::RowOffset(float rowWidth, float frameWidth, int index, int count)
{
    const float overflow = rowWidth - frameWidth;
    if (overflow <= 0 || count <= 1)
    {
        return 0;
    }
    // With a row of 500, a frame of 300 and 5 dots, the overflow is 200: index 0 gives 0, index 2
    // gives 100 and index 4 gives 200. The clamp holds an out-of-range index to the row's ends.
    return std::clamp(overflow * static_cast<float>(index) / static_cast<float>(count - 1), 0.0f, overflow);
}

CTask<> CArmoryWeaponsMarkersManager::RefreshRowPosition(int index)
{
    SetLayoutEnabled(true);
    // The row's width is read only after the frame ends, once the enabled layout has had its
    // chance to resize it.
    co_await EndOfFrame();
    const float frameWidth = CRectTransform::Of(Object()).Rect().Size.x;
    const float offset = RowOffset(_rootItems->Rect().Size.x, frameWidth, index, Count());
    auto* row = &*_rootItems;
    // A slide still running would fight the new one over the same x position.
    _slideTween.Kill();
    _slideTween = TweenFloat(*this, row->AnchoredPosition().x, -offset, 0.2f,
                             [row](float x) { row->SetAnchoredPosition({x, row->AnchoredPosition().y}); })
                      .SetEase(EEase::InOutSine)
                      .SetUnscaled();
    co_await EndOfFrame();
    SetLayoutEnabled(false);
}

void CArmoryWeaponsMarkersManager::OverrideMarkerColor(int index, SColor selectColor, SColor unselectColor, bool isSelected)
{
    if (index >= 0 && index < Count())
    {
        _markers[index]->OverrideColor(selectColor, unselectColor, isSelected);
    }
}

void CArmoryWeaponsMarkersManager::ResetMarkers()
{
    for (const auto& marker : _markers)
    {
        // The overrides must go first, or UnSelect would paint with them again. The selected dot
        // goes dark too.
        marker->Reset();
        marker->UnSelect();
    }
}

} // namespace Morvik
