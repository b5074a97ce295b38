/*
 * Paints the map header from the campaign, the remote config and the play-mission handler: texts
 * for the chapter, the mission or the mode, and a row of reward slots. Initialize subscribes to
 * the signals and paints once; after that each signal leads back to RepaintMissionInfo,
 * RepaintRewards or both. RepaintRewards asks GetRewardsData for value entities and puts them into
 * the slots in order. The texts follow _missionType, which OnMissionTypeChanged stores, while the
 * rewards follow a type passed in by the caller. Inject must run before Initialize, because the
 * painting goes through the service pointers.
 */
#include "game/ui/map/MapHeaderMissionPanel.h"

#include "platform/content/Template.h"
#include "platform/core/text/Format.h"
#include "platform/scene/Object.h"
#include "engine/events/EventBus.h"
#include "engine/translation/ITranslation.h"
#include "data/campaign/CampaignRewardsResultConfig.h"
#include "data/values/ConsumableValueEntity.h"
#include "data/values/economy/ExponentialInflationVariant.h"
#include "game/config/ResourceConfigs.h"
#include "game/config/ValueEntityResourceConfig.h"
#include "game/config/remote/RemoteConfig.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/ui/MapSignals.h"
#include "game/player/User.h"
#include "game/player/campaign/Campaign.h"
#include "game/player/campaign/CampaignChapter.h"
#include "game/player/campaign/Duel.h"
#include "game/player/campaign/IMission.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/campaign/UserPlayModes.h"
#include "game/player/inflation/EconomyVariant.h"
#include "game/player/inflation/SoftCurrencyInflationHandler.h"
#include "game/player/unlocks/UnlockConditionManager.h"
#include "game/ui/map/PlayMissionHandler.h"
#include "game/ui/widgets/ValueFormatter.h"

namespace Morvik
{

using namespace Platform;
using ServerData::EMissionType;

REGISTER_COMPONENT(CMapHeaderMissionPanel);

void CMapHeaderMissionPanel::Inject(CSoftCurrencyInflationHandler& softCurrencyInflationHandler, CNewGamePlusProvider& newGamePlus,
                                    IUnlockConditionManager& unlockConditionManager, CPlayMissionHandler& playMissionHandler,
                                    IRemoteConfig& remoteConfig, CResourceConfigs& resourceConfigs, OrvaneEngine::ITranslation& translation,
                                    OrvaneEngine::IEventBus& eventBus, CUser& user)
{
    _softCurrencyInflationHandler = &softCurrencyInflationHandler;
    _newGamePlus = &newGamePlus;
    _unlockConditionManager = &unlockConditionManager;
    _playMissionHandler = &playMissionHandler;
    _remoteConfig = &remoteConfig;
    _resourceConfigs = &resourceConfigs;
    _translation = &translation;
    _eventBus = &eventBus;
    _user = &user;
}

void CMapHeaderMissionPanel::Initialize()
{
    // The campaign has to be fetched first, since the paint calls below dereference it.
    _campaign = &_user->PlayModes().GetCampaign();
    // A new language repaints only the texts; the reward slots are left as they are.
    _translation->OnLanguageChanged().Subscribe(*this, [this](const OrvaneEngine::ITranslation&) { RepaintMissionInfo(); });
    _eventBus->Subscribe(this, &CMapHeaderMissionPanel::OnServerTimeInitialized);
    _eventBus->Subscribe(this, &CMapHeaderMissionPanel::OnLocationChosen);
    _eventBus->Subscribe(this, &CMapHeaderMissionPanel::OnMissionTypeChanged);
    // Runs before RepaintMissionInfo because it sets _isLogoOnlyVariant, which that method tests
    // at its end.
    ApplyLogoOnlyVariant();
    RepaintMissionInfo();
    // The type comes from the play-mission handler, as _missionType is still None here and would
    // hide every slot.
    RepaintRewards(_playMissionHandler->MissionType());
}

// Falls back to the key itself when there is no text for it, so a gap shows as a readable key and
// not as an empty label.
std::string CMapHeaderMissionPanel::Translate(const char* key) const
{
    return _translation->GetText(key).value_or(key);
}

// Reads the remote flag and shows one of the two groups. The hidden one gets alpha 0 and is also
// made non-interactable, since alpha alone says nothing about input.
void CMapHeaderMissionPanel::ApplyLogoOnlyVariant()
{
    _isLogoOnlyVariant = _remoteConfig->GetValue(ERemoteConfigKey::MissionPanelChapterLogoOnly).BoolValue;
    _missionPanelGroup->SetAlpha(_isLogoOnlyVariant ? 0.0f : 1.0f);
    _missionPanelGroup->SetInteractable(!_isLogoOnlyVariant);
    if (auto* logo = _logoOnlyGroup.Get())
    {
        logo->SetAlpha(_isLogoOnlyVariant ? 1.0f : 0.0f);
        logo->SetInteractable(_isLogoOnlyVariant);
    }
    if (_isLogoOnlyVariant)
    {
        RepaintLogoOnly();
    }
}

// Shows the last unlocked chapter's tier as the new game plus provider converts it for display.
// With no unlocked chapter the text keeps its old value.
void CMapHeaderMissionPanel::RepaintLogoOnly()
{
    auto chapter = _campaign->GetLastUnlockedChapter();
    if (!chapter)
    {
        return;
    }
    if (auto* text = _logoOnlyChapterText.Get())
    {
        text->SetValue(_newGamePlus->GetDisplayTier(chapter->Tier()));
    }
}

// The current mission is the one after those completed: with 4 completed in the chapter the header
// shows 5, and with none it shows 1.
int CMapHeaderMissionPanel::GetCurrentMissionTier() const
{
    return _campaign->GetCompletedMissionsInChapter() + 1;
}

// Each case sets or clears the labels it does not need, as they keep their text between modes. The
// mission number is cleared up front and only the campaign case fills it again, so going from
// campaign mission 5 to a duel leaves no 5 behind.
void CMapHeaderMissionPanel::RepaintMissionInfo()
{
    _missionTierText->Clear();
    switch (_missionType)
    {
    case EMissionType::Duel:
        _chapterTierText->Clear();
        _missionNameText->SetValue(ToUpper(Translate("MainMenu.Map.DuelMarker")));
        break;
    case EMissionType::Grinding:
        _chapterTierText->Clear();
        _missionNameText->SetValue(ToUpper(Translate("MainMenu.Map.DefendMarker")));
        break;
    // None lands here, and OnMissionTypeChanged stores None for a campaign mission, so campaign
    // missions of any type share this text.
    default:
    {
        _missionNameText->SetValue(ToUpper(Translate("MainMenu.Map.Mission")));
        const int chapterTier = _campaign->GetLastUnlockedChapterTier();
        // The display tier goes into the translated text as a string argument. Without a
        // translation the bare key is shown, with no number in it.
        _chapterTierText->SetValue(ToUpper(
            _translation
                ->GetText("MainMenu.Map.Chapter", std::vector<std::string>{std::to_string(_newGamePlus->GetDisplayTier(chapterTier))})
                .value_or("MainMenu.Map.Chapter")));
        _missionTierText->SetValue(GetCurrentMissionTier());
        break;
    }
    }
    // The logo's number depends on the same campaign progress, so it is refreshed together with
    // the texts.
    if (_isLogoOnlyVariant)
    {
        RepaintLogoOnly();
    }
}

void CMapHeaderMissionPanel::OnMissionTypeChanged(const COnMissionTypeChangedSignal& signal)
{
    // The texts only need to know whether this is a campaign mission, so the campaign's own types
    // are folded into None.
    _missionType = signal.IsCampaignMission ? EMissionType::None : signal.MissionType;
    RepaintMissionInfo();
    RepaintRewards(signal.IsCampaignMission ? signal.MissionType : signal.MissionType);
}

void CMapHeaderMissionPanel::OnServerTimeInitialized(const CServerTimeInitializedSignal&)
{
    RepaintRewards(_playMissionHandler->MissionType());
}

void CMapHeaderMissionPanel::OnLocationChosen(const CCampaignLocationChosenSignal&)
{
    RepaintMissionInfo();
    RepaintRewards(_playMissionHandler->MissionType());
}

// Rebuilds the reward row for one mission type. Every slot is switched off first, so a list
// shorter than the last one leaves no old reward visible, and None ends with an empty row.
void CMapHeaderMissionPanel::RepaintRewards(EMissionType missionType)
{
    for (const auto& slot : _rewards)
    {
        slot.ParentObject().SetActive(false);
        if (auto* tag = slot.DoubleDuelTag())
        {
            tag->SetActive(false);
        }
    }
    if (missionType == EMissionType::None)
    {
        return;
    }
    // Rewards follow the last played chapter, while the chapter text follows the last unlocked
    // one.
    const auto rewards = GetRewardsData(_campaign->LastPlayedChapterId(), missionType);
    std::size_t slotIndex = 0;
    for (const auto& reward : rewards)
    {
        // Rewards beyond the last slot are dropped: with 3 slots and 4 rewards the fourth is not
        // shown.
        if (slotIndex >= _rewards.size())
        {
            break;
        }
        const auto& slot = _rewards[slotIndex++];
        // Only a consumable has a count; any other value entity shows its icon without a number.
        const auto* consumable = dynamic_cast<const ServerData::CConsumableValueEntity*>(reward.get());
        std::string value;
        bool shown = true;
        if (consumable)
        {
            value = CValueFormatter::GetValueShort(consumable->Count());
            // A count of zero hides the slot but still uses it up: counts of 50, 0 and 2 light the
            // first and third slots.
            shown = consumable->Count() > 0;
        }
        // Each reward's own inline icon, the boss's league stars' as much as the currencies'.
        const auto* config = _resourceConfigs->GetEntityConfig(reward->Id());
        slot.TextComponent().SetValue((config ? config->GetTextIcon() : std::string()) + " " + value);
        slot.ParentObject().SetActive(shown);
    }
    // GetRewardsData returns nothing for a duel, so slotIndex is 0 here and the stars take the
    // first slot. The size test covers a panel without slots.
    if (missionType == EMissionType::Duel && slotIndex < _rewards.size())
    {
        const auto& slot = _rewards[slotIndex];
        const auto& duel = _user->PlayModes().GetDuel();
        slot.ParentObject().SetActive(true);
        slot.TextComponent().SetValue("<sprite name=\"missionresult/star\"> " + CValueFormatter::GetValueShort(duel.GetCountStars(true)));
        const bool doubled = duel.CanDoubleStars();
        // Set in both cases because the slot's text is reused; otherwise the doubled colour would
        // stay after the doubling has ended.
        slot.TextComponent().SetColor(doubled ? _doubleDuelStarsColor : SColor::White(), true);
        if (auto* tag = slot.DoubleDuelTag())
        {
            tag->SetActive(doubled);
        }
    }
}

// Builds the list of what a mission of the given type pays. An unknown chapter, a duel and None
// give an empty list. The amounts are worked out from the economy variant's base reward, its tier
// multiplier for a chapter and the soft currency inflation multiplier.
std::vector<std::shared_ptr<ServerData::IValueEntity>> CMapHeaderMissionPanel::GetRewardsData(ServerData::EChapterId chapterId,
                                                                                              EMissionType missionType) const
{
    std::vector<std::shared_ptr<ServerData::IValueEntity>> rewards;
    auto chapter = _campaign->GetChapter(chapterId);
    if (!chapter)
    {
        return rewards;
    }
    const auto& variant = RemoteEconomyVariant(*_remoteConfig);
    const int baseReward = variant.BaseMissionRewardValue();
    const int chapterNumber = static_cast<int>(chapterId);
    // Gives -1 when the chapter has no mission of the type, and otherwise the index of the last
    // unlocked one, so the reward follows the player's progress and not the chapter's length.
    auto lastIndex = [&chapter](EMissionType type)
    {
        const auto missions = chapter->GetMissions(type);
        return missions.empty() ? -1 : chapter->GetLastUnlockedMission(type)->Index();
    };
    const int bossIndex = lastIndex(EMissionType::Bosses);
    switch (missionType)
    {
    case EMissionType::Normal:
        rewards.push_back(ServerData::CCampaignRewardsResultConfig::GetNormalMissionRewardValueByIndex(
            lastIndex(EMissionType::Normal), baseReward, variant.GetChapterTierMultiplier(chapterNumber),
            _softCurrencyInflationHandler->GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter)));
        break;
    case EMissionType::Bosses:
    {
        // Indices count from zero, so the boss is final when it sits last among all campaign
        // missions: with 10 missions that is index 9, as 9 + 1 equals 10.
        const bool finalBoss = static_cast<int>(chapter->GetCampaignMissions().size()) == bossIndex + 1;
        // The chapter id goes in one lower than the number used for the tier multiplier: for
        // chapter id 3 the config gets 2 and the multiplier gets 3.
        for (auto& entry : ServerData::CCampaignRewardsResultConfig::GetBossesMissionRewardsValueByIndex(
                 static_cast<ServerData::EChapterId>(chapterNumber - 1), bossIndex,
                 _unlockConditionManager->IsUnlocked(EUnlockConditionId::LeagueUnlock), baseReward,
                 variant.GetChapterTierMultiplier(chapterNumber),
                 _softCurrencyInflationHandler->GetChapterMultiplayer(CSoftCurrencyInflationHandler::CurrentChapter), finalBoss,
                 _remoteConfig->GetValue(ERemoteConfigKey::FinalBossMissionScRewardIsOn).BoolValue))
        {
            rewards.push_back(entry);
        }
        break;
    }
    case EMissionType::Grinding:
    {
        // The mission that pays may belong to another chapter than the one asked for, so both
        // multipliers use its own chapter. If it lies in chapter 2 while chapterId is 3, the
        // multipliers of chapter 2 apply.
        const auto paid = _campaign->GetGrindingRewardMission(chapterId);
        const int chapterForReward = static_cast<int>(paid->ChapterId);
        rewards.push_back(ServerData::CCampaignRewardsResultConfig::GetGrindingMissionRewardValueByIndex(
            paid->Index, baseReward, variant.GetChapterTierMultiplier(chapterForReward),
            _softCurrencyInflationHandler->GetChapterMultiplayer(chapterForReward)));
        break;
    }
    default:
        // A duel's own reward comes from the duel mode, which the map does not reach in this game yet.
        break;
    }
    return rewards;
}

} // namespace Morvik
