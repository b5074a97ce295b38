#pragma once

#include "platform/core/lifetime/Lifetime.h"
#include "platform/core/lifetime/Ref.h"

#include <functional>
#include <memory>

namespace ServerData
{
enum class EPlayStyleId : int;
}

namespace Morvik
{

class CPlayerResultsDispatcher;
class IPlayerResultsData;
class IPlayerResultsProvider;

/// Where the result screens, which live in the base scene, read the results of the mission being played: the
/// gameplay scene lends its results dispatcher here for as long as it stands.
class CMissionResultsSource final : public Platform::CLifetimeOwner
{
public:
    /// Lends the gameplay scene's provider of the moment; an empty function takes it back.
    void SetProvider(std::function<IPlayerResultsProvider*()> provider) { _provider = std::move(provider); }
    bool HasProvider() const { return static_cast<bool>(_provider) && _provider() != nullptr; }

    /// The mission's results, or null when no mission lends its results.
    std::shared_ptr<IPlayerResultsData> GetResults() const;
    /// Selects and records the mission's play style on the first request of a mission.
    void RequestPlayStyle() const;
    /// The mission's play style (selected and recorded on the first request); none without a mission.
    ServerData::EPlayStyleId GetPlayStyle() const;

private:
    std::function<IPlayerResultsProvider*()> _provider;
};

/// Lends the gameplay scene's results dispatcher to the result screens while the scene stands. The two scenes go in
/// either order on a reset, so the link takes the dispatcher back only from a source that still stands.
class CMissionResultsSourceLink final
{
public:
    CMissionResultsSourceLink(CMissionResultsSource& source, CPlayerResultsDispatcher& dispatcher);
    ~CMissionResultsSourceLink();
    CMissionResultsSourceLink(const CMissionResultsSourceLink&) = delete;
    CMissionResultsSourceLink& operator=(const CMissionResultsSourceLink&) = delete;

private:
    Platform::CRef<CMissionResultsSource> _source;
};

} // namespace Morvik
