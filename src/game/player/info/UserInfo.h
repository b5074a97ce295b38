#pragma once

#include <cstdint>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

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
    std::string NickName;
    ServerData::EAvatarIcon AvatarIcon{};
};

/// The player's profile: nickname, avatar and privacy consent. Changes are announced, so that they are saved.
// PENDING: the creation time, the generated nickname and reading the consent back from the stored data are to come.
class CUserInfo
{
public:
    explicit CUserInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sets the sub-model up from its part of the stored data; none keeps the new player's values.
    void Setup(const SUserInfoRecord* record = nullptr);
    void FirstSetup() {}
    SUserInfoRecord Record() const { return {_nickName, _avatarIcon}; }

    /// Empty until the player has a name.
    const std::string& NickName() const { return _nickName; }
    /// Stores the name as typed and announces it.
    void ChangeNickName(const std::string& nickName);
    /// None until the player picks one.
    ServerData::EAvatarIcon AvatarIcon() const { return _avatarIcon; }
    /// Stores the avatar and announces it.
    void ChangeAvatar(ServerData::EAvatarIcon avatarIcon);
    ServerData::EPrivacyConsentStatus PrivacyConsent() const { return _privacyConsent; }
    /// When this save was first made, in seconds since 1970 (UTC); 0 until it is kept.
    std::int64_t SaveCreatedAtSec() const { return _saveCreatedAtSec; }
    /// Keeps the answer and announces it, so that it is saved.
    void SetPrivacyConsentStatus(ServerData::EPrivacyConsentStatus status);

private:
    OrvaneEngine::IEventBus& _eventBus;
    /// Not determined until the player answers.
    ServerData::EPrivacyConsentStatus _privacyConsent{};
    std::string _nickName;
    std::int64_t _saveCreatedAtSec = 0;
    ServerData::EAvatarIcon _avatarIcon{};
};

} // namespace Morvik
