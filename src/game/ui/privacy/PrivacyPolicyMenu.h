#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/menus/MorvikMenu.h"

namespace OrvaneEngine
{
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CUserInfo;

/// The consent screen of the first start: what the game keeps and where, and one button that accepts it. Nothing
/// else closes it, neither the back key nor a tap beside it, and it stands above the loading screen.
class CPrivacyPolicyMenu final : public CMorvikMenu<CPrivacyPolicyMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserInfo& userInfo, OrvaneEngine::ITranslation& translation);

    EMenuId MenuId() const override { return EMenuId::PrivacyPolicy; }
    EInputLockLayer InputLockLayer() const override;
    bool CanBeClosedByEscape() override { return false; }
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// Records the consent and closes the menu.
    void Confirm();

protected:
    bool BlocksInputWhileOpening() const override { return false; }

private:
    Platform::CRef<OrvaneEngine::CUiButton> _confirmButton;
    Platform::CRef<OrvaneEngine::CUiComponentText> _line1;
    Platform::CRef<OrvaneEngine::CUiComponentText> _line2;
    Platform::CRef<OrvaneEngine::CUiComponentText> _moreInfo;
    Platform::CServiceRef<CUserInfo> _userInfo;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;

    AUTHORED_FIELDS_EXTEND(CPrivacyPolicyMenu, CMorvikMenuCore, _confirmButton, _line1, _line2, _moreInfo)
};

} // namespace Morvik
