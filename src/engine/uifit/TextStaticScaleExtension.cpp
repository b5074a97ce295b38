/*
 * Collects the texts under a transform into one static list, flags each of them and empties the
 * list again, so the calls must not overlap.
 */
#include "engine/uifit/TextStaticScaleExtension.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/text/UiText.h"

namespace OrvaneEngine
{

using namespace Platform;

void CTextStaticScaleExtension::EnableChildTextsStaticScale(CRectTransform& rectTransform)
{
    SetAll(rectTransform, true);
}

void CTextStaticScaleExtension::DisableChildTextsStaticScale(CRectTransform& rectTransform)
{
    SetAll(rectTransform, false);
}

void CTextStaticScaleExtension::SetAll(CRectTransform& rectTransform, bool isStatic)
{
    Cache = rectTransform.Object().GetComponentsInChildren<CUiText>(true);
    for (auto* text : Cache)
    {
        text->SetTextObjectScaleStatic(isStatic);
    }
    // Drops the pointers, so none outlives its text in the static list.
    Cache.clear();
}

} // namespace OrvaneEngine
