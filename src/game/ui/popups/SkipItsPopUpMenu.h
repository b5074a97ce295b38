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

using Tessaro::EAdUnit;

/// Offers a pack of skip-its for watching an advert.
// PENDING: the pack, its advert and its reward come with the skip-its pop-ups; until then it keeps what it was opened with.
class CSkipItsPopUpMenu final : public CMorvikMenu<CSkipItsPopUpMenu>
{
public:
    EMenuId MenuId() const override { return EMenuId::SkipItsPopUpMenu; }
    void Setup(ServerData::EAdPlacement adPlacement, EAdUnit adUnit, std::function<void()> onAdSuccess, std::function<void()> onAdFail)
    {
        _adPlacement = adPlacement;
        _adUnit = adUnit;
        _onAdSuccess = std::move(onAdSuccess);
        _onAdFail = std::move(onAdFail);
    }
    ServerData::EAdPlacement AdPlacement() const { return _adPlacement; }

private:
    ServerData::EAdPlacement _adPlacement{};
    EAdUnit _adUnit{};
    std::function<void()> _onAdSuccess;
    std::function<void()> _onAdFail;
};

} // namespace Morvik
