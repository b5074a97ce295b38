#pragma once

#include "game/ui/menus/MorvikMenu.h"

#include <functional>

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

/// What both skip-its pop-ups share: they stand in for a rewarded advert, so they keep the advert's placement,
/// unit and callbacks they were opened with, to play it or report its end.
// PENDING: the packs, their advert and their reward come with the skip-its pop-ups; until then they keep what they were opened with.
template <class TMenu>
class CSkipItsPackMenu : public CMorvikMenu<TMenu>
{
public:
    void Setup(ServerData::EAdPlacement adPlacement, Tessaro::EAdUnit adUnit, std::function<void()> onAdSuccess,
               std::function<void()> onAdFail)
    {
        _adPlacement = adPlacement;
        _adUnit = adUnit;
        _onAdSuccess = std::move(onAdSuccess);
        _onAdFail = std::move(onAdFail);
    }

private:
    ServerData::EAdPlacement _adPlacement{};
    Tessaro::EAdUnit _adUnit{};
    std::function<void()> _onAdSuccess;
    std::function<void()> _onAdFail;
};

} // namespace Morvik
