/*
 * Keeps pointer records in arrival order, matched by PointerId; listeners run after the list has
 * changed, so they read the new state.
 */
#include "game/input/TouchesDb.h"

#include "platform/core/Sort.h"

#include <algorithm>

namespace Morvik
{

void CTouchesDb::Add(const Platform::SPointerEventData& pointer)
{
    _pointers.push_back(pointer);
    OnPointersCountChanged.Invoke();
}

void CTouchesDb::Remove(const Platform::SPointerEventData& pointer)
{
    // Erases all records with this id, so a finger added twice leaves none behind.
    std::erase_if(_pointers, [&pointer](const auto& held) { return held.PointerId == pointer.PointerId; });
    OnPointersCountChanged.Invoke();
}

void CTouchesDb::Clear()
{
    _pointers.clear();
    OnPointersCountChanged.Invoke();
}

void CTouchesDb::Update(const Platform::SPointerEventData& pointer)
{
    for (auto& held : _pointers)
    {
        if (held.PointerId == pointer.PointerId)
        {
            // PressTime stays as Add stored it, since GetFirstTwoPointers sorts by it.
            held.Position = pointer.Position;
            held.Delta = pointer.Delta;
        }
    }
}

const Platform::SPointerEventData* CTouchesDb::Find(int pointerId) const
{
    auto found = std::ranges::find_if(_pointers, [pointerId](const auto& held) { return held.PointerId == pointerId; });
    // Points into the vector: a later Add, Remove or Clear can invalidate it.
    return found == _pointers.end() ? nullptr : &*found;
}

std::vector<Platform::SPointerEventData> CTouchesDb::GetFirstTwoPointers() const
{
    // Sorts a copy because GetLastTouch needs arrival order; press times 3, 1, 2 yield 1, 2.
    auto sorted = _pointers;
    Platform::StableSort(sorted, [](const auto& a, const auto& b) { return a.PressTime < b.PressTime; });
    if (sorted.size() > 2)
    {
        sorted.resize(2);
    }
    return sorted;
}

} // namespace Morvik
