#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"

namespace Morvik
{

/// Offers a subscriber's rifle for one mission before it starts.
// PENDING: the rifle preview and its buttons come with the subscription offers; until then it keeps what it was opened with.
class CSubscriptionTryGunMenu final : public CMorvikMenu<CSubscriptionTryGunMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SubscriptionTryGunMenu; }
    /// Set right before the menu opens.
    SMissionPlayData MissionData{};
};

} // namespace Morvik
