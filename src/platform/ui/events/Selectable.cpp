/*
 * Works out one look from the interactable flag, the canvas groups, the pointer and the selection,
 * and shows it on a target graphic. Event handlers change a flag and call RefreshState, which
 * compares CurrentState with the look last shown and calls DoStateTransition when they differ.
 * Code that changes what a state looks like must clear `_shown` first, or the unchanged state
 * would be skipped.
 */
#include "platform/ui/events/Selectable.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/events/UiEventSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"

namespace Platform
{

namespace
{

/// The look of a block (tints, sprites) that a state shows; the normal state shows `normal`.
template <class TBlock, class T>
const T& LookForState(const TBlock& block, ESelectionState state, const T& normal)
{
    switch (state)
    {
    case ESelectionState::Highlighted:
        return block._highlighted;
    case ESelectionState::Pressed:
        return block._pressed;
    case ESelectionState::Selected:
        return block._selected;
    case ESelectionState::Disabled:
        return block._disabled;
    case ESelectionState::Normal:
        break;
    }
    return normal;
}

} // namespace

const SColor& SColorBlock::ForState(ESelectionState state) const
{
    return LookForState(*this, state, _normal);
}

const std::string& SSpriteStates::ForState(ESelectionState state) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return LookForState(*this, state, none);
}

void CSelectable::SetInteractable(bool interactable)
{
    if (interactable == _interactable)
    {
        return;
    }
    _interactable = interactable;
    if (!interactable)
    {
        // The press and the selection are dropped, but not the pointer's presence, so a control
        // enabled again under the pointer can show Highlighted at once.
        _pointerDown = false;
        if (auto* system = CUiSystem::TryCurrent(); system && system->Events().Selected() == &Object())
        {
            system->Events().SetSelected(nullptr);
        }
    }
    RefreshState();
}

bool CSelectable::IsInteractable() const
{
    return _interactable && _groups.AllowsInteraction(Object());
}

// The order of the checks is the priority: Disabled hides the rest, and a selected control under
// the pointer shows Selected, not Highlighted. A press shows while the pointer is inside; sliding
// off drops that look, and coming back restores it, since the press lasts until it is released or
// cancelled.
ESelectionState CSelectable::CurrentState() const
{
    if (!IsInteractable())
    {
        return ESelectionState::Disabled;
    }
    if (_pointerDown && _pointerInside)
    {
        return ESelectionState::Pressed;
    }
    if (_hasSelection)
    {
        return ESelectionState::Selected;
    }
    if (_pointerInside)
    {
        return ESelectionState::Highlighted;
    }
    return ESelectionState::Normal;
}

void CSelectable::SetTargetGraphic(CUiGraphic* graphic)
{
    _targetGraphic = CRef<CUiGraphic>(graphic);
    _shown.reset();
    RefreshState(true);
}

void CSelectable::OnPointerDown(SPointerEventData&)
{
    if (!IsInteractable())
    {
        return;
    }
    _pointerDown = true;
    if (TakesFocusOnPress())
    {
        if (auto* system = CUiSystem::TryCurrent())
        {
            system->Events().SetSelected(&Object());
        }
    }
    RefreshState();
}

// Not guarded by IsInteractable, so a release still ends the press if a canvas group blocked the
// control meanwhile.
void CSelectable::OnPointerUp(SPointerEventData&)
{
    _pointerDown = false;
    RefreshState();
}

void CSelectable::OnPointerEnter(SPointerEventData&)
{
    _pointerInside = true;
    RefreshState();
}

void CSelectable::OnPointerExit(SPointerEventData&)
{
    _pointerInside = false;
    RefreshState();
}

void CSelectable::OnSelect()
{
    _hasSelection = true;
    RefreshState();
}

void CSelectable::OnDeselect()
{
    _hasSelection = false;
    RefreshState();
}

void CSelectable::SetSpriteStates(SSpriteStates states)
{
    _spriteStates = std::move(states);
    _shown.reset();
    RefreshState(true);
}

void CSelectable::RefreshState(bool instant)
{
    // Flags may change while the control is inactive; OnEnable shows the resulting state.
    if (!IsActiveAndEnabled())
    {
        return;
    }
    ESelectionState state = CurrentState();
    if (_shown == state)
    {
        return;
    }
    _shown = state;
    DoStateTransition(state, instant);
}

void CSelectable::DoStateTransition(ESelectionState state, bool instant)
{
    CUiGraphic* target = _targetGraphic.Get();
    if (!target)
    {
        return;
    }
    switch (_transition)
    {
    case ESelectableTransition::ColorTint:
    {
        // The multiplier scales alpha as well as the colors.
        SColor color = SColor(vec4(_colors.ForState(state)) * _colors._colorMultiplier);
        target->CrossFadeColor(color, instant ? 0.0f : _colors._fadeDuration, true, true);
        break;
    }
    case ESelectableTransition::SpriteSwap:
        // A target that is not an image is left alone. An empty name, or no UI system to look it
        // up in, passes null as the override.
        if (auto* image = dynamic_cast<CUiImage*>(target))
        {
            const std::string& name = _spriteStates.ForState(state);
            auto* system = CUiSystem::TryCurrent();
            image->SetOverrideSprite(name.empty() || !system ? nullptr : system->Sprites().Find(name));
        }
        break;
    case ESelectableTransition::None:
    case ESelectableTransition::Animation:
        break;
    }
}

void CSelectable::Awake()
{
    // An authored target wins; otherwise a graphic on the same object is used.
    if (!_targetGraphic.IsSet())
    {
        _targetGraphic = CRef<CUiGraphic>(Object().GetComponent<CUiGraphic>());
    }
}

void CSelectable::OnEnable()
{
    _shown.reset();
    RefreshState(true);
}

void CSelectable::OnDisable()
{
    // The pointer may leave or lift while the control is off, so neither flag may carry over. The
    // selection flag is kept.
    _pointerDown = false;
    _pointerInside = false;
    // The look goes back to normal, so the control shows no stale press when it comes back.
    if (CUiGraphic* target = _targetGraphic.Get(); target && _transition == ESelectableTransition::ColorTint)
    {
        target->CrossFadeColor(_colors._normal, 0, true, true);
    }
}

void CSelectable::Update()
{
    // Canvas groups above may have changed what the control allows.
    RefreshState();
}

REGISTER_COMPONENT(CSelectable);

} // namespace Platform
