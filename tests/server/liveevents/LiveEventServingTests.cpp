#include "data/features/liveevents/LiveEventCalendar.h"
#include "data/features/liveevents/LiveEventRewards.h"
#include "data/net/WireFormat.h"
#include "data/net/hits/ConnectHits.h"
#include "data/net/hits/ModifiedDataBatchHits.h"
#include "data/net/hits/UserUpdateHits.h"
#include "server/HitHandler.h"
#include "server/store/AccountStore.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ServerData;

namespace
{

constexpr std::int64_t Day = CLiveEventCalendar::DayInMs;

std::string IdOf(const ILiveEvent& instance)
{
    return CLiveEventExtensions::GetInstanceId(instance);
}

std::vector<std::string> IdsOf(const CNullableArray<CLiveEventDto>& events)
{
    std::vector<std::string> ids;
    for (const auto& instance : events.value_or(std::vector<CLiveEventDto>{}))
    {
        ids.push_back(IdOf(instance));
    }
    return ids;
}

/// Instance ids and claim flags of records, in order.
std::vector<std::pair<std::string, std::vector<bool>>> RecordsOf(const CNullableArray<CLiveEventDataDto>& records)
{
    std::vector<std::pair<std::string, std::vector<bool>>> result;
    for (const auto& record : records.value_or(std::vector<CLiveEventDataDto>{}))
    {
        result.emplace_back(record.EventInstanceId(), record.ProgressRewardClaimStates().value_or(std::vector<bool>{}));
    }
    return result;
}

/// A device of its own account: it connects, uploads and sends batches through the server's hit handler.
struct SDevice
{
    std::string DeviceId;
    std::string Uid;
    std::string Token;
};

/// The server's hit handler over a store of its own, at a time the test moves: the middle of the holiday event's run in
/// some rotation.
class LiveEventServing : public ::testing::Test
{
protected:
    static constexpr std::int64_t Rotation = 31;

    static std::int64_t InRotation(std::int64_t offset)
    {
        return CLiveEventCalendar::EpochInMs + Rotation * CLiveEventCalendar::RotationInMs + offset;
    }

    std::shared_ptr<CConnectResponse> Connect(SDevice& device, std::optional<CUserDto> deviceUser = std::nullopt)
    {
        CConnectRequest hit;
        hit.Auth = CAuthDataRequestDto(device.Uid, device.DeviceId);
        hit.DeviceUser = std::move(deviceUser);
        auto answer = std::dynamic_pointer_cast<CConnectResponse>(_handler.Handle(hit));
        EXPECT_TRUE(answer && answer->User && answer->User->Auth());
        if (answer && answer->User && answer->User->Auth())
        {
            device.Token = answer->User->Auth()->CommunicationToken();
            device.Uid = answer->AuthData->UserAuthUid();
        }
        return answer;
    }

    /// The connect answer's live events, which it always carries.
    CLiveEventsDto ConnectedLiveEvents(SDevice& device)
    {
        auto answer = Connect(device);
        EXPECT_TRUE(answer && answer->User->LiveEvents());
        return answer && answer->User->LiveEvents() ? *answer->User->LiveEvents() : CLiveEventsDto();
    }

    void Upload(SDevice& device, const std::string& userJson)
    {
        const auto answer = _handler.Handle(CUserUpdateRequest(device.Token, 0, CAuthDataRequestDto(device.Uid, device.DeviceId),
                                                               std::nullopt, ReadWireText<CUserDto>(userJson)));
        EXPECT_EQ(answer->HitId(), static_cast<int>(EHit::UserUpdateResponse));
    }

    /// A batch with these records and active instance; the reply's live events, when it carries them.
    std::optional<CLiveEventsDto> Batch(const SDevice& device, std::vector<CLiveEventDataDto> records = {}, std::string active = "")
    {
        CModifiedDataBatchRequest batch;
        batch.CommunicationToken = device.Token;
        batch.LiveEvents = std::move(records);
        batch.ActiveEventInstanceId = std::move(active);
        auto answer = std::dynamic_pointer_cast<CModifiedDataBatchResponse>(_handler.Handle(batch));
        EXPECT_TRUE(answer && answer->ModifiedData);
        return answer && answer->ModifiedData ? answer->ModifiedData->LiveEvents() : std::nullopt;
    }

    /// A device whose account the server has a player for, as after the game's first upload.
    SDevice NewPlayer(const std::string& deviceId)
    {
        SDevice device{deviceId, "", ""};
        Connect(device);
        Upload(device, R"({"UserInfo":{}})");
        return device;
    }

    TestSupport::CTempFolder _dir{"liveevents"};
    LocalServer::CAccountStore _store{_dir.Path() / "server.db"};
    std::int64_t _now = InRotation(5 * Day);
    LocalServer::CHitHandler _handler{_store, [this] { return _now; }};
};

} // namespace

TEST_F(LiveEventServing, TheConnectAnswerServesTheCalendarWithArraysNeverNullAndTheSameIdsAfterARestart)
{
    SDevice device{"device-1", "", ""};
    const CLiveEventsDto liveEvents = ConnectedLiveEvents(device);
    const auto served = CLiveEventCalendar::ServedAt(_now);
    EXPECT_EQ(IdsOf(liveEvents.Events()), IdsOf(served));
    ASSERT_EQ(liveEvents.Events()->size(), 2u);
    const CLiveEventDto& current = (*liveEvents.Events())[0];
    EXPECT_EQ(current.EventId(), ELiveEvent::ChristmasEvent);
    EXPECT_EQ(current.NumCompletedNormalMissionsToUnlock(), CLiveEventCalendar::UnlockMissions);
    ASSERT_TRUE(current.ProgressRewards());
    EXPECT_EQ(current.ProgressRewards()->size(), CLiveEventRewards::Of(ELiveEvent::ChristmasEvent).size());
    EXPECT_TRUE(RecordsOf(liveEvents.EventsDataRecords()).empty());
    EXPECT_TRUE(liveEvents.ActiveEventInstanceId().empty());
    // Written as empty arrays, which the game tells apart from missing ones.
    const std::string wire = WriteWireText(liveEvents);
    EXPECT_NE(wire.find(R"("EventsData":[])"), std::string::npos) << wire;
    EXPECT_NE(wire.find(R"("PendingClaimEvents":[])"), std::string::npos) << wire;

    // Another server over the same store, an hour later: the same instances.
    LocalServer::CAccountStore reopened(_dir.Path() / "server.db");
    std::int64_t later = _now + Day / 24;
    LocalServer::CHitHandler restarted(reopened, [&later] { return later; });
    CConnectRequest hit;
    hit.Auth = CAuthDataRequestDto(device.Uid, device.DeviceId);
    auto answer = std::dynamic_pointer_cast<CConnectResponse>(restarted.Handle(hit));
    ASSERT_TRUE(answer && answer->User && answer->User->LiveEvents());
    EXPECT_EQ(IdsOf(answer->User->LiveEvents()->Events()), IdsOf(served));
}

TEST_F(LiveEventServing, EachAccountsRecordsAreStoredAndEchoedToItAlone)
{
    const std::string current = IdOf(CLiveEventCalendar::ServedAt(_now)[0]);
    SDevice first = NewPlayer("device-1");
    SDevice second = NewPlayer("device-2");
    const auto echoed = Batch(first, {{current, std::vector<bool>{true, false, true}}}, current);
    ASSERT_TRUE(echoed);
    EXPECT_EQ(RecordsOf(echoed->EventsDataRecords()),
              (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {true, false, true}}}));
    EXPECT_EQ(echoed->ActiveEventInstanceId(), current);
    EXPECT_EQ(IdsOf(echoed->Events()), IdsOf(CLiveEventCalendar::ServedAt(_now)));

    // The other account sees none of it, in its batches or its connect answer.
    EXPECT_FALSE(Batch(second));
    const CLiveEventsDto others = ConnectedLiveEvents(second);
    EXPECT_TRUE(RecordsOf(others.EventsDataRecords()).empty());
    EXPECT_TRUE(others.ActiveEventInstanceId().empty());

    // A reinstall on the first account's device is told its claims again, from the server.
    SDevice reinstalled{"device-1", first.Uid, ""};
    const CLiveEventsDto restored = ConnectedLiveEvents(reinstalled);
    EXPECT_EQ(RecordsOf(restored.EventsDataRecords()),
              (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {true, false, true}}}));
    EXPECT_EQ(restored.ActiveEventInstanceId(), current);
    // A later batch that changes one flag keeps the record whole.
    ASSERT_TRUE(Batch(reinstalled, {{current, std::vector<bool>{true, true, true}}}));
    EXPECT_EQ(RecordsOf(ConnectedLiveEvents(reinstalled).EventsDataRecords()),
              (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {true, true, true}}}));
}

TEST_F(LiveEventServing, ABatchReplyCarriesTheLiveEventsOnlyWhenWhatTheAccountWasSentChanged)
{
    SDevice device = NewPlayer("device-1");
    // The upload replaced the player, whose live events it had been sent at connect: nothing new.
    EXPECT_FALSE(Batch(device));
    const std::string current = IdOf(CLiveEventCalendar::ServedAt(_now)[0]);
    ASSERT_TRUE(Batch(device, {{current, std::vector<bool>{true}}}));
    // The same record again changes nothing.
    EXPECT_FALSE(Batch(device, {{current, std::vector<bool>{true}}}));
    EXPECT_FALSE(Batch(device));

    // A day later, in a new session, the same instances are served.
    _now += Day;
    Connect(device);
    EXPECT_FALSE(Batch(device));
    // A session that runs past the holiday's end is told of its record as a pending claim, and one that runs past its
    // last chance of the next two instances.
    const auto holiday = CLiveEventCalendar::ServedAt(_now)[0];
    _now = holiday.EndTimeInMs() - 60'000;
    Connect(device);
    _now = holiday.EndTimeInMs() + 1;
    const auto lastChance = Batch(device);
    ASSERT_TRUE(lastChance);
    EXPECT_EQ(RecordsOf(lastChance->PendingClaimEvents()), (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {true}}}));
    EXPECT_EQ(RecordsOf(lastChance->EventsDataRecords()), (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {true}}}));
    _now = holiday.LastChanceClaimStateEndTimeInMs() - 60'000;
    Connect(device);
    _now = holiday.LastChanceClaimStateEndTimeInMs() + 1;
    const auto moved = Batch(device);
    ASSERT_TRUE(moved);
    EXPECT_EQ(IdsOf(moved->Events()), IdsOf(CLiveEventCalendar::ServedAt(_now)));
    EXPECT_EQ((*moved->Events())[0].EventId(), ELiveEvent::BlacklistEvent);
    EXPECT_TRUE(RecordsOf(moved->EventsDataRecords()).empty());
    EXPECT_TRUE(RecordsOf(moved->PendingClaimEvents()).empty());
    EXPECT_FALSE(Batch(device));
}

TEST_F(LiveEventServing, HostileRecordsAreRefusedOrTrimmedWithALogLineThatNamesNoSecret)
{
    TestSupport::CLogCapture warnings(Platform::ELogSeverity::Warning);
    const auto served = CLiveEventCalendar::ServedAt(_now);
    const std::string current = IdOf(served[0]);
    const std::size_t milestones = served[0].ProgressRewards()->size();
    SDevice device = NewPlayer("device-1");
    const std::string never = "BlacklistEvent_" + std::to_string(served[1].StartTimeInMs() + 1);
    const std::string notYet = IdOf(CLiveEventCalendar::InstanceAt(Rotation * 2 + 3));
    std::vector<bool> tooMany(milestones + 4, true);
    const auto echoed = Batch(device,
                              {{never, std::vector<bool>{true}},
                               {notYet, std::vector<bool>{true}},
                               {"", std::vector<bool>{true}},
                               {current, tooMany},
                               {device.Token, std::vector<bool>{true}}},
                              device.Uid);
    ASSERT_TRUE(echoed);
    // Only the record of a served instance is kept, with one flag per milestone; the active instance named no instance.
    EXPECT_EQ(RecordsOf(echoed->EventsDataRecords()),
              (std::vector<std::pair<std::string, std::vector<bool>>>{{current, std::vector<bool>(milestones, true)}}));
    EXPECT_TRUE(echoed->ActiveEventInstanceId().empty());
    EXPECT_EQ(warnings.Count("never served"), 4);
    EXPECT_EQ(warnings.Count("without an instance id"), 1);
    EXPECT_EQ(warnings.Count("claim flags for"), 1);

    // A whole player uploaded with a schedule of its own and records the calendar never had keeps none of them.
    Upload(device, R"({"UserInfo":{},"LiveEvents":{"Events":[{"EventId":2,"StartTimeInMs":5,"EndTimeInMs":9}],)"
                   R"("PendingClaimEvents":[{"EventInstanceId":"BlacklistEvent_5"}],"EventsData":[{"EventInstanceId":"BlacklistEvent_5",)"
                   R"("ProgressRewardClaimStates":[true]},{"EventInstanceId":")" +
                       current + R"(","ProgressRewardClaimStates":[false,true]}],"ActiveEventInstanceId":"BlacklistEvent_5"}})");
    const CLiveEventsDto stored = ConnectedLiveEvents(device);
    EXPECT_EQ(IdsOf(stored.Events()), IdsOf(served));
    EXPECT_EQ(RecordsOf(stored.EventsDataRecords()), (std::vector<std::pair<std::string, std::vector<bool>>>{{current, {false, true}}}));
    EXPECT_TRUE(RecordsOf(stored.PendingClaimEvents()).empty());
    EXPECT_TRUE(stored.ActiveEventInstanceId().empty());
    // So does a device's player that comes with its connect.
    const auto connected =
        Connect(device, ReadWireText<CUserDto>(R"({"LiveEvents":{"EventsData":[{"EventInstanceId":"ChristmasEvent_1"}]}})"));
    ASSERT_TRUE(connected && connected->User->LiveEvents());
    EXPECT_TRUE(RecordsOf(connected->User->LiveEvents()->EventsDataRecords()).empty());
    for (const std::string& line : warnings.Lines())
    {
        EXPECT_EQ(line.find(device.Token), std::string::npos) << line;
        EXPECT_EQ(line.find(device.Uid), std::string::npos) << line;
    }
}
