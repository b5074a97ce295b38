/*
 * Keeps a list of completed tutorials with their counts and answers requests about them over the
 * event bus. Setup takes over the stored list, adds the tutorials that the server configuration
 * skips, and then announces the update. Queries and recording both walk the same list by tutorial
 * type, and SetCompleted keeps it to one record per type as long as the stored data has no
 * duplicates.
 */
#include "game/player/progress/ProgressTutorial.h"

#include "engine/events/EventBus.h"
#include "game/config/ServerConfig.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/tutorial/TutorialSignals.h"

#include <array>
#include <utility>

namespace Morvik
{

using ServerData::ETutorialType;

namespace
{

struct SSkipRule
{
    ESkipTutorial Flag;
    std::vector<ETutorialType> Tutorials;
};

const std::vector<SSkipRule>& SkipRules()
{
    // The table is built once, at the first call. One flag may cover several tutorials, as
    // LiveEventTutorial does, and an empty list, as for CrossPromo, marks nothing.
    static const std::vector<SSkipRule> rules{
        {ESkipTutorial::Game, {ETutorialType::TutorialMission}},
        {ESkipTutorial::Menu, {ETutorialType::MainMenuPlayMission}},
        {ESkipTutorial::Upgrade, {ETutorialType::WeaponUpgrade}},
        {ESkipTutorial::DefendMission, {ETutorialType::DefendMission}},
        {ESkipTutorial::HeadshotEvent, {ETutorialType::HeadshotEvent}},
        {ESkipTutorial::Contracts, {ETutorialType::Contracts}},
        {ESkipTutorial::Duel, {ETutorialType::Duel}},
        {ESkipTutorial::League, {ETutorialType::League}},
        {ESkipTutorial::OneFingerRecommended, {ETutorialType::OneFingerRecommended}},
        {ESkipTutorial::LiveEventTutorial, {ETutorialType::LiveEventTutorial, ETutorialType::BlacklistEvent}},
        {ESkipTutorial::Perks, {ETutorialType::Perks}},
        {ESkipTutorial::ExplosiveBarrel, {ETutorialType::ExplosiveBarrel}},
        {ESkipTutorial::HelicopterDriver, {ETutorialType::HelicopterDriver}},
        {ESkipTutorial::TankExplosive, {ETutorialType::TankExplosive}},
        {ESkipTutorial::CrossPromo, {}},
        {ESkipTutorial::SideJob, {ETutorialType::SideJob}},
        {ESkipTutorial::Diorama, {ETutorialType::Diorama}},
    };
    return rules;
}

} // namespace

void CProgressTutorial::Initialize()
{
    _eventBus.AddTaskHandler(this, &CProgressTutorial::OnGetTutorialCompleted);
}

CGetTutorialCompletedResponse CProgressTutorial::OnGetTutorialCompleted(const CGetTutorialCompletedRequest& request)
{
    return CGetTutorialCompletedResponse(IsComplete(request.TutorialType, 1));
}

void CProgressTutorial::Setup(const std::vector<CCompletedTutorial>* data)
{
    if (data)
    {
        _completed = *data;
    }
    // Marking comes after the stored list is taken, which would otherwise overwrite the marks, and
    // before the signal, so listeners already see them.
    MarkSkippedTutorials();
    _eventBus.Send(CTutorialsUpdatedSignal());
}

void CProgressTutorial::MarkSkippedTutorials()
{
    const ESkipTutorial flags = _serverConfig.SkipTutorial();
    for (const SSkipRule& rule : SkipRules())
    {
        if (!HasFlag(flags, rule.Flag))
        {
            continue;
        }
        for (ETutorialType type : rule.Tutorials)
        {
            // The check keeps a repeated Setup from raising the counts. A stored record with a
            // count of 0 is not complete yet and is raised to 1.
            if (!IsComplete(type, 1))
            {
                SetCompleted(type);
            }
        }
    }
}

bool CProgressTutorial::IsComplete(ETutorialType type, int completions) const
{
    for (const CCompletedTutorial& tutorial : _completed)
    {
        if (tutorial.TutorialType == type)
        {
            // The first record of the type decides: a count of 2 satisfies a request for 2 but not
            // for 3. A type without a record is incomplete whatever number is asked for.
            return tutorial.CompletionsCount >= completions;
        }
    }
    return false;
}

void CProgressTutorial::SetCompleted(ETutorialType type)
{
    for (CCompletedTutorial& tutorial : _completed)
    {
        if (tutorial.TutorialType == type)
        {
            tutorial.IncreaseCompletedCount();
            return;
        }
    }
    _completed.push_back({type, 1});
}

} // namespace Morvik
