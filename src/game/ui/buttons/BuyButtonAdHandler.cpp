#include "game/ui/buttons/BuyButtonAdHandler.h"

#include "engine/events/EventBus.h"
#include "engine/menus/MenuManager.h"
#include "data/values/EAdPlacement.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/ui/MenuSignals.h"
#include "game/player/purchases/SkipItsManager.h"

namespace Morvik
{

using namespace Platform;

CBuyButtonAdHandler& CBuyButtonAdHandler::Init(ServerData::EAdPlacement placement, EAdUnit adUnit)
{
    _adPlacement = placement;
    _adUnit = adUnit;
    return *this;
}

bool CBuyButtonAdHandler::CanOpen(EMenuId menu) const
{
    const auto* menus = dynamic_cast<const OrvaneEngine::CMenuManager*>(_menuManager.Get());
    return menus && menus->HasMenuReference(static_cast<std::int32_t>(menu));
}

CTask<> CBuyButtonAdHandler::OnClick(std::function<void()> success, std::function<void()> fail, CCancellationToken token)
{
    // The pop-ups take the callbacks over: they play the advert themselves when the player declines the pack.
    // An offer the menus cannot show would swallow the click: nothing opens, and the advert is never played.
    if (_skipItsManager.CanShowTiredPack() && CanOpen(EMenuId::SkipItsTiredPopUpMenu))
    {
        _eventBus.Send(COpenSkipItsTiredPackMenuSignal(_adPlacement, _adUnit, success, fail));
        co_return;
    }
    if (_skipItsManager.CanShowSpecialPack() && CanOpen(EMenuId::SkipItsPopUpMenu))
    {
        _eventBus.Send(COpenSkipItsSpecialPackMenuSignal(_adPlacement, _adUnit, success, fail));
        co_return;
    }
    auto response = co_await _eventBus.ProcessTaskAsync<CPlayAdRequest, CPlayAdResponse>(CPlayAdRequest(_adPlacement, _adUnit), token);
    if (response && response->IsSuccess)
    {
        if (success)
        {
            success();
        }
    }
    else if (fail)
    {
        fail();
    }
}

} // namespace Morvik
