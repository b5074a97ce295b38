#pragma once

#include "data/records/values/BonusValuesDto.h"

#include <vector>

namespace Platform
{
class CJson;
}

namespace Morvik
{

/// A saved bonus that is present or not.
class CSavedBonusValue final : public ServerData::IBonusValue
{
public:
    CSavedBonusValue() = default;
    explicit CSavedBonusValue(ServerData::EBonusValueId id) : _id(id) {}

    ServerData::EBonusValueId Id() const override { return _id; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EBonusValueId _id{};
};

/// A saved bonus with a count.
class CSavedCountBonusValue final : public ServerData::ICountBonusValue
{
public:
    CSavedCountBonusValue() = default;
    CSavedCountBonusValue(ServerData::EBonusValueId id, int count) : _bonusValueId(id), _count(count) {}

    ServerData::EBonusValueId Id() const override { return _bonusValueId; }
    int Count() const override { return _count; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EBonusValueId _bonusValueId{};
    int _count = 0;
};

/// A saved percentage bonus. The free mark is not kept, so a restored bonus is never free.
class CSavedPercentBonusValue final : public ServerData::IPercentBonusValue
{
public:
    CSavedPercentBonusValue() = default;
    CSavedPercentBonusValue(ServerData::EBonusValueId id, float percent) : _id(id), _percent(percent) {}

    ServerData::EBonusValueId Id() const override { return _id; }
    float Percent() const override { return _percent; }
    bool IsFreeBonus() const override { return false; }

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    ServerData::EBonusValueId _id{};
    float _percent = 0.0f;
};

/// The won bonuses' part of the saved player, each list in its collection's order.
class CSavedBonusValuesData final : public ServerData::IBonusValuesData
{
public:
    static constexpr const char* MemberName = "_bonusValues";

    CSavedBonusValuesData() = default;
    CSavedBonusValuesData(std::vector<CSavedBonusValue> bonusValues, std::vector<CSavedCountBonusValue> countBonusValues,
                          std::vector<CSavedPercentBonusValue> percentBonusValues)
        : _bonusValues(std::move(bonusValues)),
          _countBonusValues(std::move(countBonusValues)),
          _percentBonusValues(std::move(percentBonusValues))
    {
    }

    ServerData::CViewArray<ServerData::IBonusValue> BonusValues() const override { return _bonusValues; }
    ServerData::CViewArray<ServerData::ICountBonusValue> CountBonusValues() const override { return _countBonusValues; }
    ServerData::CViewArray<ServerData::IPercentBonusValue> PercentBonusValues() const override { return _percentBonusValues; }

    Platform::CJson ToJson() const;
    static CSavedBonusValuesData FromJson(const Platform::CJson& json);

    /// The members the save keeps, each under its key.
    static auto SavedMembers();

private:
    std::vector<CSavedBonusValue> _bonusValues;
    std::vector<CSavedCountBonusValue> _countBonusValues;
    std::vector<CSavedPercentBonusValue> _percentBonusValues;
};

} // namespace Morvik
