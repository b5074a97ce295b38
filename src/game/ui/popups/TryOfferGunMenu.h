#pragma once

#include "game/messages/ui/DialogSignals.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

class IOffer;

/// Lets the player try an offered rifle in the next mission.
// PENDING: the rifle's card and its buttons come with the try-gun offers; until then it keeps what it was opened with.
class CTryOfferGunMenu final : public CMorvikMenu<CTryOfferGunMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::TryOfferGunMenu; }
    void Setup(std::shared_ptr<IOffer> offer, const ServerData::CCampaignChapterConfig* chapterConfig,
               const ServerData::CMissionConfig* missionConfig)
    {
        _offer = std::move(offer);
        _missionData = {chapterConfig, missionConfig};
    }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }

private:
    std::shared_ptr<IOffer> _offer;
    SMissionPlayData _missionData{};
};

} // namespace Morvik
