#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

struct COpenClaimPrizeSignal;

/// Hands the player a prize: an event reward, a chest, a briefcase.
// PENDING: the prize's reveal and its claim come with the claim-prize menu; until then it keeps the request.
class CClaimPrizeMenu final : public CMorvikMenu<CClaimPrizeMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ClaimPrizeMenu; }
    /// Set right before the menu opens.
    std::shared_ptr<const COpenClaimPrizeSignal> PendingRequest;
};

} // namespace Morvik
