#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"

#include "platform/content/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/pooledview/items/IExtendedPooledViewObject.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"

namespace Morvik
{

REGISTER_COMPONENT(CBottomPlayerCardViewer);

void CBottomPlayerCardViewer::Initialize()
{
    // PENDING: following the list's scrolling.
    SetVisible(false);
}

void CBottomPlayerCardViewer::Setup(const OrvaneEngine::TPooledViewDataItem& data)
{
    _isDataSet = true;
    Card().Use(data);
    Refresh();
}

void CBottomPlayerCardViewer::Refresh()
{
    // PENDING: comparing the player's row with the rows on screen.
}

void CBottomPlayerCardViewer::OnScrolled(Platform::vec2)
{
    if (_isDataSet && !_isLocked)
    {
        Refresh();
    }
}

OrvaneEngine::IExtendedPooledViewObject& CBottomPlayerCardViewer::Card() const
{
    return dynamic_cast<OrvaneEngine::IExtendedPooledViewObject&>(*_cardPanel);
}

} // namespace Morvik
