/*
 * Registers the rewards source, the two results providers and the dispatcher that picks between
 * them. Each factory resolves what it needs from the container when it runs, and each binding is a
 * single instance, so the dispatcher and the job provider share the one snipe provider that holds
 * the shooting counters.
 */
#include "game/results/ResultsInstall.h"

#include "platform/di/Container.h"
#include "engine/events/EventBus.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/modes/GameModeQueries.h"
#include "game/modes/GameModeManager.h"
#include "game/player/User.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/sidejob/SideJobClient.h"
#include "game/player/sidejob/UserSideJob.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/results/MissionRewardsSource.h"
#include "game/results/PlayerResultsDispatcher.h"

namespace Morvik
{

void InstallResults(Platform::CContainer& container)
{
    container.Bind<IMissionRewardsSource>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                return std::make_unique<CMissionRewardsSource>(c.Resolve<IGameModeManager>(), c.Resolve<IRemoteConfig>(),
                                                               c.Resolve<CUser>(), c.Resolve<CSoftCurrencyInflationHandler>(),
                                                               c.Resolve<IUnlockConditionManager>(), c.Resolve<CNewGamePlusProvider>());
            })
        .AsSingle();
    // Created without waiting for a first request: it counts from signals and would miss the shots
    // fired before someone asked for results.
    container.Bind<CPlayerResultsSnipe>()
        .FromFactory(
            [](Platform::CContainer& c)
            { return std::make_unique<CPlayerResultsSnipe>(c.Resolve<OrvaneEngine::IEventBus>(), c.Resolve<IMissionRewardsSource>()); })
        .AsSingle()
        .NonLazy();
    container.Bind<CPlayerResultsJob>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                // The user is captured by pointer and read only when results are asked for, so it
                // must outlive the provider.
                CUser* user = &c.Resolve<CUser>();
                // The experience the side job's last client awarded, else the job's base mission experience.
                auto careerXp = [user]
                {
                    const auto client = user->SideJob().GetLastCompletedClientOrDefault();
                    // An award of 0 still counts as an award; only a missing client or a missing
                    // value falls back to the base experience.
                    const int xp = client && client->AwardedXp() ? *client->AwardedXp() : user->SideJob().GetJobMissionBaseXp();
                    return ServerData::CConsumableValueEntity::CreateNew(ServerData::EValueEntity::CareerXp, xp);
                };
                return std::make_unique<CPlayerResultsJob>(careerXp);
            })
        .AsSingle();
    container.Bind<CPlayerResultsDispatcher>()
        .FromFactory(
            [](Platform::CContainer& c)
            {
                IGameModeManager* modes = &c.Resolve<IGameModeManager>();
                // Evaluated at each request, so the single dispatcher follows the mission type as
                // it changes.
                auto isJob = [modes]
                {
                    return GameModeQueries::IsCurrentMissionType(modes, ServerData::EMissionType::Target) ||
                           GameModeQueries::IsCurrentMissionType(modes, ServerData::EMissionType::Survive);
                };
                // Constructing the dispatcher also connects the job provider to the snipe one; a
                // job provider used before that reports zero shooting figures.
                return std::make_unique<CPlayerResultsDispatcher>(isJob, c.Resolve<CPlayerResultsSnipe>(), c.Resolve<CPlayerResultsJob>());
            })
        .AsSingle();
}

} // namespace Morvik
