#include "game/player/inflation/SoftCurrencyInflationHandler.h"

namespace Morvik
{

float CSoftCurrencyInflationHandler::GetChapterMultiplayer(int) const
{
    return 1.0f;
}

} // namespace Morvik
