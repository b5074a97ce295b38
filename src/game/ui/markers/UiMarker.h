#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace Morvik
{

/// What kind of badge a marker is (its look).
enum class EMenuMarkerType : int
{
    None = 0,
    Dot = 1,
    Counter = 2,
};

/// What a marker's count is about.
enum class EMenuMarkerInfoType : int
{
    None = 0,
    Count = 1,
    Exclamation = 2,
    New = 3,
};

/// A notification badge on a button or tab: shown while its count function reports something to see.
// PENDING: the badge's looks per type and info type, its pulse and its pool come with the screen markers.
class CUiMarker final : public Platform::CComponent
{
public:
    void Setup(std::function<int()> getCount, EMenuMarkerInfoType infoType);
    /// Asks the count again and shows the badge when it is above zero.
    void Refresh();
    /// Whether its owner shows it at all (a menu shows its badges only while open).
    void SetActive(bool active);

    int Count() const { return _count; }
    EMenuMarkerInfoType InfoType() const { return _infoType; }

private:
    void Apply();

    std::function<int()> _getCount;
    EMenuMarkerInfoType _infoType = EMenuMarkerInfoType::None;
    int _count = 0;
    bool _active = false;
};

} // namespace Morvik
