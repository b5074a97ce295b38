#pragma once

#include "platform/scene/Component.h"
#include "game/messages/economy/EconomySignals.h"

#include <vector>

namespace Morvik
{

/// What the middle of an offer pop-up shows of the offer; it also says where each reward's fly-to particles start
/// when the offer is bought.
class CBasePopUpOfferContent : public Platform::CComponent
{
public:
    virtual std::vector<CRewardWithVisualSource> GetParticlesSource() const = 0;
};

} // namespace Morvik
