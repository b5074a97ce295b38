/*
 * Declares the base on which offer icons in the tray are built. It owns the button, the picture,
 * the stored candidate and the active flag, while derived icons reach them through OfferData(),
 * IsActive(), Icon() and EventBus(). They vary the tap, the height, Set and SetActive, and an
 * override of the last two should call the base version to keep the stored state right.
 */
#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "engine/uiwrappers/UiComponentImage.h"
#include "engine/widgets/UiButton.h"
#include "game/ui/tray/IDynamicTrayIcon.h"
#include "game/ui/tray/TrayIconCandidateData.h"

#include <memory>
#include <optional>
#include <string>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

class CTrayIconFactory;
class IDynamicOffer;

/// A tray icon for one of the player's offers: the picture the offer asks for, and a tap that opens the offer's
/// pop-up, which grows from the icon and shrinks back into it. The other offer icons build on it.
class CPopUpDynamicOfferTrayIcon : public Platform::CComponent,
                                   public IDynamicTrayIcon,
                                   public IDynamicOfferTrayIcon,
                                   public OrvaneEngine::OrvaneFramework::IConstructable
{
public:
    static constexpr int DefaultLayoutHeight = 32;

    void Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus);
    void Construct() override;

    Platform::CRectTransform& RectTransform() override;
    Platform::CObject& GameObject() final { return Object(); }
    int LayoutHeight() const override { return DefaultLayoutHeight; }
    void SetTarget(Platform::CRectTransform& cell) final;
    void Set(const CTrayIconCandidateData& candidate) override;
    void SetActive(bool value) override;
    CTrayIconKind GetIconType() const final;

    std::string OfferGuid() const final;
    std::string GroupOfferGuid() const final;

    // The reference is to the member itself, so the next Set changes what it points to; copy the
    // pointer to hold one offer across a wait.
    const std::shared_ptr<IDynamicOffer>& OfferData() const { return _offerData; }
    bool IsActive() const { return _isActive; }

protected:
    virtual void OnClick();

    // Valid only after Inject, as it dereferences the stored service.
    OrvaneEngine::IEventBus& EventBus() const { return *_eventBus; }
    OrvaneEngine::CUiComponentImage& Icon() const { return *_icon; }

private:
    void PaintSprite();

    Platform::CRef<OrvaneEngine::CUiComponentImage> _icon;
    // Empty until the first Set.
    std::optional<CTrayIconCandidateData> _trayIconCandidateData;
    Platform::CRef<OrvaneEngine::CUiButton> _button;
    Platform::CServiceRef<CTrayIconFactory> _iconFactory;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;
    std::shared_ptr<IDynamicOffer> _offerData;
    // The value of the last SetActive call, or the object's own state as Construct found it.
    bool _isActive = false;

    AUTHORED_FIELDS(CPopUpDynamicOfferTrayIcon, _icon)
};

} // namespace Morvik
