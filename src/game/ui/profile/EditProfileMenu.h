#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "platform/ui/events/TextField.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/menus/MorvikMenu.h"

#include <string>

namespace OrvaneEngine
{
class INickNameValidator;
}

namespace Morvik
{

class CUser;
class CUserAvatarHandler;
struct CUserAvatarChangedSignal;

/// The player's profile, opened from the top bar's avatar: the avatar (pressed, it opens the avatar choice), the
/// nickname to rename, and the way to the settings.
class CEditProfileMenu final : public CMorvikMenu<CEditProfileMenu>
{
public:
    void Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager, OrvaneEngine::IEventBus& eventBus,
                OrvaneEngine::IAudioManager& audioManager, OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager,
                CPlayerTopBar* playerTopBar, CUserAvatarHandler& userAvatarHandler, CUser& user,
                OrvaneEngine::INickNameValidator* nickNameValidator);

    EMenuId MenuId() const override { return EMenuId::EditProfileMenu; }
    void Initialize() override;
    void OnMenuOpenStart() override;

    /// What confirming or leaving the name field does with its text.
    void Rename(const std::string& text);

private:
    void OnAvatarChanged(const CUserAvatarChangedSignal& signal);
    void PaintAvatar();

    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarImage;
    Platform::CRef<Platform::CTextField> _playerNameInputField;
    Platform::CRef<OrvaneEngine::CUiButton> _changeAvatarButton;
    Platform::CRef<OrvaneEngine::CUiButton> _settingsButton;

    Platform::CServiceRef<CUserAvatarHandler> _userAvatarHandler;
    Platform::CServiceRef<CUser> _user;
    Platform::CServiceRef<OrvaneEngine::INickNameValidator> _nickNameValidator;

    AUTHORED_FIELDS_EXTEND(CEditProfileMenu, CMorvikMenuCore, _avatarImage, _playerNameInputField, _changeAvatarButton, _settingsButton)
};

} // namespace Morvik
