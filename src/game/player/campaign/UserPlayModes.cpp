/*
 * Builds the play modes, keeps them by id and passes stored progress on to the parts that have any
 * to restore. The modes are created and initialized in the constructor, so Setup and
 * FirstUserSetup can rely on the campaign being registered.
 */
#include "game/player/campaign/UserPlayModes.h"

#include "game/player/campaign/Duel.h"

namespace Morvik
{

CUserPlayModes::CUserPlayModes(CCampaignLocationChoiceProvider& locationChoiceProvider, CChapterVariantProvider& variantProvider,
                               CNewGamePlusProvider& newGamePlusProvider, CUserGlobalVariables& globalVariables,
                               const ServerData::CPlayModesConfigBase& playModesConfig, IServerTime& serverTime,
                               OrvaneEngine::IEventBus& eventBus, CUnclaimedMissionRewards& unclaimedMissionRewards)
    : _unclaimedMissionRewards(unclaimedMissionRewards)
{
    Register(std::make_unique<CCampaign>(locationChoiceProvider, variantProvider, newGamePlusProvider, globalVariables, playModesConfig,
                                         eventBus));
    Register(std::make_unique<CDuel>(playModesConfig, globalVariables, serverTime));
}

void CUserPlayModes::Register(std::unique_ptr<IUserPlayMode> playMode)
{
    // The id is read first because the next line empties the unique pointer.
    const EPlayModeId id = playMode->Id();
    std::shared_ptr<IUserPlayMode> shared = std::move(playMode);
    _playModes.Insert(id, shared);
    // The shared pointer was copied into the map, so the mode is already registered while it
    // initializes.
    shared->Initialize();
}

CDuel& CUserPlayModes::GetDuel() const
{
    // Defined here because the cast needs the full CDuel class, which the header only declares.
    return GetPlayMode<CDuel>(EPlayModeId::Duel);
}

void CUserPlayModes::Setup(const SPlayModesRecord& data)
{
    GetCampaign().Setup(data.CampaignPlayMode);
    // An absent reward becomes a null pointer, which clears rewards left from an earlier setup.
    // The duel has no step here, as its state is in the global variables.
    _unclaimedMissionRewards.Setup(data.UnclaimedMissionReward ? &*data.UnclaimedMissionReward : nullptr);
}

void CUserPlayModes::FirstUserSetup()
{
    GetCampaign().FirstUserSetup();
}

} // namespace Morvik
