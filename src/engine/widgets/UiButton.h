#pragma once

#include "platform/core/lifetime/Signal.h"
#include "platform/ui/events/Selectable.h"
#include "engine/events/Event.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentGraphicGroup.h"
#include "engine/widgets/IButtonPressTransitionHandler.h"

#include <functional>
#include <memory>
#include <vector>

namespace OrvaneEngine
{

/// The clickable control every button of the game derives from. A click runs one code action, then the authored
/// click signal, then the OnClick event. Its colour tint goes to a whole graphic group at once, and child parts
/// follow its pressed state.
class CUiButton : public Platform::CSelectable, public Platform::IPointerClickHandler, public OrvaneFramework::IConstructable
{
public:
    void Construct() override;

    /// Replaces the code action; an empty one clears it.
    void SetAction(std::function<void()> action) { _onClickAction = std::move(action); }
    void Clear() { _onClickAction = nullptr; }

    /// The event raised on every click; exists from Construct on.
    CEvent<>& OnClick();
    bool IsConstructed() const { return _onClickEvent != nullptr; }
    /// The listeners wired by the scene.
    Platform::CSignal<>& AuthoredOnClick() { return _onClick; }
    const std::vector<IButtonPressTransitionHandler*>& Parts() const { return _parts; }

    void OnPointerClick(Platform::SPointerEventData& data) override;

protected:
    void DoStateTransition(Platform::ESelectionState state, bool instant) override;
    void OnDestroy() override;

private:
    void InvokeActions();
    void TintTransition(Platform::ESelectionState state, bool instant);
    void SpriteTransition(Platform::ESelectionState state);

    Platform::COptionalRef<CUiComponentGraphicGroup> _multiTint;
    Platform::CSignal<> _onClick;
    std::function<void()> _onClickAction;
    std::vector<IButtonPressTransitionHandler*> _parts;
    std::unique_ptr<CEvent<>> _onClickEvent;

    AUTHORED_FIELDS_EXTEND(CUiButton, Platform::CSelectable, _multiTint)
};

} // namespace OrvaneEngine
