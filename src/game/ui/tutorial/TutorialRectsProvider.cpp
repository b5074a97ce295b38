/*
 * Looks up interface controls by tutorial id, at once or by waiting, and finds the id of a
 * control, all through the one map that AddRect fills.
 */
#include "game/ui/tutorial/TutorialRectsProvider.h"

#include "platform/core/tasks/Task.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

void CTutorialRectsProvider::AddRect(ETutorialRect id, Platform::CRectTransform* rect)
{
    // A null rect stores an empty reference, so the id then reads as unregistered.
    _staticRects[id] = rect ? Platform::CRef<Platform::CRectTransform>(*rect) : Platform::CRef<Platform::CRectTransform>();
}

Platform::CRectTransform* CTutorialRectsProvider::GetRect(ETutorialRect id) const
{
    const auto* found = _staticRects.Find(id);
    return found ? found->Get() : nullptr;
}

Platform::CTask<Platform::CRef<Platform::CRectTransform>> CTutorialRectsProvider::GetRectAsync(ETutorialRect id)
{
    // Waits with no time limit; the dereference below relies on this check.
    co_await Platform::Until([this, id] { return GetRect(id) != nullptr; });
    co_return Platform::CRef<Platform::CRectTransform>(*GetRect(id));
}

ETutorialRect CTutorialRectsProvider::GetRectIdOrNone(const Platform::CRectTransform& rect) const
{
    for (const auto& [id, registered] : _staticRects)
    {
        // Compares addresses: a control stored under two ids yields the first in map order.
        if (registered.Get() == &rect)
        {
            return id;
        }
    }
    return ETutorialRect::None;
}

} // namespace Morvik
