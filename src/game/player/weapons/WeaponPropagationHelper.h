#pragma once

namespace ServerData
{
class CWeaponConfig;
class CWeaponsConfigBase;
} // namespace ServerData

namespace Morvik
{

class CUser;
class IRemoteConfig;

/// Names the hard-currency weapon of the chapter being played and says when the game should promote it.
class CWeaponPropagationHelper final
{
public:
    static constexpr int RequiredMissionsPlayedToShow = 5;

    void Inject(CUser& user, IRemoteConfig& remoteConfig, const ServerData::CWeaponsConfigBase& weaponsConfig)
    {
        _user = &user;
        _remoteConfig = &remoteConfig;
        _weaponsConfig = &weaponsConfig;
    }

    /// The first weapon whose tier is the current chapter's number and whose price is hard currency, or null.
    const ServerData::CWeaponConfig* GetCurrentWeaponForChapter() const;
    bool CanBuyWeaponInChapter() const;

private:
    CUser* _user = nullptr;
    IRemoteConfig* _remoteConfig = nullptr;
    const ServerData::CWeaponsConfigBase* _weaponsConfig = nullptr;
};

} // namespace Morvik
