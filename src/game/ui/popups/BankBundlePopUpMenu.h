#pragma once

#include "platform/core/lifetime/Ref.h"
#include "game/ui/menus/MorvikMenu.h"

#include <memory>

namespace Morvik
{

class IOffer;

/// Shows the bank bundle offer: several currencies at once for one price.
// PENDING: the rewards, the price and the buy button come with the store offers; until then it keeps what it was opened with.
class CBankBundlePopUpMenu final : public CMorvikMenu<CBankBundlePopUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::BankBundlePopUpMenu; }
    void Setup(Platform::CRef<Platform::CObject> trayIconTransform, std::shared_ptr<IOffer> offer,
               Platform::CRef<Platform::CObject> overridePulseTransform)
    {
        _trayIcon = trayIconTransform;
        _offer = std::move(offer);
        _pulseTransform = overridePulseTransform;
    }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }

private:
    Platform::CRef<Platform::CObject> _trayIcon;
    std::shared_ptr<IOffer> _offer;
    Platform::CRef<Platform::CObject> _pulseTransform;
};

} // namespace Morvik
