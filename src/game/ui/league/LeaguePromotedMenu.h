#pragma once

#include "game/ui/menus/MorvikMenu.h"

namespace ServerData
{
enum class ELeagueRankId : int;
}

namespace Morvik
{

/// Celebrates a league promotion: the old league turns into the new one and pays its rewards.
// PENDING: the ranks' pictures, the change and the rewards come with the league screens; until then it keeps the
// ranks.
class CLeaguePromotedMenu final : public CMorvikMenu<CLeaguePromotedMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::LeaguePromotedMenu; }
    EInputLockLayer InputLockLayer() const override;
    void Setup(ServerData::ELeagueRankId prevRankId, ServerData::ELeagueRankId newRankId)
    {
        _prevRankId = prevRankId;
        _newRankId = newRankId;
    }
    ServerData::ELeagueRankId NewRankId() const { return _newRankId; }

private:
    ServerData::ELeagueRankId _prevRankId{};
    ServerData::ELeagueRankId _newRankId{};
};

} // namespace Morvik
