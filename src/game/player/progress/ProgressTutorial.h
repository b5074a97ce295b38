#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "data/values/ETutorialType.h"

#include <vector>

namespace OrvaneEngine
{
class IEventBus;
}

namespace Morvik
{

struct CGetTutorialCompletedRequest;
struct CGetTutorialCompletedResponse;
struct CServerConfig;

/// One tutorial the player completed, and how often.
struct CCompletedTutorial
{
    ServerData::ETutorialType TutorialType = ServerData::ETutorialType::None;
    int CompletionsCount = 1;

    void IncreaseCompletedCount() { ++CompletionsCount; }
};

/// Which tutorials the player completed, answering the whole game's question whether a tutorial is done, with the
/// tutorials a development build skips marked in advance.
class CProgressTutorial final : public Platform::CLifetimeOwner
{
public:
    CProgressTutorial(OrvaneEngine::IEventBus& eventBus, const CServerConfig& serverConfig)
        : _eventBus(eventBus), _serverConfig(serverConfig)
    {
    }

    void Initialize();
    /// Stored records replace the list; null keeps it. Then skipped tutorials are marked and the update announced.
    void Setup(const std::vector<CCompletedTutorial>* data);
    bool IsComplete(ServerData::ETutorialType type, int completions = 1) const;
    void SetCompleted(ServerData::ETutorialType type);
    const std::vector<CCompletedTutorial>& CompletedTutorials() const { return _completed; }

private:
    void MarkSkippedTutorials();
    CGetTutorialCompletedResponse OnGetTutorialCompleted(const CGetTutorialCompletedRequest& request);

    OrvaneEngine::IEventBus& _eventBus;
    const CServerConfig& _serverConfig;
    std::vector<CCompletedTutorial> _completed;
};

} // namespace Morvik
