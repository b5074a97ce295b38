#pragma once

#include "platform/core/tasks/Task.h"
#include "game/ui/menus/MorvikMenu.h"

#include <functional>
#include <utility>

namespace ServerData
{
enum class EAdPlacement : int;
}

namespace Tessaro
{
enum class EAdUnit : int;
}

namespace Morvik
{

/// The rewarded advert a skip-its pop-up was opened in front of: where it plays and what the ad button that asked
/// for it does when it ends.
struct SSkipItsAdRequest
{
    ServerData::EAdPlacement Placement{};
    Tessaro::EAdUnit Unit{};
    std::function<void()> OnSuccess;
    std::function<void()> OnFail;
};

/// Asks for the advert and runs its success or fail action, whichever the answer says; a missing action is skipped.
/// A player who owns a skip-it by now (one just bought in the pop-up) has it spent instead, and that is a success.
Platform::CTask<> PlaySkipItsAdvert(OrvaneEngine::IEventBus& bus, SSkipItsAdRequest request);

/// What both skip-its pop-ups share: they stand in front of a rewarded advert, keep the request they were opened
/// with, and make it once they have closed, whether the player bought a pack or not.
template <class TMenu>
class CSkipItsPackMenu : public CMorvikMenu<TMenu>
{
public:
    void Setup(ServerData::EAdPlacement adPlacement, Tessaro::EAdUnit adUnit, std::function<void()> onAdSuccess,
               std::function<void()> onAdFail)
    {
        _adPlacement = adPlacement;
        _adUnit = adUnit;
        _onSuccessAdAction = std::move(onAdSuccess);
        _onFailAdAction = std::move(onAdFail);
        _hasSetup = true;
        _adPending = true;
    }

    bool HasSetup() const { return _hasSetup; }
    ServerData::EAdPlacement AdPlacement() const { return _adPlacement; }

protected:
    /// The advert runs on its own: it ends with the menu object, never with the menu's closing. Each request is made
    /// once: a later opening without one of its own (a menu toggled open by id) must not pay the last advert again.
    void PlayRequestedAdvert()
    {
        if (!_adPending)
        {
            return;
        }
        _adPending = false;
        PlaySkipItsAdvert(this->Bus(), SSkipItsAdRequest{_adPlacement, _adUnit, std::exchange(_onSuccessAdAction, nullptr),
                                                         std::exchange(_onFailAdAction, nullptr)})
            .OwnedBy(*this)
            .Forget();
    }

private:
    ServerData::EAdPlacement _adPlacement{};
    Tessaro::EAdUnit _adUnit{};
    std::function<void()> _onSuccessAdAction;
    std::function<void()> _onFailAdAction;
    bool _hasSetup = false;
    bool _adPending = false;
};

} // namespace Morvik
