#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace Platform
{

/// Fades, disables or makes see-through to pointers a whole branch of the UI at once. Groups multiply down the
/// hierarchy unless one ignores its parents.
class CCanvasGroup final : public CComponent
{
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }
    /// Whether controls below take input (buttons, sliders, fields look disabled otherwise).
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    /// Whether pointers hit the graphics below; without it, touches pass through to what lies beneath.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }

    /// Whether the groups on and above an object let its controls take input.
    static bool AllowsInteraction(const CObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;

    AUTHORED_FIELDS(CCanvasGroup, _alpha, _interactable, _blocksRaycasts, _ignoreParentGroups)
};

} // namespace Platform
