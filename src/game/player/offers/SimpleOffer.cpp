#include "game/player/offers/SimpleOffer.h"

#include "data/values/IValueEntity.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "platform/core/Log.h"

namespace Morvik
{

void BookOfferPurchase(std::optional<int>& remainingBuyCount, const std::string& analyticsId)
{
    if (!remainingBuyCount)
    {
        return;
    }
    if (*remainingBuyCount == 0)
    {
        Platform::LogError("Trying to buy offer with no remaining buy count: {}", analyticsId);
        return;
    }
    --*remainingBuyCount;
}

CSimpleOffer::CSimpleOffer(std::string guid, std::shared_ptr<ServerData::IValueEntity> price,
                           std::shared_ptr<ServerData::IValueEntity> fakePrice, CRewards rewards, std::optional<int> remainingBuyCount,
                           std::optional<int> maxBuyCount, bool showBuyCount, std::string analyticsId, std::string countdownTitle,
                           std::shared_ptr<const ServerData::IOfferVisual> visual, std::vector<ServerData::EOfferTag> tags)
    : _guid(std::move(guid)),
      _price(std::move(price)),
      _fakePrice(std::move(fakePrice)),
      _rewards(std::move(rewards)),
      _remainingBuyCount(remainingBuyCount),
      _maxBuyCount(maxBuyCount),
      _showBuyCount(showBuyCount),
      _analyticsId(std::move(analyticsId)),
      _countdownTitle(std::move(countdownTitle)),
      _visual(std::move(visual)),
      _tags(std::move(tags))
{
}

bool CSimpleOffer::IsValidForShop(const CUserOfferInfo&) const
{
    return _remainingBuyCount != 0;
}

} // namespace Morvik
