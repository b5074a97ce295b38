/*
 * Teaches a mapper to turn offer records into the objects the game works with. Constructing the
 * registrar adds three conversions, and after that it is no longer needed. Group payloads and
 * groups are built straight from their records, while an offer record first has its price, fake
 * price and rewards converted and is then built as a dynamic or a simple offer, depending on its
 * runtime type. Nested values go back through the same mapper.
 */
#include "game/player/offers/OfferMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/records/offers/OffersDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/offers/StandardOfferVisual.h"
#include "game/player/offers/DynamicOffer.h"
#include "game/player/offers/SimpleOffer.h"

#include <functional>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace OfferMapperDetail
{

using PEntityDto = std::shared_ptr<IValueEntityDto>;
using PEntity = std::shared_ptr<IValueEntity>;
using PVisualDto = std::shared_ptr<IOfferVisualDto>;
using PVisual = std::shared_ptr<IOfferVisual>;
using POfferDto = std::shared_ptr<IClientOfferDto>;
using POffer = std::shared_ptr<IOffer>;
using PGroup = std::shared_ptr<const COfferGroup>;
using PPayload = std::shared_ptr<const COfferGroupPayload>;

// A record without tags gives an empty list, so the offers need no separate case for absent tags.
std::vector<EOfferTag> TagsOf(const CNullableArray<EOfferTag>& tags)
{
    return tags.value_or(std::vector<EOfferTag>{});
}

} // namespace OfferMapperDetail

COfferMapper::COfferMapper(OrvaneEngine::IMapper& mapper) : _mapper(mapper)
{
    AddMappings();
}

void COfferMapper::AddMappings()
{
    using namespace OfferMapperDetail;
    // The functions outlive this registrar: they hold the mapper, which owns them, never the registrar.
    OrvaneEngine::IMapper& mapper = _mapper;
    _mapper.AddMap<COfferGroupPayloadDto, PPayload>(std::function<PPayload(const COfferGroupPayloadDto&)>(
        [&mapper](const COfferGroupPayloadDto& dto)
        {
            // The visual's conversion is looked up when a payload is converted, not at
            // registration, so it may be added to the mapper after this one.
            return std::make_shared<const COfferGroupPayload>(dto.GroupId(), dto.ExpirationTime(),
                                                              mapper.Map<PVisualDto, PVisual>(dto.Visual()), dto.FrontendOrderPriority());
        }));
    _mapper.AddMap<COfferGroupDto, PGroup>(std::function<PGroup(const COfferGroupDto&)>(
        [](const COfferGroupDto& dto) { return std::make_shared<const COfferGroup>(dto.GroupId(), dto.OrderPriority()); }));
    // Registered for the shared pointer to the record interface, so one conversion serves both
    // kinds and the concrete type is found inside it.
    _mapper.AddMap<POfferDto, POffer>(std::function<POffer(const POfferDto&)>(
        [&mapper](const POfferDto& dto) -> POffer
        {
            auto price = mapper.Map<PEntityDto, PEntity>(dto->Price());
            auto fakePrice = mapper.Map<PEntityDto, PEntity>(dto->FakePrice());
            IOffer::CRewards rewards;
            // Absent rewards leave the list empty and do not stop the conversion.
            if (const auto& records = dto->Rewards())
            {
                rewards = mapper.Map<PEntityDto, PEntity>(*records);
            }
            // The cast gives null for a record of another kind, which leads on to the next test.
            // The converted price and rewards may be moved out in either branch because each
            // branch returns.
            if (const auto* dynamic = dynamic_cast<const CDynamicOfferDto*>(dto.get()))
            {
                // A dynamic offer may have no group; it then carries a null pointer.
                PGroup group = dynamic->Group() ? mapper.Map<COfferGroupDto, PGroup>(*dynamic->Group()) : nullptr;
                return std::make_shared<CDynamicOffer>(dynamic->Guid(), std::move(price), std::move(fakePrice), std::move(rewards),
                                                       dynamic->AnalyticsId(), dynamic->CountdownTitle(), dynamic->ExpirationTimeInMs(),
                                                       dynamic->FrontendOrderPriority(), dynamic->RemainingBuyCount(),
                                                       dynamic->MaxBuyCount(), dynamic->ShowBuyCount(), std::move(group),
                                                       mapper.Map<PVisualDto, PVisual>(dynamic->Visual()), dynamic->TrayIcon(),
                                                       dynamic->Placement(), TagsOf(dynamic->Tags()), dynamic->FakeTimeDurationInMs());
            }
            if (const auto* simple = dynamic_cast<const CSimpleOfferDto*>(dto.get()))
            {
                return std::make_shared<CSimpleOffer>(simple->Guid(), std::move(price), std::move(fakePrice), std::move(rewards),
                                                      simple->RemainingBuyCount(), simple->MaxBuyCount(), simple->ShowBuyCount(),
                                                      simple->AnalyticsId(), simple->CountdownTitle(),
                                                      mapper.Map<PVisualDto, PVisual>(simple->Visual()), TagsOf(simple->Tags()));
            }
            // A new kind of record needs its own branch above; without one its conversion ends
            // here, with the analytics id in the message.
            throw std::logic_error("converting the offer record of " + dto->AnalyticsId() +
                                   " is not implemented: it is neither simple nor dynamic");
        }));
}

} // namespace Morvik
