#include "game/player/info/UserInfo.h"

#include "data/records/user/EAvatarIcon.h"
#include "engine/events/EventBus.h"
#include "game/messages/AccountSignals.h"

namespace Morvik
{

void CUserInfo::Setup(const SUserInfoRecord* record)
{
    if (record)
    {
        _nickName = record->NickName;
        _avatarIcon = record->AvatarIcon;
    }
}

void CUserInfo::ChangeNickName(const std::string& nickName)
{
    _nickName = nickName;
    _eventBus.Send(CUserNickNameChangedSignal(nickName));
}

void CUserInfo::ChangeAvatar(ServerData::EAvatarIcon avatarIcon)
{
    _avatarIcon = avatarIcon;
    _eventBus.Send(CUserAvatarChangedSignal(avatarIcon));
}

void CUserInfo::SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus status)
{
    _privacyConsent = status;
    _eventBus.Send(CPrivacyConsentStatusSetSignal(status));
}

} // namespace Morvik
