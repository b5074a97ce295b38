/*
 * Registers the two concrete offer classes under IClientOfferDto and defines the constructors that
 * build an offer from ready values. CDynamicOfferDto hands the shared terms down to
 * CClientOfferValues and stores only its own placement, icon, expiry, sort order, group and fake
 * countdown. CSimpleOfferDto inherits the shared constructor, so it has no definition of its own
 * here.
 */
#include "data/records/offers/ClientOfferDto.h"

namespace ServerData
{

REGISTER_WIRE_TYPE(IClientOfferDto, CSimpleOfferDto);
REGISTER_WIRE_TYPE(IClientOfferDto, CDynamicOfferDto);

// Values are stored as given, so a null price or an empty guid stays that way. An absent
// remainingBuyCount is kept apart from 0: the first means unlimited, the second sold out.
CClientOfferValues::CClientOfferValues(std::string guid, std::shared_ptr<IValueEntityDto> price, std::shared_ptr<IValueEntityDto> fakePrice,
                                       CNullableArray<std::shared_ptr<IValueEntityDto>> rewards, std::string analyticsId,
                                       std::string countdownTitle, std::optional<int> remainingBuyCount, std::optional<int> maxBuyCount,
                                       bool showBuyCount, std::shared_ptr<IOfferVisualDto> visual, CNullableArray<EOfferTag> tags)
    : _guid(std::move(guid)),
      _price(std::move(price)),
      _fakePrice(std::move(fakePrice)),
      _rewards(std::move(rewards)),
      _analyticsId(std::move(analyticsId)),
      _countdownTitle(std::move(countdownTitle)),
      _remainingBuyCount(remainingBuyCount),
      _maxBuyCount(maxBuyCount),
      _showBuyCount(showBuyCount),
      _visual(std::move(visual)),
      _tags(std::move(tags))
{
}

// remainingBuyCount and maxBuyCount are neighbours of the same type, so swapping them at a call
// still compiles. The initialisers follow the member order, which puts the expiration before the
// sort order, unlike the parameters.
CDynamicOfferDto::CDynamicOfferDto(std::string guid, std::shared_ptr<IValueEntityDto> price, std::shared_ptr<IValueEntityDto> fakePrice,
                                   CNullableArray<std::shared_ptr<IValueEntityDto>> rewards, std::string analyticsId,
                                   std::string countdownTitle, EOfferPlacement placement, ETrayIcon trayIcon, int frontendOrderPriority,
                                   std::optional<std::int64_t> expirationTimeInMs, std::optional<int> remainingBuyCount,
                                   std::optional<int> maxBuyCount, bool showBuyCount, std::optional<COfferGroupDto> group,
                                   std::shared_ptr<IOfferVisualDto> visual, CNullableArray<EOfferTag> tags,
                                   std::optional<std::int64_t> fakeTimeDurationInMs)
    : CClientOfferValues(std::move(guid), std::move(price), std::move(fakePrice), std::move(rewards), std::move(analyticsId),
                         std::move(countdownTitle), remainingBuyCount, maxBuyCount, showBuyCount, std::move(visual), std::move(tags)),
      _placement(placement),
      _trayIcon(trayIcon),
      _expirationTimeInMs(expirationTimeInMs),
      _frontendOrderPriority(frontendOrderPriority),
      _group(std::move(group)),
      _fakeTimeDurationInMs(fakeTimeDurationInMs)
{
}

} // namespace ServerData
