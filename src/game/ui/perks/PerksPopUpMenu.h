#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Color.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

class CUser;
struct CPerkStatusChangedSignal;

/// Reminds the player that perks help in a mission and offers some perks' cards to switch one on at once. Its OK
/// button can be pressed only after a short wait, and its no-perks line fades out once a perk is active.
class CPerksPopUpMenu final : public CMorvikMenu<CPerksPopUpMenu>
{
public:
    static constexpr float TextFadeDuration = 0.25f;
    static constexpr float ButtonFadeDuration = 0.5f;
    static constexpr float ButtonDelay = 2.0f;

    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUser& user);

    EMenuId MenuId() const override { return EMenuId::PerksPopUpMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Initialize() override;
    void OnMenuOpenStart() override;

private:
    Platform::CTask<> ShowOkButtonLater();
    void SetOkButtonEnabled(bool enabled);
    void RefreshNoPerksText();
    void OnPerkStatusChanged(const CPerkStatusChangedSignal& signal);

    Platform::CRef<OrvaneEngine::CUiComponentText> _noPerksText;
    Platform::CRef<Platform::CCanvasGroup> _okButtonGroup;
    Platform::SColor _emptyColor{1, 1, 1, 0};

    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CPerksPopUpMenu, CMorvikMenuCore, _noPerksText, _okButtonGroup)
};

} // namespace Morvik
