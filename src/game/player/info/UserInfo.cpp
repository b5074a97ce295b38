/*
 * Fills the player's profile and applies changes to it. Setup replaces all values at once and then
 * repairs the gaps, while the Change and Set methods store the new value first and send its signal
 * afterwards, so a subscriber reading the model sees the new state.
 */
#include "game/player/info/UserInfo.h"

#include "engine/events/EventBus.h"
#include "engine/locale/CountryCodes.h"
#include "engine/time/UnixTime.h"
#include "data/records/user/EAvatarIcon.h"
#include "game/messages/account/AccountSignals.h"
#include "game/player/info/SavedUserInfoData.h"
#include "game/player/info/UserNickNameGenerator.h"

namespace Morvik
{

void CUserInfo::FirstSetup()
{
    // Set before the nickname signal, so a save made in answer to it already holds the creation
    // time.
    _saveCreatedAtSec = OrvaneEngine::CUnixTime::TimestampInSecs();
    ChangeNickName(CUserNickNameGenerator::Generate());
}

void CUserInfo::Setup(const ServerData::IUserInfoData* record)
{
    // Assigns the inherited values only; the event bus reference stays as it is.
    CUserInfoValues::operator=(record ? CUserInfoValues(*record) : CUserInfoValues());
    // Zero counts as no creation time.
    if (_saveCreatedAtSec == 0)
    {
        _saveCreatedAtSec = OrvaneEngine::CUnixTime::TimestampInSecs();
    }
    if (_nickName.empty())
    {
        ChangeNickName(CUserNickNameGenerator::Generate());
    }
    // Written directly, so unlike ChangeAvatar this correction sends no signal.
    _avatarIcon = GetValidatedAvatarIcon(_avatarIcon);
}

CSavedUserInfoData CUserInfo::Record() const
{
    return CSavedUserInfoData(*this);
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
