#pragma once

#include "platform/ui/events/PointerEventData.h"
#include "engine/events/Event.h"

#include <vector>

namespace Morvik
{

/// The fingers currently down on the touch surface, in the order they went down.
class CTouchesDb final
{
public:
    std::size_t Count() const { return _pointers.size(); }
    void Add(const Platform::SPointerEventData& pointer);
    void Remove(const Platform::SPointerEventData& pointer);
    void Clear();
    /// The latest finger down among those still down.
    const Platform::SPointerEventData& GetLastTouch() const { return _pointers.back(); }
    /// The two fingers pressed first.
    std::vector<Platform::SPointerEventData> GetFirstTwoPointers() const;
    /// The current record of a finger, or null when it is not down.
    const Platform::SPointerEventData* Find(int pointerId) const;
    /// A finger moved: its record follows.
    void Update(const Platform::SPointerEventData& pointer);
    void Destroy() { OnPointersCountChanged.Clear(); }

    /// Raised after every Add, Remove and Clear, also when nothing changed.
    OrvaneEngine::CEvent<> OnPointersCountChanged{"TouchesDb"};

private:
    std::vector<Platform::SPointerEventData> _pointers;
};

} // namespace Morvik
