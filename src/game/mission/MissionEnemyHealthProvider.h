#pragma once

namespace ServerData
{
class CChapterConfig;
class CWeaponTierConfigBase;
enum class EMissionType : int;
} // namespace ServerData

namespace Morvik
{

class CChapterVariantProvider;
class CNewGamePlusProvider;
class CUser;

/// The health of a mission's enemies: across a chapter it climbs from the least to the most damage of the chapter's
/// weapon tier, and in a grinding mission it matches the player's own weapon.
class CMissionEnemyHealthProvider final
{
public:
    CMissionEnemyHealthProvider(CChapterVariantProvider& chapterVariantProvider, CNewGamePlusProvider& newGamePlusProvider,
                                const ServerData::CWeaponTierConfigBase& tiers, CUser& user)
        : _chapterVariantProvider(chapterVariantProvider), _newGamePlusProvider(newGamePlusProvider), _tiers(tiers), _user(user)
    {
    }

    /// The least damage of the first weapon tier.
    float GetBaseEnemyHealth() const;
    float GetEnemyHealth(const ServerData::CChapterConfig& chapterConfig, int missionIndex, ServerData::EMissionType missionType) const;
    /// min + index / (n - 1) * (max - min), in floats and unclamped.
    static float Interpolate(float minValue, float maxValue, int missionIndex, int missionCount);

private:
    CChapterVariantProvider& _chapterVariantProvider;
    CNewGamePlusProvider& _newGamePlusProvider;
    const ServerData::CWeaponTierConfigBase& _tiers;
    CUser& _user;
};

} // namespace Morvik
