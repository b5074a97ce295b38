#pragma once

#include "platform/content/Fields.h"
#include "platform/core/text/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "platform/ui/events/EventHandlers.h"

#include <memory>
#include <string>

namespace Platform
{

class CSprite;
class CUiGraphic;

/// The look a control shows.
enum class ESelectionState
{
    Normal,
    Highlighted,
    Pressed,
    Selected,
    Disabled,
};
ENUM_NAMES(ESelectionState, Normal, Highlighted, Pressed, Selected, Disabled)

/// How a control shows its state on its target graphic.
enum class ESelectableTransition
{
    None,
    ColorTint,
    SpriteSwap,
    /// Left to a component that animates the control itself (no built-in look).
    Animation,
};
ENUM_NAMES(ESelectableTransition, None, ColorTint, SpriteSwap, Animation)

/// The tints of a control's states.
struct SColorBlock
{
    SColor _normal{1, 1, 1, 1};
    SColor _highlighted{0.96f, 0.96f, 0.96f, 1};
    SColor _pressed{0.78f, 0.78f, 0.78f, 1};
    SColor _selected{0.96f, 0.96f, 0.96f, 1};
    SColor _disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float _colorMultiplier = 1;
    float _fadeDuration = 0.1f;

    const SColor& ForState(ESelectionState state) const;

    AUTHORED_FIELDS(SColorBlock, _normal, _highlighted, _pressed, _selected, _disabled, _colorMultiplier, _fadeDuration)
};

/// The sprites a control swaps to, by state, named in the sprite atlas (Normal shows the image's own sprite).
struct SSpriteStates
{
    std::string _highlighted;
    std::string _pressed;
    std::string _selected;
    std::string _disabled;

    const std::string& ForState(ESelectionState state) const;

    AUTHORED_FIELDS(SSpriteStates, _highlighted, _pressed, _selected, _disabled)
};

/// The base of every control: interactable or not (canvas groups above may forbid it too), and a look per state,
/// shown through a target graphic by tint or sprite swap. Derived controls override the transition to show their
/// states their own way.
class CSelectable : public CComponent,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public ISelectHandler,
                    public IDeselectHandler
{
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag, and every canvas group above letting it take input.
    bool IsInteractable() const;
    ESelectionState CurrentState() const;

    CUiGraphic* TargetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(CUiGraphic* graphic);
    ESelectableTransition Transition() const { return _transition; }
    const SColorBlock& Colors() const { return _colors; }
    const SSpriteStates& SpriteStates() const { return _spriteStates; }
    /// Swaps in another set of state sprites and shows the current state with it.
    void SetSpriteStates(SSpriteStates states);
    bool IsPointerDown() const { return _pointerDown; }

    void OnPointerDown(SPointerEventData& data) override;
    void OnPointerUp(SPointerEventData& data) override;
    void OnPointerEnter(SPointerEventData& data) override;
    void OnPointerExit(SPointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    /// Shows a state; the default tints or swaps sprites as the transition says.
    virtual void DoStateTransition(ESelectionState state, bool instant);
    /// Whether a press makes this the selected object (text fields do, to take typed text).
    virtual bool TakesFocusOnPress() const { return false; }
    /// Shows the current state when it changed.
    void RefreshState(bool instant = false);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool _interactable = true;
    ESelectableTransition _transition = ESelectableTransition::ColorTint;
    SColorBlock _colors;
    SSpriteStates _spriteStates;
    COptionalRef<CUiGraphic> _targetGraphic;

    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
    std::optional<ESelectionState> _shown;
    mutable CCanvasGroupChain _groups;

    AUTHORED_FIELDS(CSelectable, _interactable, _transition, _colors, _spriteStates, _targetGraphic)
};

} // namespace Platform
