#include "game/ui/widgets/scroll/BottomPlayerCardViewer.h"

#include "platform/content/Template.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/ScrollRect.h"
#include "engine/pooledview/items/IExtendedPooledViewObject.h"
#include "engine/pooledview/items/PooledViewItemProvider.h"

#include <algorithm>

namespace Morvik
{

REGISTER_COMPONENT(CBottomPlayerCardViewer);

void CBottomPlayerCardViewer::Initialize()
{
    SetVisible(false);
}

void CBottomPlayerCardViewer::Setup(const OrvaneEngine::TPooledViewDataItem& data)
{
    // The list's own views follow the scroll view from its initialisation on, which comes before its first rows:
    // listening from here on lets the views move before the card looks at them.
    if (!_subscribed)
    {
        _scrollRect->ValueChanged.Connect(this, &CBottomPlayerCardViewer::OnScrolled);
        _subscribed = true;
    }
    _isDataSet = true;
    Card().Use(data);
    Refresh();
}

void CBottomPlayerCardViewer::SetVisible(bool visible)
{
    CMonoPanel::SetVisible(visible);
    SetInteractable(visible);
}

void CBottomPlayerCardViewer::Clear()
{
    _isDataSet = false;
    SetVisible(false);
}

void CBottomPlayerCardViewer::Refresh()
{
    const auto& parent = _parentContent->Object().Transform();
    auto& card = Card();
    int maxIndex = 0;
    const OrvaneEngine::IExtendedPooledViewObject* playerRow = nullptr;
    for (const auto& [data, view] : _itemsProvider->UsedItems())
    {
        auto* row = dynamic_cast<const OrvaneEngine::IExtendedPooledViewObject*>(view->Object);
        if (!row)
        {
            continue;
        }
        maxIndex = std::max(maxIndex, row->DataIndex() + 1);
        if (row->IsOwnedPlayerData())
        {
            playerRow = row;
            break;
        }
    }
    bool visible = false;
    if (playerRow)
    {
        // The player's row is on screen, or just outside it: the card shows while the row lies below it.
        const float rowY = parent.InverseTransformPoint(playerRow->ObjectPosition()).y;
        const float cardY = parent.InverseTransformPoint(card.ObjectPosition()).y;
        visible = rowY < cardY;
    }
    else
    {
        // Every row laid out comes before the player's, or none is laid out.
        visible = maxIndex < card.DataIndex() + 1;
    }
    SetVisible(visible);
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
    auto* card = dynamic_cast<OrvaneEngine::IExtendedPooledViewObject*>(_cardPanel.Get());
    if (!card)
    {
        throw Platform::CReferenceError("CBottomPlayerCardViewer: the card panel is not a ranked list row");
    }
    return *card;
}

} // namespace Morvik
