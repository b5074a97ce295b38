#pragma once

#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

class CConnectionStatusProvider;
struct CUserAuthCompletedSignal;

/// Offers to keep the player's progress with an outside account; its button leads to the choice of account.
// PENDING: the sign-in reward on the button and the table's pop-in come with the account menus; until then the button
// says what it does.
class CSaveProgressMenu final : public CMorvikMenu<CSaveProgressMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatusProvider& connectionStatus);

    EMenuId MenuId() const override { return EMenuId::SaveProgressMenu; }
    void Initialize() override;

private:
    void Save();
    void OnUserAuthCompleted(const CUserAuthCompletedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiButton> _saveButton;

    CConnectionStatusProvider* _connectionStatus = nullptr;

    AUTHORED_FIELDS_EXTEND(CSaveProgressMenu, CMorvikMenuCore, _saveButton)
};

} // namespace Morvik
