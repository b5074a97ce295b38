/*
 * Teaches a mapper how to turn value entities, holdings and reward generators into their wire,
 * model and saved forms. Constructing the object does all the work: it registers two groups of
 * functions, and later callers use the mapper alone. A function either hands the source to a
 * helper or finds its concrete kind by casting, then builds a new object of the other form. Reward
 * generators contain value entities, so their functions call back into the mapper and depend on
 * the first group being registered.
 */
#include "game/player/mapping/EntityMapper.h"

#include "engine/mapper/Mapper.h"
#include "data/records/values/OwnedValueEntityDto.h"
#include "data/records/values/RewardGeneratorDto.h"
#include "data/records/values/ValueEntityDto.h"
#include "data/values/rewards/ConstantRewardGenerator.h"
#include "data/values/rewards/DynamicRewardGenerator.h"
#include "data/values/rewards/OwnedFallbackRewardGenerator.h"
#include "game/player/SavedEntityData.h"
#include "game/player/holdings/OwnedValueEntity.h"
#include "game/player/holdings/ValueEntityMappings.h"
#include "game/player/mapping/UserDtoMapping.h"

#include <functional>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace EntityMapperDetail
{

// The noreturn mark lets a conversion end in this call after its last test without a return value.
// For "a holding" the text reads "dto: a holding of no known kind".
[[noreturn]] void ThrowUnknown(const char* what)
{
    throw std::out_of_range(std::string("dto: ") + what + " of no known kind");
}

/// A record whose class the conversion does not know becomes an out-of-range error, whatever the helper threw.
template <class F>
auto Checked(const char* what, F convert)
{
    try
    {
        return convert();
    }
    catch (const std::invalid_argument&)
    {
        // Just std::invalid_argument is translated, which is how an unknown class is told apart;
        // other exceptions pass through unchanged.
        ThrowUnknown(what);
    }
}

CValueEntities ModelsOf(const OrvaneEngine::IMapper& mapper, const CNullableArray<PValueEntityDto>& dtos)
{
    // A missing list counts as an empty one: the generator has no rule for it.
    return dtos ? mapper.Map<PValueEntityDto, PValueEntity>(*dtos) : CValueEntities{};
}

} // namespace EntityMapperDetail

CEntityMapper::CEntityMapper(OrvaneEngine::IMapper& mapper) : _mapper(mapper)
{
    // Nested conversions are looked up when one runs, not when it is registered, so the order of
    // these two calls is free as long as both are done before the first use.
    AddValueEntityMappings();
    AddRewardGeneratorMappings();
}

void CEntityMapper::AddValueEntityMappings()
{
    using namespace EntityMapperDetail;
    // The pointer is dereferenced inside, so a source must not be null. The same holds for the
    // other value-entity conversions that take a pointer.
    _mapper.AddMap<PValueEntityDto, PValueEntity>(std::function<PValueEntity(const PValueEntityDto&)>(
        [](const PValueEntityDto& dto) { return Checked("a value entity", [&] { return ValueEntityMappings::ToModel(*dto); }); }));
    _mapper.AddMap<PValueEntity, PValueEntityDto>(std::function<PValueEntityDto(const PValueEntity&)>(
        [](const PValueEntity& entity) { return Checked("a value entity", [&] { return ValueEntityMappings::ToDto(*entity); }); }));
    // The saved form is a plain value rather than a pointer, so unlike its neighbours this
    // conversion has no null source to consider.
    _mapper.AddMap<CSavedEntityData, PValueEntity>(std::function<PValueEntity(const CSavedEntityData&)>(
        [](const CSavedEntityData& saved) { return Checked("a saved value entity", [&] { return saved.ToEntity(); }); }));
    _mapper.AddMap<PValueEntity, CSavedEntityData>(std::function<CSavedEntityData(const PValueEntity&)>(
        [](const PValueEntity& entity) { return Checked("a value entity", [&] { return CSavedEntityData::FromEntity(*entity); }); }));
    _mapper.AddMap<POwnedValueEntityDto, POwnedValueEntity>(std::function<POwnedValueEntity(const POwnedValueEntityDto&)>(
        [](const POwnedValueEntityDto& dto) -> POwnedValueEntity
        {
            // The tests ask for the interface of each kind, so any wire class that implements it
            // is accepted. Casting a null pointer gives null, so an empty source falls through to
            // the error at the end.
            if (const auto* consumable = dynamic_cast<const IConsumableOwnedValueEntity*>(dto.get()))
            {
                return std::make_shared<CConsumableOwnedValueEntity>(dto->Id(), consumable->Count());
            }
            if (const auto* expirable = dynamic_cast<const IExpirableOwnedValueEntity*>(dto.get()))
            {
                return std::make_shared<CExpirableOwnedValueEntity>(dto->Id(), expirable->ExpirationTimeInMs());
            }
            if (const auto* tag = dynamic_cast<const ITagOwnedValueEntity*>(dto.get()))
            {
                return std::make_shared<CTagOwnedValueEntity>(dto->Id(), tag->IsOwned());
            }
            ThrowUnknown("a holding");
        }));
    // The wire form is reached in two steps, first the saved record and then OwnedEntityDtoOf, so
    // the kinds are told apart in one place. The record conversion is registered just below, which
    // is early enough because it is looked up at the call.
    _mapper.AddMap<POwnedValueEntity, POwnedValueEntityDto>(std::function<POwnedValueEntityDto(const POwnedValueEntity&)>(
        [&mapper = _mapper](const POwnedValueEntity& holding)
        { return OwnedEntityDtoOf(mapper.Map<POwnedValueEntity, SOwnedEntityRecord>(holding)); }));
    // The save's form of a holding.
    _mapper.AddMap<POwnedValueEntity, SOwnedEntityRecord>(std::function<SOwnedEntityRecord(const POwnedValueEntity&)>(
        [](const POwnedValueEntity& holding)
        {
            // Here the model's own classes are tested, not the wire interfaces used above. A new
            // kind of holding needs a branch in both places, or it ends in the error.
            if (const auto* consumable = dynamic_cast<const CConsumableOwnedValueEntity*>(holding.get()))
            {
                return SOwnedEntityRecord::Consumable(holding->Id(), consumable->Count());
            }
            if (const auto* expirable = dynamic_cast<const CExpirableOwnedValueEntity*>(holding.get()))
            {
                return SOwnedEntityRecord::Expirable(holding->Id(), expirable->ExpirationTimeInMs());
            }
            if (const auto* tag = dynamic_cast<const CTagOwnedValueEntity*>(holding.get()))
            {
                return SOwnedEntityRecord::Tag(holding->Id(), tag->IsOwned());
            }
            ThrowUnknown("a holding");
        }));
}

void CEntityMapper::AddRewardGeneratorMappings()
{
    using namespace EntityMapperDetail;
    _mapper.AddMap<PRewardGeneratorDto, PRewardGenerator>(std::function<PRewardGenerator(const PRewardGeneratorDto&)>(
        [&mapper = _mapper](const PRewardGeneratorDto& dto) -> PRewardGenerator
        {
            if (const auto* constant = dynamic_cast<const CConstantRewardGeneratorDto*>(dto.get()))
            {
                // The inner reward goes through the mapper again, so an unknown reward class
                // inside a known generator also surfaces as std::out_of_range.
                return CConstantRewardGenerator::CreateNew(mapper.Map<PValueEntityDto, PValueEntity>(constant->Reward()));
            }
            if (const auto* dynamic = dynamic_cast<const CDynamicRewardGeneratorDto*>(dto.get()))
            {
                // Either list may be missing on the wire, and ModelsOf then supplies an empty one,
                // so the generator gets two real lists.
                return CDynamicRewardGenerator::CreateNew(ModelsOf(mapper, dynamic->CyclingRewards()),
                                                          ModelsOf(mapper, dynamic->FallbackRewards()));
            }
            if (const auto* fallback = dynamic_cast<const COwnedFallbackRewardGeneratorDto*>(dto.get()))
            {
                // Both the reward and its replacement are converted right away, whichever of them
                // is handed out later.
                return COwnedFallbackRewardGenerator::CreateNew(mapper.Map<PValueEntityDto, PValueEntity>(fallback->Reward()),
                                                                mapper.Map<PValueEntityDto, PValueEntity>(fallback->FallbackReward()));
            }
            ThrowUnknown("a reward generator");
        }));
    _mapper.AddMap<PRewardGenerator, PRewardGeneratorDto>(std::function<PRewardGeneratorDto(const PRewardGenerator&)>(
        [&mapper = _mapper](const PRewardGenerator& generator) -> PRewardGeneratorDto
        {
            // The branches mirror those of the wire direction, so a new generator class has to be
            // added to both functions to survive a round trip.
            if (const auto* constant = dynamic_cast<const CConstantRewardGenerator*>(generator.get()))
            {
                return std::make_shared<CConstantRewardGeneratorDto>(mapper.Map<PValueEntity, PValueEntityDto>(constant->Reward()));
            }
            if (const auto* dynamic = dynamic_cast<const CDynamicRewardGenerator*>(generator.get()))
            {
                // The model's lists are mapped as they stand, without the missing-list case that
                // ModelsOf covers in the other direction.
                return std::make_shared<CDynamicRewardGeneratorDto>(mapper.Map<PValueEntity, PValueEntityDto>(dynamic->CyclingRewards()),
                                                                    mapper.Map<PValueEntity, PValueEntityDto>(dynamic->FallbackRewards()));
            }
            if (const auto* fallback = dynamic_cast<const COwnedFallbackRewardGenerator*>(generator.get()))
            {
                return std::make_shared<COwnedFallbackRewardGeneratorDto>(
                    mapper.Map<PValueEntity, PValueEntityDto>(fallback->Reward()),
                    mapper.Map<PValueEntity, PValueEntityDto>(fallback->FallbackReward()));
            }
            ThrowUnknown("a reward generator");
        }));
}

} // namespace Morvik
