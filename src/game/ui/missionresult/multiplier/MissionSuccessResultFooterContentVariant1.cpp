/*
 * Hands its base class the continue button's holder as the transform to pop in, so the pop-in acts
 * on the holder rather than on the button.
 */
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant1.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "engine/translation/ITranslation.h"
#include "game/config/remote/RemoteConfig.h"

namespace Morvik
{

Platform::CTransform& CMissionSuccessResultFooterContentVariant1::PopInTransform() const
{
    return _continueButtonHolder->Object().Transform();
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant1);

} // namespace Morvik
