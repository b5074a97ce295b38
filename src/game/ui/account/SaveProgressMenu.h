#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

class CConnectionStatusProvider;
class CResourceConfigs;
struct CUserAuthCompletedSignal;

/// Offers to keep the player's progress with an outside account, with the reward that linking one earns; its button
/// leads to the choice of account.
// PENDING: the table's pop-in comes with the account menus.
class CSaveProgressMenu final : public CMorvikMenu<CSaveProgressMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CConnectionStatusProvider& connectionStatus, const CResourceConfigs& resourceConfigs);

    EMenuId MenuId() const override { return EMenuId::SaveProgressMenu; }
    void Initialize() override;

private:
    void Save();
    void OnUserAuthCompleted(const CUserAuthCompletedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiButton> _saveButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _rewardText;

    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;

    AUTHORED_FIELDS_EXTEND(CSaveProgressMenu, CMorvikMenuCore, _saveButton, _rewardText)
};

} // namespace Morvik
