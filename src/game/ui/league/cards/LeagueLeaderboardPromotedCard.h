#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/ui/league/cards/LeagueLeaderboardBaseCard.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentImage;
}

namespace Morvik
{

class CLeagueLeaderboardUserCardData;
class CWeaponGotoArmoryButton;

/// A preview of a player of the next league, stacked above the league table with that league's rank picture.
class CLeagueLeaderboardPromotedCard final : public CLeagueLeaderboardBaseCard
{
public:
    void Setup(const CLeagueLeaderboardUserCardData& data);
    /// The anchored y of its rectangle; x is kept.
    void SetPositionY(float y);
    void SetSiblingIndex(int index);

private:
    Platform::COptionalRef<CWeaponGotoArmoryButton> _weaponGotoArmory;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _rankIconImage;
    Platform::COptionalRef<Platform::CObject> _premiumBadge;

    AUTHORED_FIELDS_EXTEND(CLeagueLeaderboardPromotedCard, CLeagueLeaderboardBaseCard, _weaponGotoArmory, _rankIconImage, _premiumBadge)
};

} // namespace Morvik
