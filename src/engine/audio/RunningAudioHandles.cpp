/*
 * Keeps a set for quick membership tests beside a list for visiting order, and changes both
 * together.
 */
#include "engine/audio/RunningAudioHandles.h"

#include "engine/audio/AudioHandle.h"

namespace OrvaneEngine
{

void CRunningAudioHandles::Enable(CAudioHandle& handle)
{
    if (_handlesSet.insert(&handle).second)
    {
        _handlesLists.emplace_back(&handle);
    }
}

void CRunningAudioHandles::Disable(CAudioHandle& handle)
{
    if (_handlesSet.erase(&handle) > 0)
    {
        std::erase_if(_handlesLists, [&](const Platform::CRef<CAudioHandle>& listed) { return listed == &handle; });
    }
}

void CRunningAudioHandles::Update()
{
    // With 12 handles that all stay listed, three frames visit 5, 5 and 2, then the index returns
    // to 0.
    for (int visited = 0; visited < HandlesToUpdatePerFrame && _currentUpdateIndex < static_cast<std::int32_t>(_handlesLists.size());
         ++visited)
    {
        // Copied, because RecycleFinished may call Disable, which erases from the list and would
        // invalidate a reference.
        Platform::CRef<CAudioHandle> handle = _handlesLists[static_cast<std::size_t>(_currentUpdateIndex)];
        ++_currentUpdateIndex;
        if (handle)
        {
            handle->RecycleFinished();
        }
    }
    if (_currentUpdateIndex >= static_cast<std::int32_t>(_handlesLists.size()))
    {
        _currentUpdateIndex = 0;
    }
}

} // namespace OrvaneEngine
