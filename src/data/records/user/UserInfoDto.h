#pragma once

#include "engine/locale/CountryCodes.h"
#include "data/net/WireFormat.h"
#include "data/records/user/EAvatarIcon.h"

#include <cstdint>
#include <string>

namespace ServerData
{

/// Whether the player was asked for privacy consent and what they answered.
enum class EPrivacyConsentStatus : int
{
    NotDetermined = 0,
    NotRequired = 1,
    Accepted = 2,
};
ENUM_NAMES(EPrivacyConsentStatus, NotDetermined, NotRequired, Accepted)

/// The player's profile as the player model sets itself up from it.
class IUserInfoData
{
public:
    virtual ~IUserInfoData() = default;
    /// Unix seconds at which the player's data was first made.
    virtual std::int64_t SaveCreatedAtSec() const = 0;
    /// Kept with the player's data; only stored and reported to analytics.
    virtual int StoreVersion() const = 0;
    virtual const std::string& NickName() const = 0;
    virtual OrvaneEngine::ECountryCode Country() const = 0;
    virtual std::int64_t TimeZoneOffsetInMs() const = 0;
    virtual EPrivacyConsentStatus PrivacyConsent() const = 0;
    virtual EAvatarIcon AvatarIcon() const = 0;
};

/// The profile's values behind IUserInfoData. The server's record and the saved player both keep them, each under keys
/// of its own.
class CUserInfoValues : public IUserInfoData
{
public:
    CUserInfoValues() = default;
    CUserInfoValues(std::int64_t saveCreatedAtSec, int storeVersion, std::string nickName, OrvaneEngine::ECountryCode country,
                    std::int64_t timeZoneOffsetInMs, EPrivacyConsentStatus privacyConsent, EAvatarIcon avatarIcon)
        : _saveCreatedAtSec(saveCreatedAtSec),
          _storeVersion(storeVersion),
          _nickName(std::move(nickName)),
          _country(country),
          _timeZoneOffsetInMs(timeZoneOffsetInMs),
          _privacyConsent(privacyConsent),
          _avatarIcon(avatarIcon)
    {
    }
    explicit CUserInfoValues(const IUserInfoData& data)
        : CUserInfoValues(data.SaveCreatedAtSec(), data.StoreVersion(), data.NickName(), data.Country(), data.TimeZoneOffsetInMs(),
                          data.PrivacyConsent(), data.AvatarIcon())
    {
    }

    std::int64_t SaveCreatedAtSec() const override { return _saveCreatedAtSec; }
    int StoreVersion() const override { return _storeVersion; }
    const std::string& NickName() const override { return _nickName; }
    OrvaneEngine::ECountryCode Country() const override { return _country; }
    std::int64_t TimeZoneOffsetInMs() const override { return _timeZoneOffsetInMs; }
    EPrivacyConsentStatus PrivacyConsent() const override { return _privacyConsent; }
    EAvatarIcon AvatarIcon() const override { return _avatarIcon; }

protected:
    std::int64_t _saveCreatedAtSec = 0;
    int _storeVersion = 0;
    std::string _nickName;
    OrvaneEngine::ECountryCode _country{};
    std::int64_t _timeZoneOffsetInMs = 0;
    EPrivacyConsentStatus _privacyConsent{};
    EAvatarIcon _avatarIcon{};
};

/// The player's profile and device-independent information.
class CUserInfoDto final : public CUserInfoValues
{
public:
    CUserInfoDto() = default;
    CUserInfoDto(std::int64_t saveCreatedAtSec, int storeVersion, OrvaneEngine::ECountryCode country, EAvatarIcon avatarIcon,
                 std::int64_t timeZoneOffsetInMs, EPrivacyConsentStatus privacyConsent, std::string nickName)
        : CUserInfoValues(saveCreatedAtSec, storeVersion, std::move(nickName), country, timeZoneOffsetInMs, privacyConsent, avatarIcon)
    {
    }
    explicit CUserInfoDto(const IUserInfoData& data) : CUserInfoValues(data) {}

private:
    WIRE_FIELDS_COMPILED_ONCE(CUserInfoDto, _saveCreatedAtSec, _storeVersion, _nickName, _country, _timeZoneOffsetInMs, _privacyConsent,
                              _avatarIcon)
};

} // namespace ServerData
