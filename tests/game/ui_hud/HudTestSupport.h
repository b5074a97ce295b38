#pragma once

// The HUD is tested in the game's screen test scene.

#include "support/game/GameUiTest.h"

namespace HudTests
{

using namespace GameUiTests;
using CHudTest = CGameUiTest;

} // namespace HudTests
