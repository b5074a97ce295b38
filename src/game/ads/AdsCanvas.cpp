#include "game/ads/AdsCanvas.h"

#include "platform/scene/Object.h"
#include "services/ads/network/LocalMediationSdk.h"
#include "game/ads/UiAdPlaceholderScreen.h"

namespace Morvik
{

void CAdsCanvas::HandOver(Platform::CObject& root)
{
    auto* screen = root.GetComponentInChildren<CUiAdPlaceholderScreen>(true);
    if (!screen)
    {
        return;
    }
    _screen = *screen;
    screen->SetNetwork(_network.Get());
    if (_network)
    {
        _network->SetScreen(screen);
    }
}

void CAdsCanvas::TakeBack()
{
    // A show asked for afterwards fails rather than reaching a freed screen.
    if (_network)
    {
        _network->SetScreen(nullptr);
    }
}

} // namespace Morvik
