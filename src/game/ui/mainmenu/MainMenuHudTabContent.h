#pragma once

#include "game/ui/tabs/TabContent.h"

namespace Morvik
{

/// The base of the main menu's five pages; a page of its own (the map's, for one) derives from it.
class CMainMenuHudTabContent : public CTabContent
{
public:
    void Initialize() override { CTabContent::Initialize(); }
};

} // namespace Morvik
