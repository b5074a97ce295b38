#include "game/player/info/UserInfo.h"

#include "engine/events/EventBus.h"
#include "engine/locale/CountryCodes.h"
#include "engine/time/UnixTime.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/info/UserNickNameGenerator.h"

namespace Morvik
{

void CUserInfo::FirstSetup()
{
    _saveCreatedAtSec = OrvaneEngine::CUnixTime::TimestampInSecs();
    ChangeNickName(CUserNickNameGenerator::Generate());
}

void CUserInfo::Setup(const SUserInfoRecord* record)
{
    const SUserInfoRecord data = record ? *record : SUserInfoRecord{};
    _saveCreatedAtSec = data.SaveCreatedAtSec != 0 ? data.SaveCreatedAtSec : OrvaneEngine::CUnixTime::TimestampInSecs();
    _storeVersion = data.StoreVersion;
    _timeZoneOffsetInMs = data.TimeZoneOffsetInMs;
    if (data.NickName.empty())
    {
        ChangeNickName(CUserNickNameGenerator::Generate());
    }
    else
    {
        _nickName = data.NickName;
    }
    _avatarIcon = GetValidatedAvatarIcon(data.AvatarIcon);
    _country = data.Country;
    _privacyConsent = data.PrivacyConsent;
}

SUserInfoRecord CUserInfo::Record() const
{
    return {_saveCreatedAtSec, _storeVersion, _nickName, _country, _timeZoneOffsetInMs, _privacyConsent, _avatarIcon};
}

ServerData::EAvatarIcon CUserInfo::GetValidatedAvatarIcon(ServerData::EAvatarIcon icon)
{
    return Platform::EnumIsDefined(icon) ? icon : ServerData::EAvatarIcon::None;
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
