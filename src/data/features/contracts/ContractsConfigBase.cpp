/*
 * Stores contract instances by type and id and answers look-ups on them. Daily and weekly
 * contracts sit in one map keyed by type, live-event contracts in another keyed by variant, and
 * GetContractsMap hides that split from the look-ups. The add methods and the live-event builder
 * all end in the static AddContract, which numbers the slots. Fill the table first, then apply
 * SetupAbTest, since contracts added later keep their unscaled rewards.
 */
#include "data/features/contracts/ContractsConfigBase.h"

#include "platform/core/lifetime/Errors.h"
#include "platform/core/text/Format.h"
#include "engine/math/Math.h"
#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

using OrvaneEngine::CMath;
using Platform::EnumName;
using Platform::Format;

CContractsConfigBase::CLiveEventContractsBuilder& CContractsConfigBase::CLiveEventContractsBuilder::AddVariant(int variant)
{
    // try_emplace both tests for the variant and creates its empty map. A refused duplicate leaves
    // the existing contracts untouched and the previously current variant selected, because the
    // throw comes before the assignment.
    if (!_contractsByVariant.try_emplace(variant).second)
    {
        throw std::invalid_argument(Format("Live event contracts variant already added: {0}", variant));
    }
    _currentVariant = variant;
    return *this;
}

CContractsConfigBase::CLiveEventContractsBuilder&
CContractsConfigBase::CLiveEventContractsBuilder::AddContract(EContractId id, int maxProgress, int countPoints)
{
    // The qualified name is needed: a plain AddContract would find the builder's own method, which
    // hides the static one of the enclosing class.
    CContractsConfigBase::AddContract(CurrentVariant(), id, maxProgress, CConsumableValueEntity::EventPoint(countPoints), false);
    return *this;
}

CContractsConfigBase::CLiveEventContractsBuilder& CContractsConfigBase::CLiveEventContractsBuilder::AddMainContract(int countPoints)
{
    CContractsConfigBase::AddContract(CurrentVariant(), EContractId::CompleteAllEventContracts, 1,
                                      CConsumableValueEntity::EventPoint(countPoints), true);
    return *this;
}

CContractsMap& CContractsConfigBase::CLiveEventContractsBuilder::CurrentVariant()
{
    if (!_currentVariant)
    {
        throw std::logic_error("AddVariant must be called before adding live event contracts");
    }
    // This at() finds its entry because AddVariant sets the current variant only after inserting
    // its map.
    return _contractsByVariant.at(*_currentVariant);
}

CContractsConfigBase::CContractsConfigBase()
{
    // The add methods reach these maps through At, which does not create entries, so both must
    // exist before a derived constructor starts adding contracts.
    _contractsMap.Insert(EContractType::Daily, CContractsMap());
    _contractsMap.Insert(EContractType::Weekly, CContractsMap());
}

CContractsMap& CContractsConfigBase::GetContractsMap(EContractType type)
{
    if (type == EContractType::LiveEvent)
    {
        // The variant number is not checked when it is set, so an unknown one is resolved here.
        // With variants 0 and 1 filled and 3 active, the contracts of 0 are returned.
        if (auto found = _liveEventContractsByVariant.find(_liveEventVariant); found != _liveEventContractsByVariant.end())
        {
            return found->second;
        }
        // operator[] inserts an empty baseline when there is none, which is why look-ups are not
        // const. After that, AddVariant(0) throws as a duplicate, so add the variants before the
        // first live-event look-up.
        return _liveEventContractsByVariant[BaselineVariant];
    }
    if (auto* contracts = _contractsMap.Find(type))
    {
        return *contracts;
    }
    throw std::invalid_argument(Format("No contracts found for type: {0}", EnumName(type)));
}

const CContractsMap& CContractsConfigBase::GetContractsByType(EContractType type)
{
    return GetContractsMap(type);
}

const CContractConfig* CContractsConfigBase::GetConfig(EContractId id, EContractType type, int slot)
{
    // The returned pointer refers into the id's vector. Adding another instance of the same id may
    // reallocate that vector and leave the pointer dangling, while SetupAbTest changes the
    // instance in place.
    const auto* instances = GetContractsMap(type).Find(id);
    if (!instances)
    {
        return nullptr;
    }
    for (const auto& instance : *instances)
    {
        if (instance.Slot == slot)
        {
            return &instance;
        }
    }
    return nullptr;
}

int CContractsConfigBase::GetMaxContractProgress(EContractId id, EContractType type, int slot)
{
    if (const auto* config = GetConfig(id, type, slot))
    {
        return config->MaxProgress;
    }
    throw std::out_of_range(Format("No {0} contract {1} in slot {2}", EnumName(type), EnumName(id), slot));
}

std::shared_ptr<CConsumableValueEntity> CContractsConfigBase::GetContractReward(EContractId id, EContractType type, int slot)
{
    const auto* config = GetConfig(id, type, slot);
    if (!config)
    {
        throw std::out_of_range(Format("No {0} contract {1} in slot {2}", EnumName(type), EnumName(id), slot));
    }
    // The cast shares ownership with the table rather than copying the entity. A null reward also
    // fails the cast and ends in the CCastError below.
    if (auto reward = std::dynamic_pointer_cast<CConsumableValueEntity>(config->Reward))
    {
        return reward;
    }
    throw Platform::CCastError(
        Format("The reward of {0} contract {1} in slot {2} is not a consumable", EnumName(type), EnumName(id), slot));
}

bool CContractsConfigBase::IsContractTypeCorrect(EContractId id, EContractType type)
{
    return GetContractsMap(type).Contains(id);
}

int CContractsConfigBase::GetInstanceCount(EContractId id, EContractType type)
{
    // Slots are numbered without gaps, so the valid ones for an id run from 0 to this count minus
    // 1. An id that is not configured counts 0.
    const auto* instances = GetContractsMap(type).Find(id);
    return instances ? static_cast<int>(instances->size()) : 0;
}

void CContractsConfigBase::SetupAbTest(float scRewardCoefficient)
{
    auto scale = [scRewardCoefficient](CContractsMap& contracts)
    {
        for (auto& [id, instances] : contracts)
        {
            for (auto& instance : instances)
            {
                auto reward = std::dynamic_pointer_cast<CConsumableValueEntity>(instance.Reward);
                // Rewards of other kinds, and null ones, stay as they are.
                if (reward && reward->Id() == EValueEntity::SoftCurrency)
                {
                    float scaled = static_cast<float>(reward->Count()) * scRewardCoefficient;
                    // The scaled reward is a new entity, so anyone still holding the old pointer
                    // keeps the old amount. A count of 100 at 1.25 becomes 125, while 10 at 0.04
                    // gives 0.4, rounds to 0 and is raised to 1.
                    instance.Reward = CConsumableValueEntity::SoftCurrency(std::max(1, CMath::RoundToInt(scaled)));
                }
            }
        }
    };
    for (auto& [type, contracts] : _contractsMap)
    {
        scale(contracts);
    }
    // Every variant is scaled, not just the active one, so switching variants afterwards needs no
    // second call.
    for (auto& [variant, contracts] : _liveEventContractsByVariant)
    {
        scale(contracts);
    }
}

void CContractsConfigBase::AddContractMain(EContractId id, EContractType type, std::shared_ptr<IValueEntity> reward)
{
    AddContract(_contractsMap.At(type), id, 1, std::move(reward), true);
}

void CContractsConfigBase::AddDailyContract(EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward)
{
    AddContract(_contractsMap.At(EContractType::Daily), id, maxProgress, std::move(reward), false);
}

void CContractsConfigBase::AddWeeklyContract(EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward)
{
    AddContract(_contractsMap.At(EContractType::Weekly), id, maxProgress, std::move(reward), false);
}

void CContractsConfigBase::AddContract(CContractsMap& contracts, EContractId id, int maxProgress, std::shared_ptr<IValueEntity> reward,
                                       bool isMain)
{
    // operator[] starts an empty list for a new id. Adding an id again appends an instance instead
    // of replacing the first: the third one finds a size of 2 and gets slot 2.
    auto& instances = contracts[id];
    int slot = static_cast<int>(instances.size());
    instances.push_back({maxProgress, slot, isMain, std::move(reward)});
}

} // namespace ServerData
