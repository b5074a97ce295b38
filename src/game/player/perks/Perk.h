#pragma once

#include "data/features/perks/PerkId.h"

#include <vector>

namespace Morvik
{

/// A perk as the menus read it.
class IPerk
{
public:
    virtual ~IPerk() = default;

    virtual ServerData::EPerkId PerkId() const = 0;
    /// Unix ms of the game clock; 0 when never active.
    virtual double ActiveUntilTime() const = 0;
    virtual float PerkDurationInMinutes() const = 0;
};

/// A timed boost: active from its activation until a point in time of the game clock.
class CPerk final : public IPerk
{
public:
    CPerk(ServerData::EPerkId perkId, double activeUntilTime, float perkDurationInMinutes)
        : _perkId(perkId), _activeUntilTime(activeUntilTime), _perkDurationInMinutes(perkDurationInMinutes)
    {
    }

    ServerData::EPerkId PerkId() const override { return _perkId; }
    double ActiveUntilTime() const override { return _activeUntilTime; }
    float PerkDurationInMinutes() const override { return _perkDurationInMinutes; }
    bool HasLuckyWheelBonus() const { return _hasLuckyWheelBonus; }

    /// Starts the perk afresh from now; a running activation is replaced, not stacked.
    void Activate(float bonusMinutes = 0.0f);
    void Deactivate() { _activeUntilTime = 0.0; }
    bool IsActive() const;
    bool WasActive(double time) const { return time <= _activeUntilTime; }
    void ExtendActiveUntilTime(double ms) { _activeUntilTime += ms; }
    void ExtendActiveUntilTimeInMinutes(float minutes);
    double GetRemainingTime(double currentTime) const { return _activeUntilTime - currentTime; }
    void MarkLuckyWheelBonus() { _hasLuckyWheelBonus = true; }
    void ResetLuckyWheelBonus() { _hasLuckyWheelBonus = false; }

    /// Now on the game clock, in Unix ms.
    static double Now();

private:
    ServerData::EPerkId _perkId;
    double _activeUntilTime;
    float _perkDurationInMinutes;
    bool _hasLuckyWheelBonus = false;
};

/// One perk as the save keeps it.
struct CSavedPerk
{
    ServerData::EPerkId PerkId = ServerData::EPerkId::None;
    double ActiveUntilTime = 0.0;
    float DurationInMinutes = 0.0f;

    bool operator==(const CSavedPerk&) const = default;

    /// The members the save keeps, each under its key; listed beside the saved player's other parts.
    static auto SavedMembers();
};

/// One perk set as the save keeps it, in the set's order.
struct CSavedPerksData
{
    std::vector<CSavedPerk> Perks;

    bool operator==(const CSavedPerksData&) const = default;

    /// The members the save keeps, each under its key; listed beside the saved player's other parts.
    static auto SavedMembers();
};

} // namespace Morvik
