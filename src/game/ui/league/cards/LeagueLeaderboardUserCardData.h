#pragma once

#include "platform/core/lifetime/Ref.h"
#include "engine/pooledview/IPooledViewDataItem.h"
#include "data/features/leagues/LeaguesConfigBase.h"
#include "data/weapons/EWeaponId.h"
#include "game/config/CountryFlagConfig.h"

#include <memory>
#include <string>

namespace Morvik
{

class CLeagueLeaderboardViewList;

/// One player as a league card shows it: a row of the player's league table, or a preview row of the next league.
class CLeagueLeaderboardUserCardData final : public OrvaneEngine::IPooledViewDataItem
{
public:
    /// A row of the league table; its league stays None.
    static std::shared_ptr<CLeagueLeaderboardUserCardData>
    CreateNormalUserData(std::string name, bool isPlayer, int position, ECountryFlagIcon flagIcon, int countKills, int countHeadshots,
                         int rankCount, ServerData::EWeaponId usedWeaponId, int avatarIconIndex, bool isUserCollectionAvatarIcon,
                         Platform::CRef<CLeagueLeaderboardViewList> parent, bool isPremium = false);
    /// A row of the next league: never the player, no position, no list.
    static std::shared_ptr<CLeagueLeaderboardUserCardData> CreatePromotedUserData(std::string name, ServerData::ELeagueRankId rankId,
                                                                                  ECountryFlagIcon flagIcon, int countKills,
                                                                                  int countHeadshots, int rankCount,
                                                                                  ServerData::EWeaponId usedWeaponId, int avatarIconIndex,
                                                                                  bool isUserCollectionAvatarIcon, bool isPremium = false);

    /// The nickname as the player or the server wrote it: text to show, never markup.
    const std::string& Name() const { return _name; }
    ServerData::ELeagueRankId RankId() const { return _rankId; }
    /// 1-based place in the sorted table; 0 in a preview row.
    int Position() const { return _position; }
    ECountryFlagIcon FlagIcon() const { return _flagIcon; }
    int CountKills() const { return _countKills; }
    int CountHeadshots() const { return _countHeadshots; }
    /// The player's stars.
    int RankCount() const { return _rankCount; }
    ServerData::EWeaponId UsedWeaponId() const { return _usedWeaponId; }
    int AvatarIconIndex() const { return _avatarIconIndex; }
    bool IsUserCollectionAvatarIcon() const { return _isUserCollectionAvatarIcon; }
    bool IsPlayer() const { return _isPlayer; }
    bool IsPremium() const { return _isPremium; }
    /// The list that owns a table row; empty in a preview row.
    const Platform::CRef<CLeagueLeaderboardViewList>& Parent() const { return _parent; }

private:
    std::string _name;
    ServerData::ELeagueRankId _rankId = ServerData::ELeagueRankId::None;
    int _position = 0;
    ECountryFlagIcon _flagIcon = ECountryFlagIcon::None;
    int _countKills = 0;
    int _countHeadshots = 0;
    int _rankCount = 0;
    ServerData::EWeaponId _usedWeaponId = ServerData::EWeaponId::None;
    int _avatarIconIndex = 0;
    bool _isUserCollectionAvatarIcon = false;
    bool _isPlayer = false;
    bool _isPremium = false;
    Platform::CRef<CLeagueLeaderboardViewList> _parent;
};

} // namespace Morvik
