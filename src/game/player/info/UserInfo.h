#pragma once

#include "data/records/user/UserInfoDto.h"

#include <string>

namespace OrvaneEngine
{
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class CSavedUserInfoData;

/// The player's profile as the player and the device set it: when it was made, nickname, avatar, country, time-zone
/// offset, privacy consent and store version. The player's own changes are announced, so that they are saved.
class CUserInfo final : public ServerData::CUserInfoValues
{
public:
    explicit CUserInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sets the sub-model up from its part of the stored data; none counts as a record of defaults. A missing
    /// nickname is generated (and announced, so that it is saved); an avatar the game does not know becomes None.
    void Setup(const ServerData::IUserInfoData* record = nullptr);
    /// A new player: made now, with a generated nickname.
    void FirstSetup();
    CSavedUserInfoData Record() const;

    /// The icon when it is one the game knows, otherwise None.
    static ServerData::EAvatarIcon GetValidatedAvatarIcon(ServerData::EAvatarIcon icon);

    /// Stores the name as typed and announces it.
    void ChangeNickName(const std::string& nickName);
    /// Stores the avatar and announces it.
    void ChangeAvatar(ServerData::EAvatarIcon avatarIcon);
    /// Keeps the answer and announces it, so that it is saved.
    void SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus status);

private:
    OrvaneEngine::IEventBus& _eventBus;
};

} // namespace Morvik
