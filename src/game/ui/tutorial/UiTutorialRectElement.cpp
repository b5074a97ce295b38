#include "game/ui/tutorial/UiTutorialRectElement.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiTutorialRectElement);

void CUiTutorialRectElement::Initialize()
{
    // A kit control that carries the element for some of its uses marks nothing where it is left at None.
    if (_rectType != ETutorialRect::None)
    {
        _provider->AddRect(_rectType, Object().GetComponent<Platform::CRectTransform>());
    }
}

} // namespace Morvik
