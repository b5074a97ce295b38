#pragma once

#include "platform/core/lifetime/ServiceRef.h"
#include "services/ads/AdTypes.h"
#include "game/ui/buttons/IBuyButtonHandler.h"

namespace OrvaneEngine
{
class IEventBus;
class IMenuManager;
} // namespace OrvaneEngine

namespace ServerData
{
enum class EAdPlacement : int;
}

namespace Morvik
{

class CSkipItsManager;
enum class EMenuId : int;
using Tessaro::EAdUnit;

/// Plays an advert for the button, or first offers one of the skip-it packs that would spare the player it. A pack
/// whose pop-up the menus cannot open is not offered: the advert is played as if it were declined.
class CBuyButtonAdHandler final : public IBuyButtonHandler
{
public:
    CBuyButtonAdHandler(OrvaneEngine::IEventBus& eventBus, CSkipItsManager& skipItsManager, const OrvaneEngine::IMenuManager* menuManager)
        : _eventBus(eventBus), _skipItsManager(skipItsManager), _menuManager(menuManager)
    {
    }

    CBuyButtonAdHandler& Init(ServerData::EAdPlacement placement, EAdUnit adUnit);
    Platform::CTask<> OnClick(std::function<void()> success, std::function<void()> fail, Platform::CCancellationToken token) override;

private:
    bool CanOpen(EMenuId menu) const;

    OrvaneEngine::IEventBus& _eventBus;
    CSkipItsManager& _skipItsManager;
    Platform::CServiceRef<const OrvaneEngine::IMenuManager> _menuManager;
    ServerData::EAdPlacement _adPlacement{};
    EAdUnit _adUnit{};
};

} // namespace Morvik
