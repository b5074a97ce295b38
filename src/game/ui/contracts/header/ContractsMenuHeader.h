#pragma once

#include "platform/content/Fields.h"
#include "platform/core/lifetime/Ref.h"
#include "platform/scene/Component.h"

namespace Platform
{
class CRectTransform;
}

namespace ServerData
{
enum class EContractType : int;
}

namespace Morvik
{

class CContractsMenuTitleArea;

/// The top of the contracts menu: the heading, the title plate with the time left and the tabs, and on the event
/// tab the room under them where the event's track stands. Its height is where the list of cards begins.
class CContractsMenuHeader final : public Platform::CComponent
{
public:
    void Repaint(ServerData::EContractType type);
    /// The header's own height, with the track's room below it on the event tab.
    float GetHeight() const;
    CContractsMenuTitleArea& TitleArea() const;

private:
    Platform::CRef<Platform::CRectTransform> _rectTransform;
    Platform::CRef<CContractsMenuTitleArea> _titleArea;
    Platform::CRef<Platform::CRectTransform> _eventProgressRewardsArea;

    ServerData::EContractType _currentContractType{};

    AUTHORED_FIELDS(CContractsMenuHeader, _rectTransform, _titleArea, _eventProgressRewardsArea)
};

} // namespace Morvik
