#pragma once

#include "game/messages/economy/ProgressionSignals.h"
#include "game/ui/menus/MorvikMenu.h"

#include <optional>

namespace Morvik
{

/// Hands the player a prize: an event reward, a chest, a briefcase.
// PENDING: the prize's reveal and its claim; until then it keeps the request.
class CClaimPrizeMenu final : public CMorvikMenu<CClaimPrizeMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::ClaimPrizeMenu; }
    /// Takes the request the menu will show; the menu manager calls it right before the menu opens.
    void Setup(const COpenClaimPrizeSignal& request) { _pendingRequest = request; }
    const std::optional<COpenClaimPrizeSignal>& PendingRequest() const { return _pendingRequest; }

private:
    std::optional<COpenClaimPrizeSignal> _pendingRequest;
};

} // namespace Morvik
