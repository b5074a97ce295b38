#pragma once

// The main menu is tested in the game's screen test scene.

#include "support/game/GameUiTest.h"

namespace MainMenuTests
{

using namespace GameUiTests;
using CMainMenuTest = CGameUiTest;

} // namespace MainMenuTests
