/*
 * Builds the records that the league cards read, with one factory for table rows and one for
 * preview rows. Each factory fills a fresh record's private fields directly and returns shared
 * ownership of it; as the class has no setters, a record stays as it was built. Fields that a
 * factory does not take keep the defaults given in the class.
 */
#include "game/ui/league/cards/LeagueLeaderboardUserCardData.h"

namespace Morvik
{

std::shared_ptr<CLeagueLeaderboardUserCardData>
CLeagueLeaderboardUserCardData::CreateNormalUserData(std::string name, bool isPlayer, int position, ECountryFlagIcon flagIcon,
                                                     int countKills, int countHeadshots, int rankCount, ServerData::EWeaponId usedWeaponId,
                                                     int avatarIconIndex, bool isUserCollectionAvatarIcon,
                                                     Platform::CRef<CLeagueLeaderboardViewList> parent, bool isPremium)
{
    // make_shared needs a public default constructor; the private fields are open here because the
    // factory is a static member.
    auto data = std::make_shared<CLeagueLeaderboardUserCardData>();
    data->_name = std::move(name);
    data->_isPlayer = isPlayer;
    data->_position = position;
    data->_flagIcon = flagIcon;
    data->_countKills = countKills;
    data->_countHeadshots = countHeadshots;
    data->_rankCount = rankCount;
    data->_usedWeaponId = usedWeaponId;
    data->_avatarIconIndex = avatarIconIndex;
    data->_isUserCollectionAvatarIcon = isUserCollectionAvatarIcon;
    data->_parent = std::move(parent);
    data->_isPremium = isPremium;
    return data;
}

std::shared_ptr<CLeagueLeaderboardUserCardData> CLeagueLeaderboardUserCardData::CreatePromotedUserData(
    std::string name, ServerData::ELeagueRankId rankId, ECountryFlagIcon flagIcon, int countKills, int countHeadshots, int rankCount,
    ServerData::EWeaponId usedWeaponId, int avatarIconIndex, bool isUserCollectionAvatarIcon, bool isPremium)
{
    auto data = std::make_shared<CLeagueLeaderboardUserCardData>();
    data->_name = std::move(name);
    // The promoted card looks up its rank picture by this league.
    data->_rankId = rankId;
    data->_flagIcon = flagIcon;
    data->_countKills = countKills;
    data->_countHeadshots = countHeadshots;
    data->_rankCount = rankCount;
    data->_usedWeaponId = usedWeaponId;
    data->_avatarIconIndex = avatarIconIndex;
    data->_isUserCollectionAvatarIcon = isUserCollectionAvatarIcon;
    data->_isPremium = isPremium;
    return data;
}

} // namespace Morvik
