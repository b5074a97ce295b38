#include "support/game/PlayerWorld.h"

#include "data/records/user/ServerUserDto.h"
#include "data/records/user/SpendInfoDto.h"
#include "game/messages/AccountSignals.h"
#include "game/messages/UserRequests.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserSpendInfo.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

std::shared_ptr<CServerUserDto> ConnectAnswer(std::optional<CIdentificationDto> identification, std::string error)
{
    return std::make_shared<CServerUserDto>(std::move(identification), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                            std::move(error));
}

} // namespace

TEST(CIdentityAndSpendingTest, TheConnectAnswerSetsTheIdsAndAnAnswerWithoutThemKeepsTheOld)
{
    CPlayerWorld world;
    CUser& user = world.Start();
    int announcements = 0;
    world.Bus.Subscribe<CUserIdentificationSetSignal>([&announcements](const CUserIdentificationSetSignal&) { ++announcements; });
    std::vector<std::string> errors;
    Platform::CLog::SetListener(
        [&errors](Platform::ELogSeverity severity, std::string_view line)
        {
            if (severity == Platform::ELogSeverity::Error)
            {
                errors.emplace_back(line);
            }
        });

    world.Bus.ProcessTask(CSetServerDataRequest(ConnectAnswer(CIdentificationDto("public-9", "P9", ""), "")));
    EXPECT_EQ(user.Identification().PublicId(), "public-9");
    EXPECT_EQ(user.Identification().PublicIdShort(), "P9");
    EXPECT_EQ(announcements, 1);

    user.Identification().SetFacebookUserId("fb-1");
    world.Bus.ProcessTask(CSetServerDataRequest(ConnectAnswer(std::nullopt, "the store is closed")));
    Platform::CLog::SetListener({});
    EXPECT_EQ(user.Identification().PublicIdShort(), "P9");
    EXPECT_EQ(user.Identification().GetFacebookUserId(), "fb-1");
    EXPECT_EQ(announcements, 1);
    ASSERT_EQ(errors.size(), 1u) << "an empty error text logs nothing";
    EXPECT_NE(errors[0].find("Received error message from server: the store is closed"), std::string::npos);
}

TEST(CIdentityAndSpendingTest, SpendingIsTakenWholeAndShownWithoutTheSevenAndNinetyDayAmounts)
{
    CUserSpendInfo spending;
    const CSpendInfoDto reported(120.5f, 7.0f, 15.0f, 30.0f, 60.0f, 90.0f);
    spending.Setup(&reported);
    spending.Sync(nullptr);
    EXPECT_FLOAT_EQ(spending.Past7Days(), 7.0f);
    EXPECT_FLOAT_EQ(spending.Past90Days(), 90.0f);
    EXPECT_EQ(spending.GetSpendTextFormattedLineByLine(), "Tot: 120.5\n15d: 15\n30d: 30\n60d: 60\n");
}
