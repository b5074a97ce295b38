#pragma once

// The base scene's top bar and flying reward particles, made from their layouts, over a whole player model.

#include "platform/net/HttpClient.h"
#include "support/game/FakeMenus.h"
#include "support/game/WindowlessScreenTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TopBarTests
{

using namespace Platform;
using namespace OrvaneEngine;
using namespace Morvik;

/// A scene holding the top bar and the reward particles of the base scene, on a frame loop without a window.
class CTopBarTest : public GameTestSupport::CWindowlessScreenTest
{
protected:
    CTopBarTest();

    /// The scene: an event system and a canvas holding the layouts (paths under content/layouts), and extra
    /// children of the canvas (a YAML list).
    CScene& LoadScene(const std::vector<std::string>& layouts, const std::string& extraChildren = "");
    CObject& Object(const std::string& path) const;
    /// Books a gain as the player model does, which then announces the rewards with their particle sources.
    void Gain(ServerData::EValueEntity id, int count, CRef<CObject> source = {});
    int Owned(ServerData::EValueEntity id) { return Player.Count(id); }

    /// The menus the currency fields ask about; none is open unless a test says so.
    MorvikTest::CFakeMenus Menus;
    /// What the player's avatar would download a linked account's picture with; nothing here asks it.
    Platform::CHttpClient Http;
};

} // namespace TopBarTests
