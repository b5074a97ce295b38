#pragma once

#include "platform/core/lifetime/Ref.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace OrvaneEngine
{

class CAudioHandle;

/// The handles with sounds running, in the order they were enabled, visited a few a frame to recycle what finished.
class CRunningAudioHandles final
{
public:
    static constexpr int HandlesToUpdatePerFrame = 5;

    void Enable(CAudioHandle& handle);
    void Disable(CAudioHandle& handle);
    /// Visits the next handles in turn, at most HandlesToUpdatePerFrame, wrapping to the first after the last.
    void Update();

    std::size_t Count() const { return _handlesLists.size(); }
    bool Contains(const CAudioHandle& handle) const { return _handlesSet.contains(&handle); }
    int CurrentUpdateIndex() const { return _currentUpdateIndex; }

private:
    std::unordered_set<const CAudioHandle*> _handlesSet;
    std::vector<Platform::CRef<CAudioHandle>> _handlesLists;
    std::int32_t _currentUpdateIndex = 0;
};

} // namespace OrvaneEngine
