#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/widgets/UiButton.h"
#include "data/weapons/EWeaponId.h"

#include <memory>

namespace OrvaneEngine
{
class CUiComponentImage;
class IEventBus;
} // namespace OrvaneEngine

namespace Morvik
{

class COfferRemainingTimer;
class IOffer;

/// A rifle's icon under the map's tray bar while the player holds a weapon offer for it: the rifle with the offer's
/// countdown, which opens the weapon offer pop-up on that offer. The weapon offer pop-up shrinks back into it.
class CWeaponTrayIcon final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(OrvaneEngine::IEventBus& eventBus) { _eventBus = &eventBus; }
    void Initialize() override;

    ServerData::EWeaponId Id() const { return _id; }
    const std::shared_ptr<IOffer>& Offer() const { return _offer; }
    void SetOffer(std::shared_ptr<IOffer> offer);
    /// Shows or hides the icon, with its countdown running only while it shows.
    void SetActive(bool value);
    bool IsShown() const;
    OrvaneEngine::CUiButton& Button() const { return *_button; }

protected:
    void OnDestroy() override;

private:
    void OnTap();

    ServerData::EWeaponId _id = ServerData::EWeaponId::None;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CRef<COfferRemainingTimer> _remainingTimer;
    /// Shows the rifle's own picture.
    Platform::COptionalRef<OrvaneEngine::CUiComponentImage> _rifleImage;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<IOffer> _offer;

    AUTHORED_FIELDS(CWeaponTrayIcon, _id, _button, _remainingTimer, _rifleImage)
};

} // namespace Morvik
