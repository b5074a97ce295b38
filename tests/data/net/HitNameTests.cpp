/*
 * Pins the text names of network hit codes and the fallback for codes that have no name. One test
 * walks a table of code and name pairs through HitName, then compares the table's length with the
 * entry count of EHit, so the table and the enumeration have to grow together. The other test
 * feeds HitName numbers that fall between or beyond the table's codes and expects the number
 * itself as text.
 */
#include "platform/core/text/EnumNames.h"
#include "data/net/hits/BaseHit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using namespace ServerData;

// Logs and the dispatcher's breadcrumbs name hits by these words, so a renamed enumerator must not change them.
TEST(HitNameTest, EveryHitCodeKeepsItsName)
{
    // The codes are not contiguous: 1, 5, 102, 103, 114, 115, 127 and 128 have no row, and after
    // 158 the next is 8000. A position in this table therefore says nothing about a code, which is
    // why each row carries both.
    const std::vector<std::pair<std::int32_t, std::string>> names{
        {0, "None"},
        {2, "BadGameVersionResponse"},
        {3, "InternalError"},
        {4, "InvalidAuth"},
        {6, "SessionExpired"},
        {7, "InvalidAppVersion"},
        {8, "DataServerUnreachable"},
        {9, "TooManyRequests"},
        {10, "InvalidCommunicationToken"},
        {11, "UserDataMissing"},
        {100, "ConnectRequest"},
        {101, "ConnectResponse"},
        {104, "SetGlobalVariableRequest"},
        {105, "SetGlobalVariableResponse"},
        {106, "ValidatePurchaseRequest"},
        {107, "ValidatePurchaseResponse"},
        {108, "DeleteAccountRequest"},
        {109, "DeleteAccountResponse"},
        {110, "CancelAccountDeletionRequest"},
        {111, "CancelAccountDeletionResponse"},
        {112, "CancelAccountDeletionOfServiceAuthRequest"},
        {113, "CancelAccountDeletionOfServiceAuthResponse"},
        {116, "AuthInfoRequest"},
        {117, "AuthInfoResponse"},
        {118, "LinkAccountRequest"},
        {119, "LinkAccountResponse"},
        {120, "RefreshTokenRequest"},
        {121, "RefreshTokenResponse"},
        {122, "InternalErrorRequest"},
        {123, "SavePresetRequest"},
        {124, "SavePresetResponse"},
        {125, "FetchUserPresetRequest"},
        {126, "FetchUserPresetResponse"},
        {129, "DeleteUserRequest"},
        {130, "DeleteUserResponse"},
        {131, "ConfigureServerRequest"},
        {132, "ConfigureServerResponse"},
        {133, "PingRequest"},
        {134, "PingResponse"},
        {135, "UserUpdateRequest"},
        {136, "UserUpdateResponse"},
        {137, "ModifiedDataBatchRequest"},
        {138, "ModifiedDataBatchResponse"},
        {139, "UseLocalUserRequest"},
        {140, "UseLocalUserResponse"},
        {141, "DuelStartRequest"},
        {142, "DuelStartResponse"},
        {143, "DuelRecordRequest"},
        {144, "DuelRecordResponse"},
        {145, "BuyTreasureJourneyItemRequest"},
        {146, "BuyTreasureJourneyItemResponse"},
        {147, "DailyResetRequest"},
        {148, "DailyResetResponse"},
        {149, "RefreshCrossPromoProgressRequest"},
        {150, "RefreshCrossPromoProgressResponse"},
        {151, "ClaimCrossPromoRewardRequest"},
        {152, "ClaimCrossPromoRewardResponse"},
        {153, "BuildCrossPromoLinkRequest"},
        {154, "BuildCrossPromoLinkResponse"},
        {155, "GetCrossPromoParticipantStateRequest"},
        {156, "GetCrossPromoParticipantStateResponse"},
        {157, "RegisterCrossPromoParticipationRequest"},
        {158, "RegisterCrossPromoParticipationResponse"},
        {8000, "AccountDeletionPendingResponse"},
    };
    for (const auto& [code, name] : names)
    {
        // The code is streamed into the failure so that the broken row can be found, as the loop
        // shares one source line.
        EXPECT_EQ(HitName(code), name) << code;
    }
    // The loop above can only check rows that exist. Comparing the counts makes an enumerator
    // added without a row fail here.
    EXPECT_EQ(Platform::EnumEntries<EHit>().size(), names.size()) << "a hit with no row here";
}

TEST(HitNameTest, AnUnknownCodeIsNamedByItsNumber)
{
    // The samples sit at the edges of the table: 1, 99 and 127 are in gaps, 159 is one past the
    // long run, 7999 is one before 8000, and -4 is negative.
    for (std::int32_t code : {1, 99, 127, 159, 7999, -4})
    {
        // The fallback is the bare decimal number, so 127 gives "127" and -4 gives "-4" with its
        // sign.
        EXPECT_EQ(HitName(code), std::to_string(code));
    }
}
