#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/core/lifetime/ServiceRef.h"
#include "platform/scene/Component.h"
#include "engine/lifecycle/IOrvaneFrameworkComponent.h"

#include <string>

namespace Platform
{
class CObject;
}

namespace OrvaneEngine
{
class CUiColorSwapper;
class CUiComponentImage;
class IEventBus;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EContractType : int;
}

namespace Morvik
{

class CResourceConfigs;
class CUserLiveEvents;

/// The contracts menu's title plate dressed for the tab: the plain plate and clock on the daily and weekly tabs, the
/// running live event's own banner and icon on the event tab.
class CContractsLiveEventBanner final : public Platform::CComponent, public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    void Inject(const CResourceConfigs& resourceConfigs, CUserLiveEvents& liveEvents, OrvaneEngine::IEventBus& eventBus);
    void Initialize() override;

    void Repaint(ServerData::EContractType type);
    /// Takes the active event's banner and icon; without an active event they stay as they are.
    void RepaintLiveEventVisual();

    bool ShowsLiveEventBanner() const;
    const std::string& BannerSprite() const { return _bannerSprite; }
    const std::string& IconSprite() const { return _iconSprite; }

private:
    Platform::CRef<Platform::CObject> _defaultBanner;
    Platform::CRef<Platform::CObject> _defaultIcon;
    Platform::CRef<Platform::CObject> _liveEventBanner;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _liveEventIcon;
    Platform::CRef<OrvaneEngine::CUiComponentImage> _liveEventBannerImage;
    Platform::CRef<OrvaneEngine::CUiColorSwapper> _titleColorSwapper;

    Platform::CServiceRef<const CResourceConfigs> _resourceConfigs;
    Platform::CServiceRef<CUserLiveEvents> _liveEvents;
    Platform::CServiceRef<OrvaneEngine::IEventBus> _eventBus;

    std::string _bannerSprite;
    std::string _iconSprite;

    AUTHORED_FIELDS(CContractsLiveEventBanner, _defaultBanner, _defaultIcon, _liveEventBanner, _liveEventIcon, _liveEventBannerImage,
                    _titleColorSwapper)
};

} // namespace Morvik
