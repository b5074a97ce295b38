/*
 * Collects the press-reactive parts under a button and carries clicks and selection states out to
 * them, to its listeners and to its graphics. Construct has to come first: it fills the part list
 * that state changes walk and creates the event that OnClick hands out. From then on a pointer
 * click passes a gate into InvokeActions, while state changes go to the parts and then to one tint
 * or sprite transition, chosen by the control's transition setting.
 */
#include "engine/widgets/UiButton.h"

#include "platform/content/Template.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Object.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/graphics/SpriteAtlas.h"
#include "platform/ui/graphics/UiImage.h"

#include <algorithm>
#include <stdexcept>

namespace OrvaneEngine
{

void CUiButton::Construct()
{
    std::vector<Platform::CObject*> childButtonObjects;
    for (auto* button : Object().GetComponentsInChildren<CUiButton>(false))
    {
        // Left in the list, this button would count as its own child and the walk would stop at
        // the root with no parts.
        if (button != this)
        {
            childButtonObjects.push_back(&button->Object());
        }
    }
    // A button inside this one owns the parts below it: pressing this one must not move them.
    auto belongsToChildButton = [&childButtonObjects](const Platform::CObject& object)
    {
        return std::ranges::any_of(childButtonObjects,
                                   [&object](const Platform::CObject* child) { return &object == child || object.IsChildOf(*child); });
    };
    // Emptied first, so a second Construct does not list each part twice.
    _parts.clear();
    // Hierarchy order: an object's own parts, then each child's branch in sibling order, inactive ones included.
    std::function<void(const Platform::CObject&)> collect = [&](const Platform::CObject& object)
    {
        // Returning here drops the whole branch. With an icon and a nested button holding a label
        // below this one, the icon's parts are collected and the label's are not.
        if (belongsToChildButton(object))
        {
            return;
        }
        for (auto* part : object.GetComponents<IButtonPressTransitionHandler>())
        {
            _parts.push_back(part);
        }
        for (const auto* child : object.Children())
        {
            collect(*child);
        }
    };
    collect(Object());
    // A second Construct replaces the event, so a reference taken from OnClick holds only until
    // then.
    _onClickEvent = std::make_unique<CEvent<>>("OnButtonClick", Object(), 0);
}

CEvent<>& CUiButton::OnClick()
{
    if (!_onClickEvent)
    {
        throw std::logic_error("Button " + Object().Name() + " has no click event before it is constructed");
    }
    return *_onClickEvent;
}

void CUiButton::OnPointerClick(Platform::SPointerEventData& data)
{
    // A press that turned into a drag is not a click.
    if (data.Dragging || !IsInteractable())
    {
        return;
    }
    InvokeActions();
}

void CUiButton::InvokeActions()
{
    // An action may end the button with its screen (quitting tears the whole game down), and then nothing more of
    // it may be touched.
    const Platform::CRef<CUiButton> self(*this);
    if (_onClickAction)
    {
        // A copy, so an action that replaces itself finishes running.
        auto action = _onClickAction;
        action();
        if (!self)
        {
            return;
        }
    }
    _onClick();
    if (!self)
    {
        return;
    }
    // Still null before Construct: such a click runs the action and the signal, where OnClick
    // would throw.
    if (_onClickEvent)
    {
        _onClickEvent->Invoke();
    }
}

void CUiButton::DoStateTransition(Platform::ESelectionState state, bool instant)
{
    // A button switched off by its own flag keeps its look; only a parent group that forbids input shows disabled.
    if (!IsEnabled() || !Interactable())
    {
        return;
    }
    // Parts are told before the transition is chosen, so they follow the press even when it is
    // None. Every state but Pressed counts as released.
    for (auto* part : _parts)
    {
        part->DoStateTransition(state == Platform::ESelectionState::Pressed, instant);
    }
    switch (Transition())
    {
    case Platform::ESelectableTransition::None:
        return;
    case Platform::ESelectableTransition::ColorTint:
        TintTransition(state, instant);
        return;
    case Platform::ESelectableTransition::SpriteSwap:
        SpriteTransition(state);
        return;
    case Platform::ESelectableTransition::Animation:
        throw std::logic_error("Animation transition not implemented");
    }
    throw std::out_of_range("transition");
}

void CUiButton::TintTransition(Platform::ESelectionState state, bool instant)
{
    CUiComponentGraphicGroup* group = _multiTint.Get();
    if (!group)
    {
        return;
    }
    const float duration = instant ? 0.0f : Colors()._fadeDuration;
    Platform::SColor color;
    switch (state)
    {
    // Normal is plain white and reads neither the authored colours nor the multiplier.
    case Platform::ESelectionState::Normal:
        color = Platform::SColor(1, 1, 1, 1);
        break;
    case Platform::ESelectionState::Highlighted:
    case Platform::ESelectionState::Pressed:
    case Platform::ESelectionState::Selected:
    case Platform::ESelectionState::Disabled:
        // The multiplier scales alpha along with the colour: 0.5 turns (0.8, 0.8, 0.8, 1) into
        // (0.4, 0.4, 0.4, 0.5).
        color = Platform::SColor(Platform::vec4(Colors().ForState(state)) * Colors()._colorMultiplier);
        break;
    default:
        throw std::out_of_range("state");
    }
    group->CrossFadeRendererColor(color, duration, false);
}

void CUiButton::SpriteTransition(Platform::ESelectionState state)
{
    // Null when the target is missing or is another kind of graphic; the state is then still
    // checked, but nothing is swapped.
    auto* image = dynamic_cast<Platform::CUiImage*>(TargetGraphic());
    switch (state)
    {
    case Platform::ESelectionState::Normal:
        if (image)
        {
            image->SetOverrideSprite(nullptr);
        }
        return;
    case Platform::ESelectionState::Highlighted:
    case Platform::ESelectionState::Pressed:
    case Platform::ESelectionState::Selected:
    case Platform::ESelectionState::Disabled:
        if (image)
        {
            // A state without a sprite name, or a moment without a UI system, clears the override
            // instead of keeping the previous state's sprite.
            const std::string& name = SpriteStates().ForState(state);
            auto* system = Platform::CUiSystem::TryCurrent();
            image->SetOverrideSprite(name.empty() || !system ? nullptr : system->Sprites().Find(name));
        }
        return;
    default:
        throw std::out_of_range("state");
    }
}

void CUiButton::OnDestroy()
{
    // Frees what the action captured; one that is running right now lives on in the copy
    // InvokeActions holds.
    _onClickAction = nullptr;
    CSelectable::OnDestroy(); // the control's own clean-up
}

REGISTER_COMPONENT(CUiButton);

} // namespace OrvaneEngine
