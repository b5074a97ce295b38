#pragma once

#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <vector>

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

/// The enabled groups on and above one object, nearest first, found again only when the object moved (a new parent
/// included) or its tree changed shape; their settings are read afresh at every ask. A control asks every frame, and
/// looking through every ancestor's components for groups was a twentieth of a frame over the menus.
class CCanvasGroupChain final
{
public:
    /// What `CCanvasGroup::AllowsInteraction` says, for the one object this chain serves.
    bool AllowsInteraction(const CObject& object);

private:
    const CObject* _root = nullptr;
    std::uint64_t _rootVersion = 0;
    std::uint64_t _transformVersion = 0;
    std::vector<const CCanvasGroup*> _groups;
};

} // namespace Platform
