/*
 * Registers two button components and, at Initialize, binds the test currency button's click to
 * its handler.
 */
#include "game/ui/buttons/ButtonBases.h"

#include "platform/content/Template.h"
#include "engine/events/EventBus.h"

namespace Morvik
{

REGISTER_COMPONENT(CUiRewardInfoButton);
REGISTER_COMPONENT(CAddTestCurrencyButton);

void CAddTestCurrencyButton::Initialize()
{
    _button->SetAction([this] { AddTestCurrency(); });
}

} // namespace Morvik
