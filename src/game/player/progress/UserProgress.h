#pragma once

#include "engine/lifecycle/IOrvaneFrameworkComponent.h"
#include "game/player/progress/ProgressTutorial.h"

#include <vector>

namespace Morvik
{

/// The player's progress sub-model: its tutorial progress. The framework initialises it, which lets the rest of the
/// game ask whether a tutorial is completed.
class CUserProgress final : public OrvaneEngine::OrvaneFramework::IInitializable
{
public:
    CUserProgress(OrvaneEngine::IEventBus& eventBus, const CServerConfig& serverConfig) : _tutorial(eventBus, serverConfig) {}

    void Initialize() override { _tutorial.Initialize(); }
    void Setup(const std::vector<CCompletedTutorial>* data) { _tutorial.Setup(data); }
    void FirstSetup() { _tutorial.Setup(nullptr); }
    CProgressTutorial& Tutorial() { return _tutorial; }
    const CProgressTutorial& Tutorial() const { return _tutorial; }

private:
    CProgressTutorial _tutorial;
};

} // namespace Morvik
