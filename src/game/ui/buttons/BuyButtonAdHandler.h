#pragma once

#include "game/ui/buttons/IBuyButtonHandler.h"
#include "services/ads/AdTypes.h"

namespace OrvaneEngine
{
class IEventBus;
}

namespace ServerData
{
enum class EAdPlacement : int;
}

namespace Morvik
{

class CSkipItsManager;
using Tessaro::EAdUnit;

/// Plays an advert for the button, or first offers one of the skip-it packs that would spare the player it.
class CBuyButtonAdHandler final : public IBuyButtonHandler
{
public:
    CBuyButtonAdHandler(OrvaneEngine::IEventBus& eventBus, CSkipItsManager& skipItsManager)
        : _eventBus(eventBus), _skipItsManager(skipItsManager)
    {
    }

    CBuyButtonAdHandler& Init(ServerData::EAdPlacement placement, EAdUnit adUnit);
    Platform::CTask<> OnClick(std::function<void()> success, std::function<void()> fail, Platform::CCancellationToken token) override;

private:
    OrvaneEngine::IEventBus& _eventBus;
    CSkipItsManager& _skipItsManager;
    ServerData::EAdPlacement _adPlacement{};
    EAdUnit _adUnit{};
};

} // namespace Morvik
