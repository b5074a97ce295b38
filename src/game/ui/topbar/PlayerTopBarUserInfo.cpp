/*
 * Paints the player's nickname and avatar once on start, then again on each matching signal from
 * the event bus. Inject must have run before Initialize, since Initialize already uses the bus,
 * the user and the avatar handler. The signals act only as triggers: both handlers drop their
 * argument and the paint methods fetch current data again.
 */
#include "game/ui/topbar/PlayerTopBarUserInfo.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/User.h"
#include "game/player/info/UserInfo.h"
#include "game/ui/profile/UserAvatarHandler.h"

namespace Morvik
{

using namespace Platform;

void CPlayerTopBarUserInfo::Inject(CUserAvatarHandler& userAvatarHandler, OrvaneEngine::IEventBus& eventBus, CUser& user,
                                   OrvaneEngine::ITranslation& translation)
{
    _userAvatarHandler = &userAvatarHandler;
    _eventBus = &eventBus;
    _user = &user;
    _translation = &translation;
}

void CPlayerTopBarUserInfo::Initialize()
{
    _eventBus->Subscribe(this, &CPlayerTopBarUserInfo::OnNickNameChanged);
    _eventBus->Subscribe(this, &CPlayerTopBarUserInfo::OnAvatarChanged);
    PaintName();
    PaintAvatar();
}

// The name is read back from _user, so the user must already hold the new nickname when this
// signal is sent.
void CPlayerTopBarUserInfo::OnNickNameChanged(const CUserNickNameChangedSignal&)
{
    PaintName();
}

void CPlayerTopBarUserInfo::OnAvatarChanged(const CUserAvatarChangedSignal&)
{
    PaintAvatar();
}

void CPlayerTopBarUserInfo::PaintName()
{
    // GetText yields an optional, so a missing translation falls back to the literal instead of
    // failing.
    const std::string& nickName = _user->Info().NickName();
    // A player who has not been given a name yet is shown as a newcomer.
    _userNameText->SetValue(nickName.empty() ? _translation->GetText("TopBar.NewPlayerName").value_or("") : nickName);
}

void CPlayerTopBarUserInfo::PaintAvatar()
{
    _userAvatarHandler->SetupAvatar(*_avatarImage);
}

CRef<CRectTransform> CPlayerTopBarUserInfo::AvatarRectTransform() const
{
    return CRectTransform::Of(_avatarImage->Object());
}

REGISTER_COMPONENT(CPlayerTopBarUserInfo);

} // namespace Morvik
