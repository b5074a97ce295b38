#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace Morvik
{

/// Stands in for a platform prompt that a development build cannot show (the phone's own rating prompt): it names the
/// prompt that would have opened, and, in a debug build only, its complete button tells the waiting code that the
/// prompt is done and closes the overlay.
class CUiEditorTriggerOverlayMenu final : public CMorvikMenu<CUiEditorTriggerOverlayMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::EditorTriggerOverlayMenu; }
    void Initialize() override;

    void SetMenuText(const std::string& text);
    /// Whether the complete button does anything: only a debug build wires it.
    static bool CompletesInThisBuild();

private:
    void Complete();

    Platform::CRef<OrvaneEngine::CUiComponentText> _triggerNameText;
    Platform::CRef<OrvaneEngine::CUiButton> _completeButton;

    AUTHORED_FIELDS_EXTEND(CUiEditorTriggerOverlayMenu, CMorvikMenuCore, _triggerNameText, _completeButton)
};

} // namespace Morvik
