/*
 * Passes the tab's contract type on to the title area and remembers it, so that the height asked
 * for later belongs to the tab painted last.
 */
#include "game/ui/contracts/header/ContractsMenuHeader.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/ui/contracts/list/ContractsMenuTitleArea.h"

namespace Morvik
{

REGISTER_COMPONENT(CContractsMenuHeader);

void CContractsMenuHeader::Repaint(ServerData::EContractType type)
{
    _currentContractType = type;
    _titleArea->Repaint(type);
}

float CContractsMenuHeader::GetHeight() const
{
    const float own = _rectTransform->Rect().Height();
    // The track's area adds its height on the live-event tab alone, so Repaint has to come first.
    if (_currentContractType != ServerData::EContractType::LiveEvent)
    {
        return own;
    }
    return own + _eventProgressRewardsArea->Rect().Height();
}

CContractsMenuTitleArea& CContractsMenuHeader::TitleArea() const
{
    return *_titleArea;
}

} // namespace Morvik
