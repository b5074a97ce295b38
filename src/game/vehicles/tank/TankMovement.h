#pragma once

#include "game/vehicles/VehicleMovement.h"

namespace Morvik
{

/// The movement of a tank: a straight segment to every waypoint of its route, braking to a stop at each, with a
/// fight at every combat stop (a disembark point) and a wait where the script asks. A route whose last waypoint
/// was passed before goes round from there for as long as the tank lives.
class CTankMovement final : public CVehicleMovement
{
public:
    const std::vector<CMovePath>& MovePaths() const { return _movementPaths; }
    int CurrentPathIndex() const { return _currentPathIndex; }
    /// The segment the route goes on with after its last; -1 when it does not loop.
    int LoopStartIndex() const { return _loopStartIndex; }

protected:
    bool IsLastPath() const override;
    void SetupPath() override;
    std::optional<CMovePath> GetNextMovePath() override;
    /// A combat stop: the turret fights.
    void DoSpecial() override;

private:
    std::vector<CMovePath> _movementPaths;
    int _currentPathIndex = 0;
    int _loopStartIndex = -1;
};

} // namespace Morvik
