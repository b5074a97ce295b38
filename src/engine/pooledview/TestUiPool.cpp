/*
 * Fills a sample list and shows its rows. CTestUiPool builds the entries, stores them in its own
 * provider and passes that to the scroll view, while CTestUiPooledItem is bound, placed and hidden
 * as the pool asks.
 */
#include "engine/pooledview/TestUiPool.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/pooledview/ScrollRectPooledView.h"

namespace OrvaneEngine
{

using namespace Platform;

void CTestUiPool::Initialize()
{
    std::vector<std::shared_ptr<CTestUiPoolEntry>> entries;
    for (int number = 0; number < _count; ++number)
    {
        entries.push_back(std::make_shared<CTestUiPoolEntry>(number));
    }
    _data.SetData(entries);
    Object().RequireComponent<CScrollRectPooledView>().Init(&_data);
}

void CTestUiPooledItem::Use(const TPooledViewDataItem& data)
{
    Object().SetActive(true);
    // Without a label or an entry the row is still shown, and a label keeps its old text.
    if (auto* label = _label.Get(); label && data)
    {
        // Players count rows from one.
        label->SetText(Format(_format, Cast<CTestUiPoolEntry>(*data).Number + 1));
    }
}

void CTestUiPooledItem::Recycle(std::function<void()> onComplete)
{
    // Hidden before reporting, since the view counts as free from then on.
    Object().SetActive(false);
    onComplete();
}

void CTestUiPooledItem::SetPosition(vec3 position)
{
    Object().Transform().SetLocalPosition(position);
}

void CTestUiPooledItem::SetParent(CObject& parent)
{
    Object().SetParent(&parent);
}

REGISTER_COMPONENT(CTestUiPool);
REGISTER_COMPONENT(CTestUiPooledItem);

} // namespace OrvaneEngine
