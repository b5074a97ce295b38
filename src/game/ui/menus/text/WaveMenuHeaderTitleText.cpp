#include "game/ui/menus/text/WaveMenuHeaderTitleText.h"

#include "platform/content/Template.h"
#include "engine/translation/ITranslation.h"

namespace Morvik
{

using namespace Platform;

void CWaveMenuHeaderTitleText::OnMenuOpenStart()
{
    Text().SetAlpha(0);
    _running.Cancel();
    _running = PlayWaveAnimation();
}

CTask<> CWaveMenuHeaderTitleText::PlayWaveAnimation()
{
    // The delay is not tied to the title's source: a language change during it still lets the title appear.
    co_await DelayUnscaled(_startTimeDelay);
    Text().SetAlpha(1);
    CCancellationToken token = Cts ? Cts->Token() : CCancellationToken();
    co_await _textWaveAnim->PlayAnim(token);
}

REGISTER_COMPONENT(CWaveMenuHeaderTitleText);

} // namespace Morvik
