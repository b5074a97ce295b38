#pragma once

#include "data/records/user/UserInfoDto.h"

#include <cstdint>
#include <string>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// The profile's part of the saved player.
class CSavedUserInfoData final : public ServerData::IUserInfoData
{
public:
    static constexpr const char* MemberName = "_userInfoData";

    CSavedUserInfoData() = default;
    CSavedUserInfoData(std::int64_t saveCreatedAt, int storeVersion, std::string nickName, OrvaneEngine::ECountryCode country,
                       std::int64_t timeZoneOffsetInMs, ServerData::EPrivacyConsentStatus privacyConsent,
                       ServerData::EAvatarIcon avatarIcon)
        : _saveCreatedAt(saveCreatedAt),
          _storeVersion(storeVersion),
          _nickName(std::move(nickName)),
          _country(country),
          _timeZoneOffsetInMs(timeZoneOffsetInMs),
          _privacyConsent(privacyConsent),
          _avatarIcon(avatarIcon)
    {
    }

    std::int64_t SaveCreatedAtSec() const override { return _saveCreatedAt; }
    int StoreVersion() const override { return _storeVersion; }
    const std::string& NickName() const override { return _nickName; }
    OrvaneEngine::ECountryCode Country() const override { return _country; }
    std::int64_t TimeZoneOffsetInMs() const override { return _timeZoneOffsetInMs; }
    ServerData::EPrivacyConsentStatus PrivacyConsent() const override { return _privacyConsent; }
    ServerData::EAvatarIcon AvatarIcon() const override { return _avatarIcon; }

    Platform::CJson ToJson() const;
    static CSavedUserInfoData FromJson(const Platform::CJson& json);
    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::int64_t _saveCreatedAt = 0;
    int _storeVersion = 0;
    std::string _nickName;
    OrvaneEngine::ECountryCode _country{};
    std::int64_t _timeZoneOffsetInMs = 0;
    ServerData::EPrivacyConsentStatus _privacyConsent{};
    ServerData::EAvatarIcon _avatarIcon{};
};

} // namespace Morvik
