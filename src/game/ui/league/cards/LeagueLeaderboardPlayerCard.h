#pragma once

#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/ui/league/cards/LeagueLeaderboardBaseCard.h"

#include <string>

namespace OrvaneEngine
{
class CUiComponentImage;
class CUiComponentText;
class ITranslation;
} // namespace OrvaneEngine

namespace Morvik
{

class CUser;
class CUserLeagues;

/// The player's own statistics card on the world ranking: nickname, kills, headshots, rifles owned of all, the
/// league's picture and where the player stands in the world ("Top n%").
class CLeagueLeaderboardPlayerCard final : public CLeagueLeaderboardBaseCard,
                                           public OrvaneEngine::OrvaneFramework::IInitializable,
                                           public OrvaneEngine::OrvaneFramework::IDestroyable
{
public:
    void Inject(COpponentAvatarGenerator& opponentAvatarGenerator, CUserAvatarHandler& userAvatarHandler,
                const CResourceConfigs& resourceConfigs, const ServerData::CWeaponsConfigBase& weaponsConfig,
                const CUserWeapons& userWeapons, const CUserLeagues& userLeagues, OrvaneEngine::ITranslation& translation, CUser& user);
    void Initialize() override;
    void OnObjectDestroy() override;

    void Repaint();
    void RepaintPlayerGloballyPosition();
    void RepaintWeapon();
    void RepaintAvatar();
    void RepaintRank();

    /// The number of "Top n%": one decimal below ten percent, whole percent from there; "." in every language.
    static std::string FormatGlobalPercent(float fraction);

private:
    void OnLanguageChanged(const OrvaneEngine::ITranslation& translation);

    Platform::CRef<OrvaneEngine::CUiComponentText> _weaponProgressText;
    Platform::CRef<OrvaneEngine::CUiComponentText> _topPlayerText;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rankImage;

    Platform::CServiceRef<const CUserLeagues> _userLeagues;
    Platform::CServiceRef<OrvaneEngine::ITranslation> _translation;
    Platform::CServiceRef<CUser> _user;

    AUTHORED_FIELDS_EXTEND(CLeagueLeaderboardPlayerCard, CLeagueLeaderboardBaseCard, _weaponProgressText, _topPlayerText, _rankImage)
};

} // namespace Morvik
