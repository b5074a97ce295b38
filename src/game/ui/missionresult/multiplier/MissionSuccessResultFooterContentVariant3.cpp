/*
 * Pops in the continue button itself and fills the ad line with the ad icon followed by the
 * translated word.
 */
#include "game/ui/missionresult/multiplier/MissionSuccessResultFooterContentVariant3.h"

#include "platform/content/Template.h"
#include "platform/scene/Object.h"
#include "engine/translation/ITranslation.h"
#include "engine/uiwrappers/UiComponentText.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/ui/missionresult/multiplier/MultiplierRewardsViewer.h"

namespace Morvik
{

Platform::CTransform& CMissionSuccessResultFooterContentVariant3::PopInTransform() const
{
    return _continue.ContinueButton->Object().Transform();
}

void CMissionSuccessResultFooterContentVariant3::InitializeVariant()
{
    // Without a translation the word is empty and the line shows just the icon and a space.
    _adRewardText->SetValue(AdIconText() + " " + Translation().GetText("Generic.Free").value_or(""));
}

REGISTER_COMPONENT(CMissionSuccessResultFooterContentVariant3);

} // namespace Morvik
