#pragma once

#include "game/player/progress/ProgressTutorial.h"

#include <vector>

namespace Morvik
{

/// The player's progress sub-model: its tutorial progress.
class CUserProgress final
{
public:
    CUserProgress(OrvaneEngine::IEventBus& eventBus, const CServerConfig& serverConfig) : _tutorial(eventBus, serverConfig) {}

    void Initialize() { _tutorial.Initialize(); }
    void Setup(const std::vector<CCompletedTutorial>* data) { _tutorial.Setup(data); }
    void FirstSetup() { _tutorial.Setup(nullptr); }
    CProgressTutorial& Tutorial() { return _tutorial; }
    const CProgressTutorial& Tutorial() const { return _tutorial; }

private:
    CProgressTutorial _tutorial;
};

} // namespace Morvik
