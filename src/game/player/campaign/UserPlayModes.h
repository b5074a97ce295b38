#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/lifetime/Errors.h"
#include "data/campaign/CampaignIds.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/IUserPlayMode.h"
#include "game/player/campaign/PlayModesRecord.h"
#include "game/player/campaign/UnclaimedMissionRewards.h"

#include <memory>

namespace Morvik
{

class CDuel;
class IServerTime;

/// The player's play modes by id (the campaign and the duel; the side job is a sub-model of its own) and the
/// rewards of the last mission that are not claimed yet.
class CUserPlayModes final
{
public:
    using EPlayModeId = ServerData::EPlayModeId;

    /// Creates and initializes the campaign, then the duel.
    CUserPlayModes(CCampaignLocationChoiceProvider& locationChoiceProvider, CChapterVariantProvider& variantProvider,
                   CNewGamePlusProvider& newGamePlusProvider, CUserGlobalVariables& globalVariables,
                   const ServerData::CPlayModesConfigBase& playModesConfig, IServerTime& serverTime, OrvaneEngine::IEventBus& eventBus,
                   CUnclaimedMissionRewards& unclaimedMissionRewards);

    /// Throws std::out_of_range for an id that is not registered and CCastError for one of another class.
    template <class T>
    T& GetPlayMode(EPlayModeId id) const
    {
        auto* mode = dynamic_cast<T*>(_playModes.At(id).get());
        if (!mode)
        {
            throw Platform::CCastError("the play mode " + Platform::EnumName(id) + " is not a " + Platform::TypeName<T>());
        }
        return *mode;
    }
    CCampaign& GetCampaign() const { return GetPlayMode<CCampaign>(EPlayModeId::Campaign); }
    CDuel& GetDuel() const;
    CUnclaimedMissionRewards& UnclaimedMissionRewards() const { return _unclaimedMissionRewards; }

    void Setup(const SPlayModesRecord& data);
    void FirstUserSetup();

private:
    void Register(std::unique_ptr<IUserPlayMode> playMode);

    CUnclaimedMissionRewards& _unclaimedMissionRewards;
    Platform::COrderedMap<EPlayModeId, std::shared_ptr<IUserPlayMode>> _playModes;
};

} // namespace Morvik
