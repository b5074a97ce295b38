/*
 * Checks the player's global variables, each of which has a text, an int and a long slot under one
 * id. Setting through the collection announces changes on the bus, while changing a variable
 * object directly does not. A set-up replaces the whole collection silently, provided its data has
 * a list. The fixture records the announced ids in order, so tests can compare exactly what was
 * sent.
 */
#include "data/records/features/GlobalVariablesDto.h"
#include "game/player/globals/SavedGlobalVariables.h"
#include "game/player/globals/UserGlobalVariables.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

class CGlobalVariablesTest : public testing::Test
{
protected:
    CGlobalVariablesTest()
    {
        // Subscribed in the constructor, so a test's first change is already recorded.
        World.Bus.Subscribe<CGlobalVariableChangedSignal>([this](const CGlobalVariableChangedSignal& signal)
                                                          { Changed.push_back(signal.ChangedVariable); });
    }

    CUserGlobalVariables& Variables() { return World.Get<CUserGlobalVariables>(); }

    CPlayerWorld World;
    std::vector<EGlobalVariable> Changed;
};

} // namespace

TEST_F(CGlobalVariablesTest, OnlyARealChangeIsAnnouncedAndAnAbsentVariableNeverCountsAsEqual)
{
    auto& variables = Variables();
    // The variable does not exist yet, so even false is a change and is announced, although a
    // missing flag would also read as false.
    variables.SetVariable(EGlobalVariable::RateUsGranted, false);
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::RateUsGranted).StringValue(), "0");
    variables.SetVariable(EGlobalVariable::RateUsGranted, true);
    variables.SetVariable(EGlobalVariable::RateUsGranted, true);
    variables.SetVariable(EGlobalVariable::ScopeZoomLevel, 0);
    variables.SetVariable(EGlobalVariable::ScopeZoomLevel, 0);
    // The explicit std::int64_t selects the long slot, as a bare 0 selects the int slot above. The
    // value is too large for 32 bits, so a narrowing on the way would show.
    variables.SetVariable(EGlobalVariable::DuelLastWinDayTimeUnix, std::int64_t{5'000'000'000});
    variables.SetVariable(EGlobalVariable::DuelLastWinDayTimeUnix, std::int64_t{5'000'000'000});
    variables.SetVariable(EGlobalVariable::ScopeZoomHandShownMissions, "a");
    variables.SetVariable(EGlobalVariable::ScopeZoomHandShownMissions, "a");
    variables.IncrementValue(EGlobalVariable::DuelPlayCount);
    // Seven announcements from ten calls. The repeated true, 0 and long are silent, but the text
    // "a" is announced both times, because setting text does not compare it with the old value.
    // The increment creates its variable and announces it.
    EXPECT_EQ(Changed,
              (std::vector<EGlobalVariable>{EGlobalVariable::RateUsGranted, EGlobalVariable::RateUsGranted, EGlobalVariable::ScopeZoomLevel,
                                            EGlobalVariable::DuelLastWinDayTimeUnix, EGlobalVariable::ScopeZoomHandShownMissions,
                                            EGlobalVariable::ScopeZoomHandShownMissions, EGlobalVariable::DuelPlayCount}));

    // The three slots are apart: a flag is text, and a long does not show as an int.
    const auto& duel = variables.GetOrCreate(EGlobalVariable::DuelLastWinDayTimeUnix);
    EXPECT_EQ(duel.LongValue(), 5'000'000'000);
    EXPECT_EQ(duel.IntValue(), 0);
    EXPECT_TRUE(variables.GetOrCreate(EGlobalVariable::RateUsGranted).BoolValue());
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::RateUsGranted).IntValue(), 0);

    // Quiet changes on the variable itself, and a lookup that creates, are not announced.
    Changed.clear();
    // GetOrCreate hands out the stored variable by reference, so SetValue and AddValue change the
    // collection without passing through the code that announces.
    variables.GetOrCreate(EGlobalVariable::SeenTreasureJourneyMarker).SetValue(true);
    variables.GetOrCreate(EGlobalVariable::LuckyWheelCountFreeSpins).AddValue(2);
    EXPECT_TRUE(Changed.empty());
    const CGlobalVariable* found = nullptr;
    EXPECT_TRUE(variables.TryGetValue(EGlobalVariable::LuckyWheelCountFreeSpins, found));
    EXPECT_EQ(found->IntValue(), 2);
    // IsExists only looks: unlike GetOrCreate, it does not add the variable it is asked about.
    EXPECT_FALSE(variables.IsExists(EGlobalVariable::SurveyCompleted1));
}

TEST_F(CGlobalVariablesTest, OnlyTheTextOneIsTrue)
{
    // Flags are stored as "1" and "0", and reading compares with "1" exactly, so the word "true"
    // and an empty text are both false.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, bool>>{{"1", true}, {"0", false}, {"true", false}, {"", false}})
    {
        CGlobalVariable variable(EGlobalVariable::RateUsGranted);
        variable.SetValue(text);
        EXPECT_EQ(variable.BoolValue(), expected) << text;
    }
}

TEST_F(CGlobalVariablesTest, SetUpReplacesTheVariablesOnlyWhenTheDataHasAList)
{
    auto& variables = Variables();
    variables.SetVariable(EGlobalVariable::SurveyCompleted1, true);

    // This record has no list at all, which differs from the record with an empty list further
    // down: no list keeps the variables, an empty one clears them.
    const CGlobalVariablesDto noList;
    variables.Setup(&noList);
    variables.Setup(nullptr);
    EXPECT_TRUE(variables.IsExists(EGlobalVariable::SurveyCompleted1));

    // The values after the id are the text, int and long slots: the first entry carries 2 as an
    // int, the second "m1;m2" as text and 7 as a long.
    const CGlobalVariablesDto stored(std::vector<CGlobalVariableDto>{{EGlobalVariable::NewGamePlusCycle, "", 2, 0},
                                                                     {EGlobalVariable::ScopeZoomHandShownMissions, "m1;m2", 0, 7}});
    // The survey flag set at the start was announced, so the record is emptied before checking
    // that the set-up is silent.
    Changed.clear();
    variables.Setup(&stored);
    EXPECT_TRUE(Changed.empty()) << "a set-up is no change of the player's";
    // The stored list replaces the old variables and is not merged with them, so an id missing
    // from it is gone.
    EXPECT_FALSE(variables.IsExists(EGlobalVariable::SurveyCompleted1));
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::NewGamePlusCycle).IntValue(), 2);
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::ScopeZoomHandShownMissions).StringValue(), "m1;m2");
    EXPECT_EQ(variables.GetOrCreate(EGlobalVariable::ScopeZoomHandShownMissions).LongValue(), 7);

    const CGlobalVariablesDto empty(std::vector<CGlobalVariableDto>{});
    variables.Setup(&empty);
    EXPECT_TRUE(variables.Variables().empty());
}

TEST_F(CGlobalVariablesTest, TheSavedRecordKeepsAllThreeSlotsInOrder)
{
    auto& variables = Variables();
    variables.SetVariable(EGlobalVariable::ScopeZoomHandShownMissions, "m1");
    variables.SetVariable(EGlobalVariable::NewGamePlusCycle, 1);
    // A negative value shows that the sign of the long slot survives the JSON.
    variables.SetVariable(EGlobalVariable::DuelLastWinDayTimeUnix, std::int64_t{-3});
    const auto saved = CSavedGlobalVariables::FromJson(
        World.Get<OrvaneEngine::IMapper>().Map<CUserGlobalVariables, CSavedGlobalVariables>(variables).ToJson());
    // Entries come out in the order their variables were first set, so the checks can go by index.
    ASSERT_EQ(saved.Entries().size(), 3u);
    EXPECT_EQ(saved.Entries()[0].Id(), EGlobalVariable::ScopeZoomHandShownMissions);
    EXPECT_EQ(saved.Entries()[0].StringValue(), "m1");
    EXPECT_EQ(saved.Entries()[1].IntValue(), 1);
    EXPECT_EQ(saved.Entries()[2].LongValue(), -3);
}
