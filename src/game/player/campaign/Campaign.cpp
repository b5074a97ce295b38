/*
 * Holds the campaign's chapters and moves the player through them. Initialize builds the chapters
 * from the config, and Setup then lays the stored progress over them, so it has to come second.
 * Completing a mission updates its chapter, may unlock the next one and announces the changes on
 * the event bus; the last campaign mission instead starts a new cycle with all chapters reset.
 * Location choices, kept by a separate provider, decide which missions the chapters with
 * environment variants use, so each change of a choice is followed by a refresh of those chapters.
 */
#include "game/player/campaign/Campaign.h"

#include "platform/core/Saturating.h"
#include "engine/events/EventBus.h"
#include "data/campaign/CampaignConfigBase.h"
#include "data/campaign/CampaignEnvironmentResolver.h"
#include "data/campaign/PlayModesConfigBase.h"
#include "data/features/contracts/ContractsConfigBase.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/campaign/CampaignLocationChoiceProvider.h"
#include "game/player/campaign/ChapterVariantProvider.h"
#include "game/player/campaign/NewGamePlusProvider.h"
#include "game/player/globals/UserGlobalVariables.h"

#include <algorithm>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace
{

// The mission types that make up campaign progress; totals without a type argument sum over these,
// and missions of another type do not enter them.
constexpr std::array<EMissionType, 2> CampaignCountedTypes{EMissionType::Normal, EMissionType::Bosses};

} // namespace

CCampaign::CCampaign(CCampaignLocationChoiceProvider& locationChoiceProvider, CChapterVariantProvider& variantProvider,
                     CNewGamePlusProvider& newGamePlusProvider, CUserGlobalVariables& globalVariables,
                     const CPlayModesConfigBase& playModesConfig, OrvaneEngine::IEventBus& eventBus)
    : _locationChoiceProvider(locationChoiceProvider),
      _variantProvider(variantProvider),
      _newGamePlusProvider(newGamePlusProvider),
      _globalVariables(globalVariables),
      _playModesConfig(playModesConfig),
      _eventBus(eventBus)
{
}

// A missing config is a setup error and throws, so callers can use the reference without a check.
const CCampaignConfigBase& CCampaign::Config() const
{
    const auto* config = _playModesConfig.GetGameMode<CCampaignConfigBase>(EPlayModeId::Campaign);
    if (!config)
    {
        throw std::logic_error("The campaign play mode has no campaign config");
    }
    return *config;
}

void CCampaign::Initialize()
{
    _chapters.Clear();
    std::shared_ptr<IChapter> previous;
    for (const CCampaignChapterConfig* chapterConfig : Config().Chapters())
    {
        // Each chapter receives the one before it in config order, and the first receives null, so
        // the order of the config defines the chain.
        auto chapter =
            std::make_shared<CCampaignChapter>(*chapterConfig, _variantProvider.GetMissionsConfig(*chapterConfig), previous, _eventBus);
        chapter->Initialize();
        _chapters.Insert(chapterConfig->ChapterId(), chapter);
        previous = chapter;
    }
}

std::vector<std::shared_ptr<CCampaignChapter>> CCampaign::AllChapters() const
{
    std::vector<std::shared_ptr<CCampaignChapter>> chapters;
    for (const auto& [id, chapter] : _chapters)
    {
        chapters.push_back(chapter);
    }
    return chapters;
}

const std::vector<EMissionLocationId>& CCampaign::ChosenLocationSlots() const
{
    return _locationChoiceProvider.ChosenSlots();
}

// An unknown id gives null, whereas GetCurrentChapter and CompleteMission go through At and expect
// the chapter to exist.
std::shared_ptr<CCampaignChapter> CCampaign::GetChapter(EChapterId chapterId) const
{
    const auto* chapter = _chapters.Find(chapterId);
    return chapter ? *chapter : nullptr;
}

std::optional<int> CCampaign::GetOpenMissionIndex(EChapterId chapterId) const
{
    const auto chapter = GetChapter(chapterId);
    if (!chapter)
    {
        return std::nullopt;
    }
    // A type without missions counts as -1, which avoids asking an empty list for its last
    // unlocked mission.
    auto lastOpen = [&chapter](EMissionType type)
    { return chapter->GetMissions(type).empty() ? -1 : chapter->GetLastUnlockedMission(type)->Index(); };
    const int normal = lastOpen(EMissionType::Normal);
    // With normal at 4, a boss at 5 gives 5 but a boss at 2 gives 4. In a chapter with bosses
    // alone, normal is -1 and a boss at 0 still wins.
    const int boss = lastOpen(EMissionType::Bosses);
    // A boss that follows the last open normal mission is the one the player stands at.
    return boss == normal + 1 ? boss : normal;
}

// Names the mission just before the open one, stepping back a chapter when needed. In chapter 3
// with mission 5 open it gives chapter 3, mission 4. With mission 0 open it gives the last mission
// of chapter 2, index 9 if that has ten. Chapter 1 has nothing before it and gives mission 0.
std::optional<SCampaignMissionRef> CCampaign::GetGrindingRewardMission(EChapterId chapterId) const
{
    const auto openIndex = GetOpenMissionIndex(chapterId);
    if (!openIndex)
    {
        return std::nullopt;
    }
    const int open = *openIndex;
    // Stepping back by subtracting 1 relies on chapter ids being consecutive numbers.
    const auto previousId = static_cast<EChapterId>(static_cast<int>(chapterId) - 1);
    if (static_cast<int>(chapterId) - 1 < 1 || open != 0)
    {
        return SCampaignMissionRef{chapterId, std::max(0, open - 1)};
    }
    const auto previous = GetChapter(previousId);
    return SCampaignMissionRef{previousId, previous ? static_cast<int>(previous->GetCampaignMissions().size()) - 1 : 0};
}

// Despite its name, _lastPlayedChapterId follows the last unlocked chapter through
// UpdateLastPlayedChapter, not the chapter of the latest mission played.
std::shared_ptr<CCampaignChapter> CCampaign::GetCurrentChapter() const
{
    return _chapters.At(_lastPlayedChapterId);
}

std::vector<std::shared_ptr<CCampaignChapter>> CCampaign::GetUnlockedChapters() const
{
    std::vector<std::shared_ptr<CCampaignChapter>> unlocked;
    for (const auto& [id, chapter] : _chapters)
    {
        if (chapter->IsUnlocked())
        {
            unlocked.push_back(chapter);
        }
    }
    return unlocked;
}

// Stops at the first locked chapter, so an unlocked one behind a gap is ignored here although
// GetUnlockedChapters lists it. Null when the very first chapter is locked.
std::shared_ptr<CCampaignChapter> CCampaign::GetLastUnlockedChapter() const
{
    std::shared_ptr<CCampaignChapter> last;
    for (const auto& [id, chapter] : _chapters)
    {
        if (!chapter->IsUnlocked())
        {
            break;
        }
        last = chapter;
    }
    return last;
}

// Tier 1 stands in when no chapter is unlocked.
int CCampaign::GetLastUnlockedChapterTier() const
{
    const auto last = GetLastUnlockedChapter();
    return last ? last->Config().Tier() : 1;
}

std::shared_ptr<IMission> CCampaign::GetNextCampaignMission() const
{
    const auto chapter = GetLastUnlockedChapter();
    return chapter ? chapter->GetLastUnlockedCampaignMission() : nullptr;
}

EChapterId CCampaign::GetLastChapterId() const
{
    return _chapters.Empty() ? EChapterId::None : _chapters.AtIndex(_chapters.Size() - 1).first;
}

int CCampaign::Cycle() const
{
    return _newGamePlusProvider.Cycle();
}

int CCampaign::GetCompletedMissions() const
{
    int count = 0;
    for (EMissionType type : CampaignCountedTypes)
    {
        count += GetCompletedMissions(type);
    }
    return count;
}

// Counts the present cycle alone, since a new cycle resets the chapters; the cumulative variants
// add the earlier cycles.
int CCampaign::GetCompletedMissions(EMissionType type) const
{
    int count = 0;
    for (const auto& [id, chapter] : _chapters)
    {
        count += chapter->GetCountCompletedMissions(type);
    }
    return count;
}

int CCampaign::GetCompletedMissionsInChapter() const
{
    const auto chapter = GetCurrentChapter();
    int count = 0;
    for (EMissionType type : CampaignCountedTypes)
    {
        count += chapter->GetCountCompletedMissions(type);
    }
    return count;
}

int CCampaign::GetTotalMissionsPerCycle(EMissionType type) const
{
    int count = 0;
    for (const auto& [id, chapter] : _chapters)
    {
        count += chapter->GetCountMaxMissions(type);
    }
    return count;
}

int CCampaign::GetTotalCampaignMissionsPerCycle() const
{
    int count = 0;
    for (EMissionType type : CampaignCountedTypes)
    {
        count += GetTotalMissionsPerCycle(type);
    }
    return count;
}

// Each finished cycle counts as a full set of missions: 12 completed in cycle 2 with 100 per cycle
// gives 212. The cast makes the product 64 bits wide before the saturating add brings it back to
// int, so a high cycle cannot wrap around.
int CCampaign::GetCumulativeCompletedMissions(EMissionType type) const
{
    return Platform::SaturatingAdd(GetCompletedMissions(type),
                                   static_cast<long long>(_newGamePlusProvider.Cycle()) * GetTotalMissionsPerCycle(type));
}

int CCampaign::GetCumulativeCompletedMissions() const
{
    return Platform::SaturatingAdd(GetCompletedMissions(),
                                   static_cast<long long>(_newGamePlusProvider.Cycle()) * GetTotalCampaignMissionsPerCycle());
}

// Places an index within one cycle on a scale that runs on across cycles: index 7 in cycle 2 with
// 100 missions per cycle becomes 207.
int CCampaign::GetCumulativeGlobalMissionIndex(int contentGlobalIndex) const
{
    return Platform::SaturatingAdd(contentGlobalIndex,
                                   static_cast<long long>(_newGamePlusProvider.Cycle()) * GetTotalCampaignMissionsPerCycle());
}

bool CCampaign::IsLastCampaignMission(EChapterId chapterId, int index) const
{
    if (chapterId != GetLastChapterId())
    {
        return false;
    }
    const auto chapter = GetChapter(chapterId);
    // The sign test matters for an empty list: -1 converted to size_t plus 1 wraps to 0 and would
    // match a size of 0.
    return chapter && static_cast<std::size_t>(index) + 1 == chapter->GetCampaignMissions().size() && index >= 0;
}

void CCampaign::CompleteMission(EChapterId chapterId, EMissionType missionType, int index)
{
    if (IsLastCampaignMission(chapterId, index))
    {
        // The mission is not marked complete, because the new cycle resets the chapters anyway.
        // This path also sends no mission-completed signal; listeners get the signals of
        // TriggerNewGamePlus instead.
        TriggerNewGamePlus();
        return;
    }
    const auto chapter = _chapters.At(chapterId);
    const auto mission = chapter->GetMission(missionType, index);
    if (!mission)
    {
        throw std::out_of_range("Chapter " + Platform::EnumName(chapterId) + " has no " + Platform::EnumName(missionType) +
                                " mission at index " + std::to_string(index));
    }
    mission->SetComplete(true);
    ProcessChapterCompletion(*chapter);
    // Sent after the chapter work, so a listener already sees the next chapter's new state.
    _eventBus.Send(CPlaymodeMissionCompletedSignal(chapterId, mission));
}

// Runs after each completed mission, not just the last of a chapter. The first part acts when the
// final campaign mission is complete; the second asks the following chapter to unlock in either
// case and leaves the decision to TryUnlock.
void CCampaign::ProcessChapterCompletion(CCampaignChapter& chapter)
{
    const auto& campaignMissions = chapter.GetCampaignMissions();
    if (!campaignMissions.empty() && campaignMissions.back()->IsComplete())
    {
        chapter.SetAsComplete();
        _eventBus.ProcessTask(CAddContractProgressRequest(EContractId::CompleteChapter, 1));
        _eventBus.Send(CPlaymodeChapterChangedSignal(chapter.Id()));
        _globalVariables.SetVariable(EGlobalVariable::EnableWeaponTrayIconScaleMarker, false);
    }
    const CCampaignChapterConfig* nextConfig = Config().GetNextChapter(chapter.Id());
    if (!nextConfig)
    {
        return;
    }
    const auto next = GetChapter(nextConfig->ChapterId());
    if (!next)
    {
        return;
    }
    next->TryUnlock();
    // Has to follow TryUnlock, whose result it reads, and precede the signals, so that a listener
    // calling GetCurrentChapter gets the updated chapter.
    UpdateLastPlayedChapter();
    if (next->IsUnlocked())
    {
        _eventBus.Send(CPlaymodeChapterChangedSignal(next->Id()));
        _eventBus.Send(CPlaymodeChapterMissionChangeSignal(next->Id()));
    }
}

void CCampaign::UpdateLastPlayedChapter()
{
    const auto last = GetLastUnlockedChapter();
    _lastPlayedChapterId = last ? last->Id() : EChapterId::Chapter1;
}

// Counts the cycle up, resets the chapters and reopens the first one before sending anything, so
// listeners never see a half-reset campaign.
void CCampaign::TriggerNewGamePlus()
{
    _newGamePlusProvider.IncrementCycle();
    for (const auto& [id, chapter] : _chapters)
    {
        chapter->ResetForNewGamePlus();
    }
    if (const auto first = GetChapter(EChapterId::Chapter1))
    {
        first->TryUnlock();
    }
    _lastPlayedChapterId = EChapterId::Chapter1;
    _eventBus.Send(CNewGamePlusStartedSignal(_newGamePlusProvider.Cycle()));
    _eventBus.Send(CPlaymodeChapterChangedSignal(EChapterId::Chapter1));
    _eventBus.Send(CPlaymodeChapterMissionChangeSignal(EChapterId::Chapter1));
}

// A slot is pending while the last unlocked chapter's tier has a slot, that slot is unfilled and
// no counted mission of the chapter is done. Completing one normal or boss mission there ends the
// chance to choose.
std::optional<int> CCampaign::GetPendingChoiceSlotOrDefault() const
{
    const auto last = GetLastUnlockedChapter();
    if (!last)
    {
        return std::nullopt;
    }
    const auto slot = CCampaignEnvironmentResolver::GetSlotForTierOrDefault(last->Tier());
    if (!slot || _locationChoiceProvider.GetSlotLocationOrNone(*slot) != EMissionLocationId::None)
    {
        return std::nullopt;
    }
    for (EMissionType type : CampaignCountedTypes)
    {
        if (last->GetCountCompletedMissions(type) > 0)
        {
            return std::nullopt;
        }
    }
    return slot;
}

bool CCampaign::IsLocationChoicePending()
{
    // The optional is tested for presence, not for its value, so slot 0 counts as pending.
    return _locationChoiceProvider.IsChoiceCampaignActive() && GetPendingChoiceSlotOrDefault() &&
           !_locationChoiceProvider.GetRemainingLocations().empty();
}

// With a single location left there is nothing to decide, so the choice may be pending without a
// dialog.
bool CCampaign::IsLocationChoiceDialogPending()
{
    return IsLocationChoicePending() && _locationChoiceProvider.GetRemainingLocations().size() > 1;
}

// Asks about the whole order of locations, so it can be true while the current chapter has no
// choice pending.
bool CCampaign::IsLocationOrderIncomplete()
{
    return _locationChoiceProvider.IsChoiceCampaignActive() && !_locationChoiceProvider.GetRemainingLocations().empty();
}

std::vector<EMissionLocationId> CCampaign::GetAvailableLocations() const
{
    return _locationChoiceProvider.GetRemainingLocations();
}

bool CCampaign::TryChooseNextLocation(EMissionLocationId location)
{
    if (!IsLocationChoicePending())
    {
        return false;
    }
    const auto remaining = _locationChoiceProvider.GetRemainingLocations();
    const auto slot = GetPendingChoiceSlotOrDefault();
    // Refuses a location already used in another slot, which keeps the slots free of duplicates.
    if (std::find(remaining.begin(), remaining.end(), location) == remaining.end() || !slot)
    {
        return false;
    }
    _locationChoiceProvider.SetSlot(*slot, location);
    const auto left = _locationChoiceProvider.GetRemainingLocations();
    // The last location needs no choice and goes straight into the first empty slot. With A, B and
    // C, where A is placed and B is chosen now, C fills the remaining slot in the same call.
    if (left.size() == 1)
    {
        const auto& slots = _locationChoiceProvider.ChosenSlots();
        for (std::size_t i = 0; i < slots.size(); ++i)
        {
            if (slots[i] == EMissionLocationId::None)
            {
                _locationChoiceProvider.SetSlot(static_cast<int>(i), left.front());
                break;
            }
        }
    }
    // Comes after both slot changes and before the signals, so listeners find missions that match
    // the new locations.
    RefreshChoiceChapterMissions();
    _eventBus.Send(CCampaignLocationChosenSignal(_locationChoiceProvider.ChosenSlots()));
    if (const auto last = GetLastUnlockedChapter())
    {
        _eventBus.Send(CPlaymodeChapterChangedSignal(last->Id()));
        _eventBus.Send(CPlaymodeChapterMissionChangeSignal(last->Id()));
    }
    return true;
}

// Exchanges the mission configs in the existing chapter objects, so pointers to chapters held
// elsewhere remain valid. Chapters without environment variants are left alone.
void CCampaign::RefreshChoiceChapterMissions()
{
    for (const auto& [id, chapter] : _chapters)
    {
        if (chapter->Config().HasEnvironmentVariants())
        {
            chapter->ReplaceMissionsConfig(_variantProvider.GetMissionsConfig(chapter->Config()));
        }
    }
}

// Recognises a player who went past the first tier without having made the choices. More than one
// filled slot rules that out.
bool CCampaign::IsVeteranWithoutChoice() const
{
    if (CCampaignEnvironmentResolver::CountFilledSlots(_locationChoiceProvider.ChosenSlots()) > 1)
    {
        return false;
    }
    for (const auto& [id, chapter] : _chapters)
    {
        if (chapter->Tier() < 2)
        {
            continue;
        }
        if (chapter->GetCountCompletedMissions(EMissionType::Normal) > 0 || chapter->GetCountCompletedMissions(EMissionType::Bosses) > 0)
        {
            return true;
        }
        // Merely reaching tier 2 is not enough, since the player may still choose there; an
        // unlocked tier 3 chapter is, even with no mission completed.
        if (chapter->IsUnlocked() && chapter->Tier() >= 3)
        {
            return true;
        }
    }
    return false;
}

void CCampaign::TryLockChoiceForVeteran()
{
    // The refresh follows the lock because the lock may change which missions config the variant
    // provider returns.
    if (_locationChoiceProvider.IsChoiceCampaignActive() && IsVeteranWithoutChoice())
    {
        _locationChoiceProvider.SetVeteranLock(true);
        RefreshChoiceChapterMissions();
    }
}

// The order matters: the slots settle which missions the chapters have, and the records then apply
// to those missions. The veteran check reads the restored progress, and the last chapter is worked
// out from the final unlock states.
void CCampaign::Setup(const SCampaignRecord& data)
{
    _locationChoiceProvider.SetChosenSlots(data.ChosenLocations);
    RefreshChoiceChapterMissions();
    for (const SCampaignChapterRecord& record : data.Chapters)
    {
        // Stored data holds only configured chapters; an unknown one is skipped rather than failing the whole player.
        if (const auto chapter = GetChapter(record.ChapterId))
        {
            chapter->Setup(record, data.IsLocalSave);
        }
    }
    if (const auto first = GetChapter(EChapterId::Chapter1))
    {
        // Done after the records, so the first chapter gets its chance to open even when the data
        // has no record of it.
        first->TryUnlock();
    }
    TryLockChoiceForVeteran();
    UpdateLastPlayedChapter();
}

void CCampaign::FirstUserSetup()
{
    for (const auto& [id, chapter] : _chapters)
    {
        chapter->FirstUserSetup();
    }
}

// Walks a copied list of the chapters, so the loop does not depend on the map staying unchanged
// during the repairs.
void CCampaign::TryFixChapters()
{
    for (const auto& chapter : AllChapters())
    {
        chapter->TryFixMissionCount();
    }
}

} // namespace Morvik
