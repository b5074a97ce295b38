/*
 * Checks that looping sounds follow the game mode, seen only through the signals they receive and
 * the audio calls they cause. The fixture builds a real component from a small YAML template and
 * hands it a bus and a fake audio manager that logs each call as text. Tests send mode or freeze
 * signals, step the scheduler where a delay matters, and compare the log in order.
 */
#include "game/shell/audio/AudioEntities.h"

#include "platform/content/Template.h"
#include "platform/content/Yaml.h"
#include "platform/core/tasks/Scheduler.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "engine/audio/IAudioManager.h"
#include "engine/events/RootEventBus.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/modes/GameModeData.h"
#include "game/messages/modes/LoadingSignals.h"
#include "support/FakeAudio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Morvik;
using namespace OrvaneEngine;

class CAudioEntitiesTest : public testing::Test
{
protected:
    template <class T>
    T& Make(const std::string& fields)
    {
        // The sound goes through the template loader, so its fields are parsed from YAML; Inject
        // must come before Initialize, which then has its bus and audio.
        auto& object = Platform::CTemplateLoader().Instantiate(
            Platform::ParseYaml("{name: Sound, components: [{type: " + Platform::TypeName<T>() + ", fields: " + fields + "}]}", "sound"),
            Scene);
        auto& component = object.template RequireComponent<T>();
        component.Inject(Bus, Audio);
        component.Initialize();
        return component;
    }
    void Step(double seconds)
    {
        // Adding 0.5 rounds to the nearest whole frame: 0.4 s gives 24 frames and 0.2 s gives 12.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
        {
            Scheduler.Step(1.0 / 60.0);
        }
    }

    Platform::CScheduler Scheduler;
    CRootEventBus Bus;
    TestSupport::CFakeAudio Audio;
    // Declared after the bus and the audio, so the scene and its components are destroyed before
    // them.
    Platform::CScene Scene{"Audio"};
    std::shared_ptr<IGameModeData> MainMenu = std::make_shared<CMainMenuGameMode>();
};

TEST_F(CAudioEntitiesTest, TheMenuMusicFadesInOnEachVisitAndStopsHalfASecondAfterLeaving)
{
    auto& music = Make<CMenuMusic>("{musicLoop: {clips: [sounds/menu_loop.wav], mixer: Music}}");
    Bus.Send(CGameModeActivatedSignal(MainMenu));
    EXPECT_TRUE(music.IsPlaying());
    Bus.Send(CGameModeDeactivatedSignal(MainMenu, EGameMode::GamePlay));
    // No frame has been stepped yet, so these calls come straight from the two signals.
    EXPECT_EQ(Audio.Calls, (std::vector<std::string>{"play looped", "fade in 1.0 real", "fade out 0.5 real"}));
    Step(0.4);
    EXPECT_EQ(Audio.Calls.size(), 3u) << "still fading";
    // 36 frames, 0.6 s in all, have now passed the 0.5 s fade.
    Step(0.2);
    EXPECT_EQ(Audio.Calls.back(), "stop");
    Bus.Send(CGameModeActivatedSignal(MainMenu));
    EXPECT_EQ(Audio.Calls.back(), "fade in 1.0 real") << "a new loop on the next visit";
}

TEST_F(CAudioEntitiesTest, AnAmbienceLoopsInItsOwnModeOnlyAndFadesForAFreeze)
{
    Make<CAmbientSound>("{audioClip: {clips: [sounds/ambience_iraq.wav], mixer: Sounds}, targetGameMode: GamePlay}");
    Bus.Send(CGameModeActivatedSignal(MainMenu));
    EXPECT_TRUE(Audio.Calls.empty()) << "the main menu is not its mode";
    class CPlay final : public IGameModeData
    {
    public:
        EGameMode Id() const override { return EGameMode::GamePlay; }
        std::vector<ESceneId> AdditionalScenes() const override { return {}; }
        Platform::CTask<> StartAsync(IEventBus&, Platform::CCancellationToken) override { return Platform::CompletedTask(); }
    };
    auto play = std::make_shared<CPlay>();
    Bus.Send(CGameModeActivatedSignal(play));
    Bus.Send(CSetFreezeStateSignal(true));
    Bus.Send(CSetFreezeStateSignal(false));
    Bus.Send(CGameModeDeactivatedSignal(play, EGameMode::MainMenu));
    // Without a single step the stop is already logged: leaving the mode cuts the ambience at
    // once, unlike the menu music.
    EXPECT_EQ(Audio.Calls, (std::vector<std::string>{"play looped", "fade out 0.5 real", "fade in 0.5 game", "stop"}));
}

} // namespace
