/*
 * Checks how server answers reach two parts of the user: the ids and the amounts spent. Ids arrive
 * in a connect answer, processed as a request on the bus, and amounts in the answers to processed
 * server hits. Both parts keep their old values when an answer lacks the data, so a partial answer
 * does not wipe what is known.
 */
#include "platform/core/Log.h"
#include "data/net/hits/PingHits.h"
#include "data/net/hits/ShopHits.h"
#include "data/records/user/ServerUserDto.h"
#include "data/records/user/SpendInfoDto.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/UserRequests.h"
#include "game/player/info/UserIdentification.h"
#include "game/player/info/UserSpendInfo.h"
#include "support/LogCapture.h"
#include "support/game/PlayerWorld.h"

#include <gtest/gtest.h>

using namespace Morvik;
using namespace ServerData;
using MorvikTest::CPlayerWorld;

namespace
{

// Fills just the ids and the error text; the other four parts stay absent, so the answer carries
// no further player data.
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
    // Created after Start, so lines logged while the world starts are not among those counted
    // below.
    TestSupport::CLogCapture errors;

    world.Bus.ProcessTask(CSetServerDataRequest(ConnectAnswer(CIdentificationDto("public-9", "P9", ""), "")));
    EXPECT_EQ(user.Identification().PublicId(), "public-9");
    EXPECT_EQ(user.Identification().PublicIdShort(), "P9");
    EXPECT_EQ(announcements, 1);

    user.Identification().SetFacebookUserId("fb-1");
    // An answer can carry an error and no ids: the error is logged, the ids stay and no
    // announcement is sent, so the count remains 1.
    world.Bus.ProcessTask(CSetServerDataRequest(ConnectAnswer(std::nullopt, "the store is closed")));
    EXPECT_EQ(user.Identification().PublicIdShort(), "P9");
    EXPECT_EQ(user.Identification().GetFacebookUserId(), "fb-1");
    EXPECT_EQ(announcements, 1);
    ASSERT_EQ(errors.Lines().size(), 1u) << "an empty error text logs nothing";
    EXPECT_NE(errors.Lines()[0].find("Received error message from server: the store is closed"), std::string::npos);
}

TEST(CIdentityAndSpendingTest, SpendingIsTakenWholeFromAValidPurchaseAnswerAndShownWithoutTheSevenAndNinetyDayAmounts)
{
    CPlayerWorld world;
    CUser& user = world.Start();
    CUserSpendInfo& spending = user.SpendInfo();
    // The amounts are the total, then the past 7, 15, 30, 60 and 90 days.
    const CSpendInfoDto reported(120.5f, 7.0f, 15.0f, 30.0f, 60.0f, 90.0f);
    spending.Setup(&reported);
    // A null sync leaves the amounts of the set-up in place.
    spending.Sync(nullptr);
    EXPECT_FLOAT_EQ(spending.Past7Days(), 7.0f);
    EXPECT_FLOAT_EQ(spending.Past90Days(), 90.0f);
    // Fractions are shown only where there are any: 120.5 keeps its digit and 15 has none.
    EXPECT_EQ(spending.GetSpendTextFormattedLineByLine(), "Tot: 120.5\n15d: 15\n30d: 30\n60d: 60\n");

    const CSpendInfoDto refused(999.0f, 999.0f, 999.0f, 999.0f, 999.0f, 999.0f);
    const CSpendInfoDto counted(130.5f, 17.0f, 25.0f, 40.0f, 70.0f, 100.0f);
    // The ping is passed over and the first purchase answer decides. It is invalid, so its 999
    // amounts are ignored, and the valid answer behind it is not used either.
    world.Bus.Send(
        CServerHitsProcessedSignal({std::make_shared<CPingResponse>(), std::make_shared<CValidatePurchaseResponse>(false, refused),
                                    std::make_shared<CValidatePurchaseResponse>(true, counted)}));
    EXPECT_FLOAT_EQ(spending.Total(), 120.5f) << "only the first answer counts, and it refused the purchase";
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<CValidatePurchaseResponse>(true, counted)}));
    EXPECT_FLOAT_EQ(spending.Total(), 130.5f);
    EXPECT_FLOAT_EQ(spending.Past7Days(), 17.0f);
    // Valid but without amounts: the 100 of the previous answer stays.
    world.Bus.Send(CServerHitsProcessedSignal({std::make_shared<CValidatePurchaseResponse>(true, std::nullopt)}));
    EXPECT_FLOAT_EQ(spending.Past90Days(), 100.0f) << "an answer without amounts changes nothing";
}
