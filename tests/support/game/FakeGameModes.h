#pragma once

#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/IGameModeManager.h"

#include <memory>
#include <utility>

namespace MorvikTest
{

/// The current game mode, set by the test. It starts with the empty mode the game starts with; a test of code that
/// runs before any mode (or outside the game's modes) passes nullptr.
class CFakeGameModes final : public Morvik::IGameModeManager
{
public:
    explicit CFakeGameModes(std::shared_ptr<Morvik::IGameModeData> current = std::make_shared<Morvik::CNullGameMode>())
        : Current(std::move(current))
    {
    }

    const std::shared_ptr<Morvik::IGameModeData>& CurrentGameModeData() const override { return Current; }
    bool IsGameModeActive(Morvik::EGameMode mode) const override { return Current && Current->Id() == mode; }

    std::shared_ptr<Morvik::IGameModeData> Current;
};

} // namespace MorvikTest
