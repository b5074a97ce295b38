#pragma once

namespace Morvik
{

/// Where the do-you-want-ads prompt reports the player's answer.
class IDoYouWantAdsAnalytics
{
public:
    virtual ~IDoYouWantAdsAnalytics() = default;
    /// True from a button that closes the prompt and keeps the adverts, false from one that leads to the no-ads offer.
    virtual void OnButtonClicked(bool isCloseMenuOptionPressed) = 0;
};

} // namespace Morvik
