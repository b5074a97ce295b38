#pragma once

#include <cstdint>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EPrivacyConsentStatus : int;
}

namespace Morvik
{

/// The player's profile: creation time, nickname, avatar and privacy consent.
// PENDING: the profile fields, the generated nickname, their change signals, and reading the consent back from the
// stored data are to come; the consent itself is kept and announced.
class CUserInfo
{
public:
    explicit CUserInfo(OrvaneEngine::IEventBus& eventBus) : _eventBus(eventBus) {}

    /// Sets the sub-model up from its part of the stored data.
    void Setup() {}
    /// Creation time and a generated nickname.
    void FirstSetup() {}

    /// Empty until the player has a name.
    const std::string& NickName() const { return _nickName; }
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
};

} // namespace Morvik
