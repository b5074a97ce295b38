#pragma once

namespace ServerData
{

/// After how many missions special offers show in the store and as pop-ups.
class CShopSpecialOffersConfig final
{
public:
    static constexpr int CompleteMissionToShowInStore = 0;
    static constexpr int CountPlayMissionsToShowNextPopUpOffer = 5;
    static constexpr int CompleteMissionToShowInPopUp = 16;
};

} // namespace ServerData
