#pragma once

#include <cstdint>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
enum class ECountryCode : std::int32_t;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EAvatarIcon : int;
enum class EPrivacyConsentStatus : int;
} // namespace ServerData

namespace Morvik
{

/// The stored part of the profile.
struct SUserInfoRecord
{
    std::int64_t SaveCreatedAtSec = 0;
    int StoreVersion = 0;
    std::string NickName;
    OrvaneEngine::ECountryCode Country{};
    std::int64_t TimeZoneOffsetInMs = 0;
    ServerData::EPrivacyConsentStatus PrivacyConsent{};
    ServerData::EAvatarIcon AvatarIcon{};
};

/// The player's profile as the player and the device set it: when it was made, nickname, avatar, country, time-zone
/// offset, privacy consent and store version. The player's own changes are announced, so that they are saved.
class CUserInfo
{
public:
    explicit CUserInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sets the sub-model up from its part of the stored data; none counts as a record of defaults. A missing
    /// nickname is generated (and announced, so that it is saved); an avatar the game does not know becomes None.
    void Setup(const SUserInfoRecord* record = nullptr);
    /// A new player: made now, with a generated nickname.
    void FirstSetup();
    SUserInfoRecord Record() const;

    /// The icon when it is one the game knows, otherwise None.
    static ServerData::EAvatarIcon GetValidatedAvatarIcon(ServerData::EAvatarIcon icon);

    /// Empty until the player has a name.
    const std::string& NickName() const { return _nickName; }
    /// Stores the name as typed and announces it.
    void ChangeNickName(const std::string& nickName);
    /// None until the player picks one.
    ServerData::EAvatarIcon AvatarIcon() const { return _avatarIcon; }
    /// Stores the avatar and announces it.
    void ChangeAvatar(ServerData::EAvatarIcon avatarIcon);
    ServerData::EPrivacyConsentStatus PrivacyConsent() const { return _privacyConsent; }
    /// When this player was made, in seconds since 1970 (UTC).
    std::int64_t SaveCreatedAtSec() const { return _saveCreatedAtSec; }
    int StoreVersion() const { return _storeVersion; }
    OrvaneEngine::ECountryCode Country() const { return _country; }
    std::int64_t TimeZoneOffsetInMs() const { return _timeZoneOffsetInMs; }
    /// Keeps the answer and announces it, so that it is saved.
    void SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus status);

private:
    OrvaneEngine::IEventBus& _eventBus;
    /// Not determined until the player answers.
    ServerData::EPrivacyConsentStatus _privacyConsent{};
    std::string _nickName;
    std::int64_t _saveCreatedAtSec = 0;
    int _storeVersion = 0;
    OrvaneEngine::ECountryCode _country{};
    std::int64_t _timeZoneOffsetInMs = 0;
    ServerData::EAvatarIcon _avatarIcon{};
};

} // namespace Morvik
