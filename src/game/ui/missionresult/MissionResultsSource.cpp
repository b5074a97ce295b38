/*
 * Passes reads of the mission's results and play style through a replaceable provider function,
 * which the link object installs on construction and clears on destruction.
 */
#include "game/ui/missionresult/MissionResultsSource.h"

#include "data/campaign/gameplay/BasePlayStylesConfig.h"
#include "game/results/PlayerResultsDispatcher.h"

namespace Morvik
{

std::shared_ptr<IPlayerResultsData> CMissionResultsSource::GetResults() const
{
    // An empty std::function throws when called, so it is tested first; the pointer it returns may
    // be null too.
    IPlayerResultsProvider* provider = _provider ? _provider() : nullptr;
    return provider ? provider->GetResults() : nullptr;
}

void CMissionResultsSource::RequestPlayStyle() const
{
    if (IPlayerResultsProvider* provider = _provider ? _provider() : nullptr)
    {
        provider->GetPlayStyle();
    }
}

ServerData::EPlayStyleId CMissionResultsSource::GetPlayStyle() const
{
    IPlayerResultsProvider* provider = _provider ? _provider() : nullptr;
    return provider ? provider->GetPlayStyle() : ServerData::EPlayStyleId::None;
}

CMissionResultsSourceLink::CMissionResultsSourceLink(CMissionResultsSource& source, CPlayerResultsDispatcher& dispatcher) : _source(source)
{
    // The provider is chosen at each read: the side-job or the snipe results, by the mission of the moment.
    source.SetProvider([&dispatcher]() -> IPlayerResultsProvider* { return &dispatcher.GetCurrentProvider(); });
}

CMissionResultsSourceLink::~CMissionResultsSourceLink()
{
    if (_source)
    {
        // Clearing the function drops the lambda's reference to the dispatcher, which would dangle
        // once the dispatcher is gone.
        _source->SetProvider({});
    }
}

} // namespace Morvik
