#pragma once

#include "platform/core/OrderedMap.h"

#include <memory>
#include <vector>

namespace Platform
{
class CContainer;
}

namespace ServerData
{
enum class ETutorialType : int;
}

namespace Morvik
{

class ITutorialProcess;

/// Every tutorial of the game, one process each, by type.
class ITutorialsDatabase
{
public:
    virtual ~ITutorialsDatabase() = default;

    /// In registration order.
    virtual const std::vector<ITutorialProcess*>& AllTutorials() const = 0;
    /// The process of that type; null (and an error in the log) when none is registered.
    virtual ITutorialProcess* TryGetTutorial(ServerData::ETutorialType type) const = 0;
};

/// Creates, injects and initialises each tutorial process once, in a fixed order that is also the order in which
/// processes hear a signal that several subscribe to, and keeps them as long as the tutorial manager lives.
class CTutorialsDatabase final : public ITutorialsDatabase
{
public:
    explicit CTutorialsDatabase(Platform::CContainer& diContainer);
    ~CTutorialsDatabase() override;

    const std::vector<ITutorialProcess*>& AllTutorials() const override { return _all; }
    ITutorialProcess* TryGetTutorial(ServerData::ETutorialType type) const override;

private:
    template <class T>
    void Register(ServerData::ETutorialType type);

    Platform::COrderedMap<ServerData::ETutorialType, std::shared_ptr<ITutorialProcess>> _sequencesMap;
    std::vector<ITutorialProcess*> _all;
    Platform::CContainer& _diContainer;
};

} // namespace Morvik
