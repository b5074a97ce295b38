/*
 * Checks the JSON text of the whole user record, of its sign-in, device and A/B test companions,
 * and of the record that carries changes to a user. ClientUser builds one user that two tests
 * share: the first fixes its exact text, the second reads that text back and asks the views. Most
 * other cases start from a text, either looking at what the reader filled in or writing it again.
 * The last test does this for a table of record classes, each row bringing its own instance of
 * Rewritten.
 */
#include "data/records/crosspromo/CrossPromoPromoterStateDto.h"
#include "data/records/liveevents/LiveEventDataDto.h"
#include "data/records/playmodes/PlayModesDto.h"
#include "data/records/purchases/PurchasesDto.h"
#include "data/records/user/AuthDataDto.h"
#include "data/records/user/ClientAbTestDto.h"
#include "data/records/user/DeviceDataDto.h"
#include "data/records/user/ModifiedUserDataDto.h"
#include "data/records/user/UserDto.h"
#include "RecordTestSupport.h"

using namespace ServerData;
using namespace ServerData::RecordTests;

namespace
{

/// A user as the game writes one: every part it fills, no offers and no server part.
CUserDto ClientUser()
{
    // Arguments go by position, and the two neighbouring CPerksDto are perks and shop perks, so
    // swapping them would compile. The time zone offset is in milliseconds, 3'600'000 being one
    // hour. A nullopt part is missing from the text, while a default-built one such as
    // CContractsDto() is present and written as {}.
    return CUserDto(CUserInfoDto(1'600'000'000, 3, static_cast<OrvaneEngine::ECountryCode>(2), EAvatarIcon::Custom, 3'600'000,
                                 EPrivacyConsentStatus::Accepted, "Ace"),
                    CProgressDto(std::vector<CCompletedTutorialDto>{{ETutorialType::TutorialMission, 1}}),
                    COwnedValueEntitiesDto(std::vector<std::shared_ptr<IOwnedValueEntityDto>>{
                        std::make_shared<CConsumableOwnedValueEntityDto>(EValueEntity::SoftCurrency, 250)}),
                    CSpendInfoDto(4.99f, 0, 0, 0, 0, 0), CPlayModesDto(CCampaignDto({}, {}), std::nullopt),
                    CWeaponsDto(std::vector<CWeaponDto>{}, std::nullopt, EWeaponId::Kar98, 1), CEnergyDto(1'600'000'100), CPurchasesDto(),
                    std::nullopt, CGlobalVariablesDto(), CContractsDto(), CSideJobDto(), CChestRoomDto(2), CDioramaDto(),
                    CDailyRewardsDto(), std::nullopt, CAdsWatcherDataDto(), CLiveEventsDto(), CPerksDto(), CPerksDto(), CPlayStylesDto());
}

TEST(CUserRecordTest, AUserTheGameWritesHasNoOffersAndNoServerPart)
{
    // Parts that are present but hold nothing appear as {}, because presence and not content
    // decides whether they are written. DailyRewards shows its constructed -1 and Purchases its
    // empty list. Energy comes before Weapons although the constructor takes them the other way
    // round.
    const std::string expected =
        R"({"UserInfo":{"SaveCreatedAtSec":1600000000,"StoreVersion":3,"NickName":"Ace","Country":2,"TimeZoneOffsetInMs":3600000,)"
        R"("PrivacyConsent":2,"AvatarIcon":1000},"Progress":{"CompletedTutorials":[{"TutorialType":1,"CompletionsCount":1}]},)"
        R"("ValueEntities":{"Entities":[{)" +
        TypeOf("CConsumableOwnedValueEntityDto") +
        R"(,"Id":1001,"Count":250}]},"SpendInfo":{"Total":4.99},"PlayModes":{"CampaignDto":{"Id":1}},)"
        R"("Energy":{"LastTimeGeneratedInSecondsDto":1600000100},"Weapons":{"WeaponsDto":[],"EquippedWeaponId":2,"EquippedWeaponTier":1},)"
        R"("Purchases":{"UserPurchases":[]},"GlobalVariables":{},"Contracts":{},"SideJob":{},"ChestRoom":{"CollectedKeysCount":2},)"
        R"("Diorama":{},"DailyRewards":{"ClaimedDay":-1},"AdsWatcher":{},"LiveEvents":{},"Perks":{},"ShopPerks":{},"PlayStyles":{}})";
    ExpectWire(ClientUser(), expected);
}

TEST(CUserRecordTest, ViewsAnswerTheStoredPartsAndNullForTheSaveOnlyOnes)
{
    // The user goes through its text first, so the answers below come from the reader and not
    // straight from the constructor arguments.
    auto user = ReadWireText<CUserDto>(WriteWireText(ClientUser()));
    const IUserData& view = user;
    EXPECT_EQ(view.UserInfoData()->NickName(), "Ace");
    EXPECT_EQ(view.UserInfoData()->AvatarIcon(), EAvatarIcon::Custom);
    EXPECT_EQ(view.ProgressData()->CompletedTutorialData()[0].TutorialType(), ETutorialType::TutorialMission);
    EXPECT_EQ(view.ValueEntitiesData()->Entities()->size(), 1u);
    EXPECT_EQ(view.PlayModesData()->CampaignPlayMode()->Id(), EPlayModeId::Campaign);
    // The play modes were built with nullopt for the reward, and the view answers that as a null
    // pointer.
    EXPECT_EQ(view.PlayModesData()->UnclaimedMissionReward(), nullptr);
    EXPECT_EQ(view.WeaponsData()->EquippedWeaponId(), EWeaponId::Kar98);
    EXPECT_TRUE(view.WeaponsData()->ShownTryGunOffersForChapter() == std::nullopt);
    EXPECT_EQ(view.ChestRoomData()->CollectedKeysCount(), 2);
    EXPECT_EQ(view.DailyRewardsData()->ClaimedDay(), -1);
    EXPECT_TRUE(view.PurchasesData()->Purchases().empty());
    // Both perk parts are empty and look alike, so the addresses are compared: each getter has to
    // answer its own member.
    EXPECT_NE(view.PerksData(), view.ShopPerksData());
    // This user has no league part, so the view answers null. The checks at the end show the same
    // getter with a value.
    EXPECT_EQ(view.LeagueUserData(), nullptr);
    EXPECT_EQ(view.IdentificationData(), nullptr);
    EXPECT_EQ(view.FakeEventsData(), nullptr);
    EXPECT_EQ(view.BonusValuesData(), nullptr);
    EXPECT_EQ(view.LeaguesData(), nullptr);

    // An explicit null in the text counts the same as a missing member. With an object there, rank
    // 3 reads as Gold.
    EXPECT_EQ(ReadWireText<CUserDto>(R"({"LeagueUser":null})").LeagueUserData(), nullptr);
    EXPECT_EQ(ReadWireText<CUserDto>(R"({"LeagueUser":{"RankId":3}})").LeagueUserData()->RankId(), ELeagueRankId::Gold);
}

TEST(CUserRecordTest, AServerUserBringsItsOwnPart)
{
    // The text has only offers and a server part. The parts that ClientUser fills are absent here
    // and must not turn up when the record is written again.
    const std::string text = R"({"Offers":{"Offers":[]},"ServerUserDto":{"Identification":{"PublicId":"P-1","PublicIdShort":"P1"},)"
                             R"("Auth":{"CommunicationToken":"tok"},"ModifiedPurchases":[{"PurchaseId":"x"}],"ErrorMessage":"oops"}})";
    // ExpectWire wants a value, so the text is read first and then passes through the reader once
    // more inside the check.
    ExpectWire(ReadWireText<CUserDto>(text), text);
    auto user = ReadWireText<CUserDto>(text);
    // Stops the test when the server part is missing, since the lines below dereference it.
    ASSERT_TRUE(user.ServerUserDto().has_value());
    EXPECT_EQ(user.ServerUserDto()->Identification()->PublicId(), "P-1");
    EXPECT_EQ(user.ServerUserDto()->Auth()->CommunicationToken(), "tok");
    EXPECT_EQ(user.ServerUserDto()->ModifiedPurchases()->at(0).PurchaseId(), "x");
    EXPECT_EQ(user.ServerUserDto()->ErrorMessage(), "oops");
    EXPECT_TRUE(user.Offers()->Offers()->empty());
    // Identification reaches the player model through the server part, never through the user's view.
    EXPECT_EQ(user.IdentificationData(), nullptr);
}

TEST(CUserRecordTest, AbTestValuesAreLeftOutOnlyWhenThereIsNoValue)
{
    // These values are optional, so their default is having no value at all. A 0 is therefore a
    // real setting and is written, unlike the plain numbers of other records, where 0 is left out.
    ExpectWire(CClientAbTestDto(12, std::nullopt), R"({"BlacklistEventUnlockMission":12})");
    ExpectWire(CClientAbTestDto(0, 0), R"({"BlacklistEventUnlockMission":0,"BlacklistEventDurationHours":0})");
    ExpectWire(CClientAbTestDto(), "{}");
}

TEST(CUserRecordTest, AuthenticationAndDeviceRecords)
{
    // The services are stored as numbers: 1 is DeviceId and 2 is Google, in the order of the text.
    auto auth = ReadWireText<CAuthDataResponseDto>(R"({"UserAuthUid":"u-1","LoggedServices":[1,2]})");
    EXPECT_EQ(auth.LoggedServices(), (std::vector<EAuthType>{EAuthType::DeviceId, EAuthType::Google}));
    ExpectWire(CAuthDataRequestDto("u-1", "dev"), R"({"UserAuthUid":"u-1","DeviceId":"dev"})");
    ExpectWire(CDebugAuthDataDto("u-2", "rich"), R"({"OverrideUid":"u-2","PresetName":"rich"})");
    // The offset is in seconds here, -18'000 being minus five hours, whereas the user info keeps
    // its offset in milliseconds. The two empty strings and the final 0 are left out of the text.
    ExpectWire(CDeviceDataDto(static_cast<OrvaneEngine::ELanguageCode>(5), OrvaneEngine::EPlatform::Android, "Android 14", "", -18'000,
                              8192, "Pixel", "", "dev", 0),
               R"({"LanguageCode":5,"LastKnownPlatform":1,"PlatformVersion":"Android 14","TimeZoneOffsetInSecs":-18000,"MemorySize":8192,)"
               R"("Model":"Pixel","DeviceId":"dev"})");
}

TEST(CModifiedUserDataRecordTest, AnEmptyRecordIsCleanedUpAfterReading)
{
    auto data = ReadWireText<CModifiedUserDataDto>("{}");
    // A missing list is present and empty after reading, so the lists checked here can be walked
    // without testing for a value first.
    ASSERT_TRUE(data.EntityModifications().has_value());
    EXPECT_TRUE(data.EntityModifications()->empty());
    EXPECT_TRUE(data.Entities()->empty());
    EXPECT_TRUE(data.ModifiedOffers()->empty());
    EXPECT_TRUE(data.Purchases()->empty());
    // The full offers are filled in as an object, but its own three members stay absent, so those
    // need a check before use.
    ASSERT_TRUE(data.FullOffers().has_value());
    EXPECT_FALSE(data.FullOffers()->Offers().has_value());
    EXPECT_FALSE(data.FullOffers()->OfferGroupPayloads().has_value());
    EXPECT_FALSE(data.FullOffers()->TreasureJourneyOffers().has_value());
    EXPECT_FALSE(data.OverwriteOffers());
    EXPECT_FALSE(data.UserIsTester());
    // Live events are not filled in: without them in the text there is no value.
    EXPECT_FALSE(data.LiveEvents().has_value());
    EXPECT_TRUE(data.ErrorMessage().empty());
}

TEST(CModifiedUserDataRecordTest, ChangesKeepTheirClassesAndOrder)
{
    // Each object names its class, because the offer and entity lists hold different classes
    // behind a base pointer. The source 2147483647 is the largest signed 32-bit number, so it also
    // shows that the reader takes the full range.
    auto data =
        ReadWireText<CModifiedUserDataDto>("{\"EntityModifications\":[{\"Source\":2147483647,\"Entity\":{" + TypeOf("CFreeValueEntityDto") +
                                           "}}],\"OverwriteOffers\":true,\"ModifiedOffers\":[{" + TypeOf("CDynamicOfferDto") +
                                           ",\"Guid\":\"a\"},{" + TypeOf("CSimpleOfferDto") + ",\"Guid\":\"b\"}],\"Entities\":[{" +
                                           TypeOf("CTagOwnedValueEntityDto") + ",\"Id\":2000,\"IsOwned\":true}],\"UserIsTester\":true}");
    EXPECT_EQ(data.EntityModifications()->at(0).Source(), EEntityModificationSource::Test);
    // The reference points into data, which has to outlive it.
    const auto& offers = data.ModifiedOffers().value();
    ASSERT_EQ(offers.size(), 2u);
    // The casts show that the class named in the text was built, not merely some offer, and that
    // the order of the two was kept.
    EXPECT_NE(std::dynamic_pointer_cast<CDynamicOfferDto>(offers[0]), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<CSimpleOfferDto>(offers[1]), nullptr);
    EXPECT_EQ(offers[1]->Guid(), "b");
    EXPECT_TRUE(data.OverwriteOffers());
    // The text has no full offers, so this value was filled in by the reader.
    EXPECT_TRUE(data.FullOffers().has_value());
    EXPECT_TRUE(data.UserIsTester());

    // A value entity is not a holding.
    EXPECT_THROW(ReadWireText<CModifiedUserDataDto>("{\"Entities\":[{" + TypeOf("CTagValueEntityDto") + ",\"Id\":2000}]}"), CWireError);
}

/// Reads a record from a text and writes it again.
template <class T>
std::string Rewritten(const std::string& text)
{
    // The signature has no template type in it, so instances for different record classes all fit
    // the same function pointer.
    return WriteWireText(ReadWireText<T>(text));
}

// One row of the table below. The record class lives only in the function that Rewrite points to,
// which lets rows of different classes share one array.
struct SWholeRecord
{
    // A label for failure messages; it does not choose the class, so it has to be kept in step
    // with Rewrite by hand.
    const char* Record;
    // An owned string, since several texts are joined at run time from TypeOf results.
    std::string Text;
    // Reads the text as the row's class and writes it again.
    std::string (*Rewrite)(const std::string&);
};

/// The parts of the player and of replies that only travel whole inside larger records elsewhere, each with every
/// member set: what is read from the text writes exactly that text again.
TEST(CUserRecordTest, PartsWithEveryMemberSetReadAndWriteTheSameText)
{
    // A complete object with its braces, ready to be placed wherever a text needs a reward or an
    // entity.
    const std::string free = "{" + TypeOf("CFreeValueEntityDto") + ",\"Id\":2}";
    // Lists that a record fills in by itself have to be in its text. CPurchasesDto without
    // UserPurchases, for example, would read an empty list, write it as [] and no longer match.
    const SWholeRecord records[] = {
        {"CPlayModesDto",
         R"({"CampaignDto":{"Id":1,"Chapters":[{"Core":{"Id":3,"IsUnlocked":true,"CampaignMissionCount":5}}],"ChosenLocations":[1,2]},)"
         R"("UnclaimedReward":{"MissionRewards":[)" +
             free + R"(],"Rewards":[)" + free + "]}}",
         &Rewritten<CPlayModesDto>},
        {"CPurchasesDto",
         R"({"UserPurchases":[{"PurchaseId":"x"}],"FreeOffer":{"LastClaimTime":5,"ClaimedFree":true,"ClaimedVideo":true},)"
         R"("AdTrayOffer":{"LastClaimTime":6,"ClaimedVideo":true}})",
         &Rewritten<CPurchasesDto>},
        {"CLiveEventDataDto", R"({"EventInstanceId":"ChristmasEvent_2","ProgressRewardClaimStates":[true,false]})",
         &Rewritten<CLiveEventDataDto>},
        {"CModifiedUserDataDto",
         R"({"EntityModifications":[{"Source":1,"Entity":)" + free + R"(}],"OverwriteOffers":true,"ModifiedOffers":[{)" +
             TypeOf("CSimpleOfferDto") + R"(,"Guid":"b"}],"FullOffers":{"Offers":[]},"Entities":[{)" + TypeOf("CTagOwnedValueEntityDto") +
             R"(,"Id":2000,"IsOwned":true}],"Purchases":[{"PurchaseId":"x"}],"LiveEvents":{"ActiveEventInstanceId":"e"},)"
             R"("ErrorMessage":"oops","UserIsTester":true})",
         &Rewritten<CModifiedUserDataDto>},
        {"CCrossPromoPromoterStateDto",
         R"({"NextRefreshAllowedAtTimestamp":5,"Progress":{"Contracts":[{"Reward":)" + free +
             R"(,"ContractId":"c1","IsCompleted":true,"Current":3,"Target":3}],"LastUpdateTimestamp":7},"ClaimedContractIds":["c1"],)"
             R"("PromotedGameId":"other","PairingGuid":"p","CampaignId":"camp","IsPromoting":true})",
         &Rewritten<CCrossPromoPromoterStateDto>},
    };
    for (const SWholeRecord& record : records)
    {
        // Adds the class label to a failure, as the rows share one check.
        SCOPED_TRACE(record.Record);
        // A mismatch is reported without stopping the loop, so the remaining rows are still
        // checked.
        EXPECT_EQ(record.Rewrite(record.Text), record.Text);
    }
}

} // namespace
