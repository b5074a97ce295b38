#pragma once

#include "data/values/IBonusValue.h"

#include <memory>
#include <vector>

namespace Morvik
{

/// A list of the bonuses of one kind that the player takes into the next mission, cleared when the mission ends.
template <class T>
class CBonusCollectionBase
{
public:
    virtual ~CBonusCollectionBase() = default;

    const std::vector<std::shared_ptr<T>>& BonusCollection() const { return _bonuses; }

    /// False, adding nothing, for no bonus, a bonus of id None or one of another kind.
    bool TryAddBonus(const std::shared_ptr<ServerData::IBonusValue>& bonus)
    {
        auto typed = std::dynamic_pointer_cast<T>(bonus);
        if (!typed || typed->Id() == ServerData::EBonusValueId::None)
        {
            return false;
        }
        _bonuses.push_back(std::move(typed));
        return true;
    }

    /// The first bonus with the id, or null.
    virtual std::shared_ptr<T> GetBonus(ServerData::EBonusValueId id) const
    {
        for (const auto& bonus : _bonuses)
        {
            if (bonus->Id() == id)
            {
                return bonus;
            }
        }
        return nullptr;
    }

    void ClearBonuses() { _bonuses.clear(); }
    bool IsAnyBonusOwned() const { return !_bonuses.empty(); }

private:
    std::vector<std::shared_ptr<T>> _bonuses;
};

} // namespace Morvik
