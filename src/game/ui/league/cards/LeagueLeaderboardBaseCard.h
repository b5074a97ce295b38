#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "data/weapons/EWeaponId.h"
#include "game/config/CountryFlagConfig.h"

#include <string>

namespace Platform
{
class CRectTransform;
}

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
} // namespace OrvaneEngine

namespace ServerData
{
class CWeaponsConfigBase;
}

namespace Morvik
{

class COpponentAvatarGenerator;
class CResourceConfigs;
class CUserAvatarHandler;
class CUserWeapons;
class CWeaponRarityCard;

/// What every league card shows: a nickname, a flag, kills and headshots, and on the cards that have them the stars
/// and the equipped rifle in its rarity's frame.
class CLeagueLeaderboardBaseCard : public Platform::CComponent
{
public:
    /// The inline star drawn before a star count.
    static constexpr const char* StarSprite = "<sprite name=\"icons/star\">";

    void Inject(COpponentAvatarGenerator& opponentAvatarGenerator, CUserAvatarHandler& userAvatarHandler,
                const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                const CUserWeapons& userWeapons);

    /// Name, flag (hidden for None), kills and headshots; the rarity frame hidden.
    void BaseSetup(const std::string& userName, ECountryFlagIcon flagIcon, int kills, int headshots);
    /// BaseSetup, then the stars and the rifle with its rarity frame.
    void Setup(const std::string& userName, ECountryFlagIcon flagIcon, int rank, int kills, int headshots, ServerData::EWeaponId weaponId);
    void Setup(const std::string& userName, ECountryFlagIcon flagIcon, int kills, int headshots)
    {
        BaseSetup(userName, flagIcon, kills, headshots);
    }
    void SetActive(bool isActive);

    OrvaneEngine::CUiComponentImage& AvatarImage() const;
    Platform::CRectTransform& RectTransform() const;

protected:
    void Awake() override;

    Platform::COptionalRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<OrvaneEngine::CUiComponentText> _nameText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentText> _rankText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _killsText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _headshotText;
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _weaponImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _avatarImage;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _flagImage;
    Platform::COptionalRef<CWeaponRarityCard> _weaponRarityCard;

    Platform::CServiceRef<COpponentAvatarGenerator> _opponentAvatarGenerator;
    Platform::CServiceRef<CUserAvatarHandler> _userAvatarHandler;
    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<const ServerData::CWeaponsConfigBase> _weaponsConfig;
    Platform::CServiceRef<const CUserWeapons> _userWeapons;

    AUTHORED_FIELDS(CLeagueLeaderboardBaseCard, _rectTransform, _nameText, _rankText, _killsText, _headshotText, _weaponImage, _avatarImage,
                    _flagImage, _weaponRarityCard)
};

} // namespace Morvik
