#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/core/tasks/Task.h"
#include "platform/ui/RectTransform.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/ui/tray/offers/PopUpDynamicOfferTrayIcon.h"

namespace Morvik
{

class CConnectionStatusProvider;
class IRemoteConfig;

/// The daily gold-for-an-advert icon: "x" and the amount, a tap that plays a rewarded advert and pays the gold, which
/// flies from the icon to the top bar. Offline it only says so. The offer's claim flag lets a day pay once.
class CHardCurrencyForAdTrayIcon final : public CPopUpDynamicOfferTrayIcon, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(CTrayIconFactory& iconFactory, OrvaneEngine::IEventBus& eventBus, CConnectionStatusProvider& connectionStatus,
                IRemoteConfig& remoteConfig);
    void Initialize() override;

    /// Whether a claim (its advert, then the grant) is under way.
    bool IsClaiming() const { return _claiming; }

protected:
    void OnClick() override;

private:
    void RefreshAmount();
    Platform::CTask<> ClaimAsync();

    Platform::CRef<OrvaneEngine::CUiComponentText> _amountText;
    Platform::CRef<Platform::CRectTransform> _particleSource;
    Platform::CServiceRef<CConnectionStatusProvider> _connectionStatus;
    Platform::CServiceRef<IRemoteConfig> _remoteConfig;
    bool _claiming = false;

    AUTHORED_FIELDS_EXTEND(CHardCurrencyForAdTrayIcon, CPopUpDynamicOfferTrayIcon, _amountText, _particleSource)
};

} // namespace Morvik
