/*
 * Shows the player's avatar and nickname and applies a rename. The menu keeps no copy of either:
 * each opening reads the name from the user's info and paints the avatar through the shared
 * handler, and an avatar change signal repaints it. Ending an edit of the name field leads to
 * Rename, which accepts or refuses the text and then writes the stored name back into the field.
 */
#include "game/ui/profile/EditProfileMenu.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"
#include "engine/infoviews/SimpleTooltip.h"
#include "engine/nickname/NickNameValidator.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/User.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/profile/UserAvatarHandler.h"

namespace Morvik
{

REGISTER_COMPONENT(CEditProfileMenu);

void CEditProfileMenu::Inject(OrvaneEngine::CEventSystem& eventSystem, OrvaneEngine::IMenuManager& menuManager,
                              OrvaneEngine::IEventBus& eventBus, OrvaneEngine::IAudioManager& audioManager,
                              OrvaneEngine::ICtsProvider& ctsProvider, IMarkersManager* markersManager, CPlayerTopBar* playerTopBar,
                              CUserAvatarHandler& userAvatarHandler, CUser& user, OrvaneEngine::INickNameValidator* nickNameValidator)
{
    CMorvikMenuCore::Inject(eventSystem, menuManager, eventBus, audioManager, ctsProvider, markersManager, playerTopBar);
    _userAvatarHandler = &userAvatarHandler;
    _user = &user;
    _nickNameValidator = nickNameValidator;
}

void CEditProfileMenu::Initialize()
{
    CMorvikMenuCore::Initialize();
    // Initialize makes the connections and OnMenuOpenStart only refreshes what is shown, so
    // reopening the menu does not add a second handler.
    _playerNameInputField->EditEnded.Connect(*this, [this](const std::string& text) { Rename(text); });
    Bus().Subscribe(this, &CEditProfileMenu::OnAvatarChanged);
    _changeAvatarButton->SetAction([this] { Bus().Send(COpenMenuSignal(EMenuId::SelectProfileAvatarMenu)); });
    _settingsButton->SetAction([this] { Bus().Send(COpenMenuSignal(EMenuId::SettingsMenu, true)); });
}

void CEditProfileMenu::OnMenuOpenStart()
{
    CMorvikMenuCore::OnMenuOpenStart();
    // Replaces text left over from an earlier edit with the stored name.
    _playerNameInputField->SetText(_user->Info().NickName());
    PaintAvatar();
}

void CEditProfileMenu::OnAvatarChanged(const CUserAvatarChangedSignal&)
{
    PaintAvatar();
}

void CEditProfileMenu::PaintAvatar()
{
    _userAvatarHandler->SetupAvatar(*_avatarImage);
}

void CEditProfileMenu::Rename(const std::string& text)
{
    CUserInfo& info = _user->Info();
    // Leaving the field without a change ends here, so no tooltip claims a rename.
    if (text == info.NickName())
    {
        return;
    }
    // Checked ahead of the validator, so an empty name gets its own message and is refused even
    // when there is no validator. Without one, other text that differs from the current name is
    // accepted.
    if (text.empty())
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NickNameEmpty"));
    }
    else if (_nickNameValidator && _nickNameValidator->GetValidationResult(text) != OrvaneEngine::ENickNameValidationResult::Valid)
    {
        // Offensive words, a name too short or too long, and characters that could break a text are refused here.
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NickNameInvalid"));
    }
    else
    {
        Bus().Send(OrvaneEngine::CSignalTooltip("Tooltip.NickNameChanged"));
        info.ChangeNickName(text);
    }
    // Runs after a refusal as well as a success: refused text gives way to the old name, and the
    // field shows what is really stored.
    _playerNameInputField->SetText(info.NickName());
}

} // namespace Morvik
