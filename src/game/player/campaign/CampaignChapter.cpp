/*
 * Builds a chapter's missions from a mission set as two linked chains, campaign and grinding, and
 * answers questions about them by scanning those lists. Initialize has to run before Setup,
 * because stored records are laid over missions that already exist. The chapter remembers the
 * mission count its progress was made with, and when the set in use has another count,
 * TryFixMissionCount converts the progress and signals each change. Setup and
 * ReplaceMissionsConfig both lead into that repair.
 */
#include "game/player/campaign/CampaignChapter.h"

#include "engine/events/EventBus.h"
#include "data/campaign/ChapterConfig.h"
#include "data/campaign/ChapterMissionsConfig.h"
#include "data/campaign/MissionConfig.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/player/PositionCalculator.h"
#include "game/player/campaign/CampaignMission.h"

#include <set>
#include <stdexcept>

namespace Morvik
{

using namespace ServerData;

namespace
{

/// A stored count of 0 predates the count being stored, when every chapter had this many campaign missions.
constexpr int LegacyCampaignMissionCount = 31;

// Counts over the whole stored list, so records that find no mission in the current set still
// count; absent records give 0.
int CountCompleteRecords(const std::optional<std::vector<SMissionRecord>>& records)
{
    int count = 0;
    for (const SMissionRecord& record : records ? *records : std::vector<SMissionRecord>{})
    {
        count += record.Complete ? 1 : 0;
    }
    return count;
}

// Pairs records with missions by position in the list, not by mission index. The shorter side sets
// the end: with 28 records and 25 missions the last 3 records are not applied, and with 25 records
// and 28 missions the last 3 missions keep their state.
void ApplyMissionRecords(const CMissions& missions, const std::optional<std::vector<SMissionRecord>>& records)
{
    if (!records)
    {
        return;
    }
    for (std::size_t i = 0; i < records->size() && i < missions.size(); ++i)
    {
        missions[i]->DataSetup((*records)[i]);
    }
}

/// Missions of a type that the predicate counts, without copying the list: grinding missions are a list of their
/// own, normal and boss ones share the campaign's, and other types have none.
template <typename TPredicate>
int CountMissions(const CMissions& campaign, const CMissions& grinding, EMissionType type, TPredicate counts)
{
    if (type != EMissionType::Normal && type != EMissionType::Bosses && type != EMissionType::Grinding)
    {
        return 0;
    }
    bool isGrinding = type == EMissionType::Grinding;
    int count = 0;
    for (const auto& mission : isGrinding ? grinding : campaign)
    {
        count += (isGrinding || mission->Type() == type) && counts(*mission) ? 1 : 0;
    }
    return count;
}

} // namespace

// Keeps references to the configs and the event bus, so they must outlive the chapter. The mission
// lists stay empty until Initialize.
CCampaignChapter::CCampaignChapter(const CCampaignChapterConfig& config, const CChapterMissionsConfig& missionsConfig,
                                   std::shared_ptr<IChapter> previous, OrvaneEngine::IEventBus& eventBus)
    : _config(config), _missionsConfig(&missionsConfig), _previous(std::move(previous)), _eventBus(eventBus)
{
}

void CCampaignChapter::Initialize()
{
    BuildMissions();
    TryUnlock();
}

EChapterId CCampaignChapter::Id() const
{
    return _config.ChapterId();
}

int CCampaignChapter::Tier() const
{
    return _config.Tier();
}

EMissionLocationId CCampaignChapter::LocationId() const
{
    return _missionsConfig->LocationId();
}

// Appends to the lists, so a caller that rebuilds has to clear them first. Each mission receives
// the one built before it as its predecessor.
void CCampaignChapter::BuildMissions()
{
    std::shared_ptr<IMission> previous;
    for (const CMissionConfig* config : _missionsConfig->GetCampaignMissions())
    {
        auto mission = std::make_shared<CCampaignMission>(*config, previous, config->Index());
        _campaignMissions.push_back(mission);
        previous = mission;
    }
    // Starts a separate chain: the first grinding mission gets no predecessor instead of hanging
    // on the last campaign mission.
    previous = nullptr;
    for (const CMissionConfig* config : _missionsConfig->GetMissions(EMissionType::Grinding))
    {
        auto mission = std::make_shared<CCampaignMission>(*config, previous, config->Index());
        _grindMissions.push_back(mission);
        previous = mission;
    }
}

// Moves only from locked to unlocked; a chapter without a predecessor opens at once.
void CCampaignChapter::TryUnlock()
{
    if (!_isUnlocked && (!_previous || _previous->IsComplete()))
    {
        _isUnlocked = true;
    }
}

CMissions CCampaignChapter::GetMissions(EMissionType type, bool onlyCompletedMissions) const
{
    if (type == EMissionType::Grinding)
    {
        return _grindMissions;
    }
    CMissions missions;
    if (type != EMissionType::Normal && type != EMissionType::Bosses)
    {
        return missions;
    }
    for (const auto& mission : _campaignMissions)
    {
        if (mission->Type() == type && (!onlyCompletedMissions || mission->IsComplete()))
        {
            missions.push_back(mission);
        }
    }
    return missions;
}

std::shared_ptr<IMission> CCampaignChapter::GetMission(EMissionType type, int index) const
{
    if (type == EMissionType::None || index < 0)
    {
        return nullptr;
    }
    const CMissions& list = type == EMissionType::Grinding ? _grindMissions : _campaignMissions;
    // The bound is the size of the whole list, not the number of missions of the type: normal and
    // boss missions share one list, so in a list of 10 a boss at index 9 passes even if it is the
    // sole boss.
    if (static_cast<std::size_t>(index) >= list.size())
    {
        return nullptr;
    }
    for (const auto& mission : list)
    {
        if (mission->Type() == type && mission->Index() == index)
        {
            return mission;
        }
    }
    return nullptr;
}

int CCampaignChapter::GetCountCompletedMissions(EMissionType type) const
{
    // Counted in place rather than from GetMissions' copy: events ask for this every frame.
    return CountMissions(_campaignMissions, _grindMissions, type, [](const IMission& mission) { return mission.IsComplete(); });
}

int CCampaignChapter::GetCountMaxMissions(EMissionType type) const
{
    return CountMissions(_campaignMissions, _grindMissions, type, [](const IMission&) { return true; });
}

// Stops at the first locked mission, so one unlocked behind a gap is not returned. Null when the
// first mission is locked.
std::shared_ptr<IMission> CCampaignChapter::GetLastUnlockedCampaignMission() const
{
    std::shared_ptr<IMission> last;
    for (const auto& mission : _campaignMissions)
    {
        if (!mission->IsUnlocked())
        {
            break;
        }
        last = mission;
    }
    return last;
}

std::shared_ptr<IMission> CCampaignChapter::GetLastUnlockedMission(EMissionType type) const
{
    if (type == EMissionType::Duel)
    {
        return nullptr;
    }
    const CMissions missions = GetMissions(type, false);
    if (missions.empty())
    {
        throw std::out_of_range("Chapter " + Platform::EnumName(Id()) + " has no " + Platform::EnumName(type) + " mission");
    }
    std::shared_ptr<IMission> last;
    for (const auto& mission : missions)
    {
        // Normal and boss missions are scanned past locked ones, grinding stops at the first
        // locked one. For unlocked, locked, unlocked the third is returned for normal missions and
        // the first for grinding.
        if (mission->IsUnlocked())
        {
            last = mission;
        }
        else if (type == EMissionType::Grinding)
        {
            break;
        }
    }
    // With every mission locked the first one stands in, so callers get a non-null result for a
    // type that has missions.
    return last ? last : missions.front();
}

std::shared_ptr<IMission> CCampaignChapter::TryGetNextBossMission() const
{
    const CMissions normal = GetMissions(EMissionType::Normal, false);
    // Checked first because GetLastUnlockedMission throws for a type without missions.
    if (normal.empty())
    {
        return nullptr;
    }
    // A boss is next only when it directly follows the last unlocked normal mission: with that one
    // at index 8, a boss at 9 is returned and a boss at 10 is not.
    const int nextIndex = GetLastUnlockedMission(EMissionType::Normal)->Index() + 1;
    for (const auto& mission : GetMissions(EMissionType::Bosses, false))
    {
        if (mission->Index() == nextIndex)
        {
            return mission;
        }
    }
    return nullptr;
}

void CCampaignChapter::FirstUserSetup()
{
    _campaignMissionCount = _missionsConfig->GetCampaignMissionsCount();
}

void CCampaignChapter::Setup(const SCampaignChapterRecord& record, bool isLocalSave)
{
    _isUnlocked = record.Unlocked;
    _isComplete = record.Complete;
    _campaignMissionCount = record.CampaignMissionCount == 0 ? LegacyCampaignMissionCount : record.CampaignMissionCount;
    // The count and the complete records are taken before the repair below, which compares the two
    // to recognise a chapter finished under its old count.
    _storedCompleteRecords = CountCompleteRecords(record.Normal) + CountCompleteRecords(record.Bosses);
    ApplyMissionRecords(GetMissions(EMissionType::Normal, false), record.Normal);
    ApplyMissionRecords(GetMissions(EMissionType::Bosses, false), record.Bosses);
    ApplyMissionRecords(GetMissions(EMissionType::Grinding, false), record.Grinding);
    if (isLocalSave)
    {
        TryFixMissionCount();
    }
}

void CCampaignChapter::TryFixMissionCount()
{
    const int newCount = _missionsConfig->GetCampaignMissionsCount();
    if (newCount == _campaignMissionCount)
    {
        return;
    }
    int highest = -1;
    for (const auto& mission : _campaignMissions)
    {
        if (mission->IsComplete() && mission->Index() > highest)
        {
            highest = mission->Index();
        }
    }
    // Without a complete mission there is no progress to convert, so the new count is adopted and
    // no signal is sent.
    if (highest < 0)
    {
        _campaignMissionCount = newCount;
        _storedCompleteRecords = 0;
        return;
    }
    // A set with fewer missions than the record cannot show that the record was complete to its end; the
    // stored records can, and a complete chapter must not lose its end to the proportion of what is left.
    int progress = highest + 1;
    // Example: 31 stored missions, all complete, and a set of 20. The highest complete index is
    // 19, which alone would read as 20 of 31; the 31 stored records raise progress to 31 of 31.
    if (_storedCompleteRecords >= _campaignMissionCount)
    {
        progress = _campaignMissionCount;
    }
    _storedCompleteRecords = 0;
    const int position = CPositionCalculator::GetNewPosition(_campaignMissionCount, newCount, progress);
    // Copied: receivers of the signals may look at the list.
    const CMissions missions = _campaignMissions;
    // Set before the signals go out, so a receiver that calls this method again finds equal counts
    // and returns early.
    _campaignMissionCount = newCount;
    for (const auto& mission : missions)
    {
        // The position is a number of missions, not an index: 10 makes indexes 0 to 9 complete and
        // the rest incomplete. The signal is sent for a change in either direction.
        const bool complete = mission->Index() < position;
        if (complete != mission->IsComplete())
        {
            mission->SetComplete(complete);
            _eventBus.Send(CPlaymodeMissionCompletedSignal(Id(), mission));
        }
    }
    _eventBus.Send(CPlaymodeChapterChangedSignal(Id()));
}

void CCampaignChapter::ReplaceMissionsConfig(const CChapterMissionsConfig& missionsConfig)
{
    if (&missionsConfig == _missionsConfig)
    {
        return;
    }
    // Completion is saved by index before the lists are cleared, since the rebuilt missions are
    // new objects. Mission pointers obtained earlier still refer to the old ones.
    std::set<int> completeCampaign;
    std::set<int> completeGrinding;
    for (const auto& mission : _campaignMissions)
    {
        if (mission->IsComplete())
        {
            completeCampaign.insert(mission->Index());
        }
    }
    for (const auto& mission : _grindMissions)
    {
        if (mission->IsComplete())
        {
            completeGrinding.insert(mission->Index());
        }
    }
    _missionsConfig = &missionsConfig;
    _campaignMissions.clear();
    _grindMissions.clear();
    BuildMissions();
    for (const auto& mission : _campaignMissions)
    {
        mission->SetComplete(completeCampaign.contains(mission->Index()));
    }
    for (const auto& mission : _grindMissions)
    {
        mission->SetComplete(completeGrinding.contains(mission->Index()));
    }
    // A count of 0 means neither FirstUserSetup nor Setup has run, so there is no old count to
    // convert from.
    if (_campaignMissionCount != 0)
    {
        TryFixMissionCount();
    }
}

// Leaves even the first chapter locked, so TryUnlock has to follow. Taking the current set's count
// leaves the next repair nothing to convert.
void CCampaignChapter::ResetForNewGamePlus()
{
    _isUnlocked = false;
    _isComplete = false;
    for (const auto& mission : _campaignMissions)
    {
        mission->SetComplete(false);
    }
    for (const auto& mission : _grindMissions)
    {
        mission->SetComplete(false);
    }
    _campaignMissionCount = _missionsConfig->GetCampaignMissionsCount();
}

} // namespace Morvik
