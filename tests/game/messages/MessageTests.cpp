/*
 * Checks the values that message objects carry, without sending them over a bus. The tests build
 * messages through constructors, factories and chained setters, then read back fields, defaults
 * and small derived answers such as the share of dead agents or whether a hit target was moving.
 * Two small helper classes supply the entity and the screen position that some messages point to,
 * and a cast helper makes enum values from plain numbers. The loading test alone needs a
 * scheduler, because it waits on tasks.
 */
#include "data/values/IValueEntity.h"
#include "game/messages/account/AccountSignals.h"
#include "game/messages/account/ServerSignals.h"
#include "game/messages/account/Time.h"
#include "game/messages/account/UserRequests.h"
#include "game/messages/economy/EconomyRequests.h"
#include "game/messages/economy/EconomySignals.h"
#include "game/messages/economy/ProgressionSignals.h"
#include "game/messages/gameplay/GameplayRequests.h"
#include "game/messages/gameplay/GameplaySignals.h"
#include "game/messages/gameplay/InputSignals.h"
#include "game/messages/modes/LoadingRequests.h"
#include "game/messages/modes/LoadingSignals.h"
#include "game/messages/tutorial/TutorialSignals.h"
#include "game/messages/ui/DialogSignals.h"
#include "game/messages/ui/UiSignals.h"

#include <gtest/gtest.h>

using namespace Morvik;
using ServerData::EValueEntity;

namespace
{

// An entity reduced to its id, which is what HasEntity searches by; its analytics text is empty
// and it adds nothing to a checksum.
class CFakeEntity final : public ServerData::IValueEntity
{
public:
    explicit CFakeEntity(EValueEntity id) : _id(id) {}
    EValueEntity Id() const override { return _id; }
    std::string GetValueForAnalytics(ServerData::EEntityAnalyticsValue) const override { return {}; }
    void WriteToChecksum(ServerData::CChecksumWriter&) const override {}

private:
    EValueEntity _id;
};

// Returns the same point on every call, so a test can tell that a hand signal still holds the
// target it was given.
class CFixedTarget final : public ITutorialGraphicsTarget
{
public:
    Platform::vec3 GetScreenPosition() const override { return {10, 20, 0}; }
};

// Casts without checking that an enumerator with that value exists. That is enough where a test
// only follows a value through a message and doesn't depend on its meaning.
template <class E>
E Raw(int value)
{
    return static_cast<E>(value);
}

} // namespace

TEST(AgentCountChangedSignal, ReportsTheDeadShareAndWhetherAllAreDead)
{
    EXPECT_TRUE(CAgentCountChangedSignal(3, 3).AllDead());
    EXPECT_FLOAT_EQ(CAgentCountChangedSignal(3, 3).DeadPercentage(), 1.0f);
    // One dead of four gives 1 / 4 = 0.25, so the total comes first and the dead second.
    EXPECT_FALSE(CAgentCountChangedSignal(4, 1).AllDead());
    EXPECT_FLOAT_EQ(CAgentCountChangedSignal(4, 1).DeadPercentage(), 0.25f);
    // No agents at all: nobody is left alive, and the share stays a number.
    EXPECT_TRUE(CAgentCountChangedSignal(0, 0).AllDead());
    // A plain 0 / 0 would give NaN; the share is 1 instead, in agreement with AllDead.
    EXPECT_FLOAT_EQ(CAgentCountChangedSignal(0, 0).DeadPercentage(), 1.0f);
}

// Members that a factory has no argument for are checked as well: one filled by mistake could make
// one kind of hit pass for another.
TEST(TargetHitSignal, EachFactorySetsOnlyItsOwnMembers)
{
    // An explosion raises none of the agent, drone and tank flags; whether a vehicle was involved
    // comes from the second argument.
    auto explosion = CTargetHitSignal::OnExplosionHit(42.5f, true);
    EXPECT_FALSE(explosion.IsAgentHit || explosion.IsDroneHit || explosion.IsTankHit);
    EXPECT_FLOAT_EQ(explosion.Distance, 42.5f);
    EXPECT_TRUE(explosion.IsExplosionOnVehicle);
    EXPECT_EQ(explosion.CurrentState, EAgentState::None);

    auto drone = CTargetHitSignal::OnDroneHit(Raw<EDamageSourceType>(1), EAgentState::AlertMoving, EAgentState::Dead, 80.0f);
    EXPECT_TRUE(drone.IsDroneHit);
    EXPECT_FALSE(drone.IsAgentHit);
    // The call names no agent type and no sub-state: the factory fills in Drone for the first and
    // leaves the second at None.
    EXPECT_EQ(drone.AgentType, EAgentType::Drone);
    EXPECT_EQ(drone.OnHitState, EAgentState::AlertMoving);
    EXPECT_EQ(drone.CurrentState, EAgentState::Dead);
    EXPECT_EQ(drone.OnHitSubState, EAgentSubState::None);

    auto tank = CTargetHitSignal::OnTankDestroyed(Raw<ServerData::EVehicleId>(7));
    EXPECT_TRUE(tank.IsTankHit);
    EXPECT_EQ(tank.VehicleId, Raw<ServerData::EVehicleId>(7));
    // Given nothing but the vehicle id, the factory reports the tank as Dead at distance 0.
    EXPECT_EQ(tank.CurrentState, EAgentState::Dead);
    EXPECT_FLOAT_EQ(tank.Distance, 0.0f);

    // The states come in pairs, first those at the moment of the hit (Safe, Crouch), then the
    // current ones (Dead, Hurt). They differ, so a mix-up would fail the sub-state checks below.
    // The two closing flags differ too, and IsBlockedHit must come out true, so it is fed by the
    // first of them.
    auto agent = CTargetHitSignal::OnAgentHit(Raw<ServerData::ECharacterId>(12), Raw<ServerData::EBodyPart>(1), Raw<EDamageSourceType>(1),
                                              EAgentState::Safe, EAgentSubState::Crouch, EAgentState::Dead, EAgentSubState::Hurt,
                                              EAgentType::Boss, Raw<ServerData::EVehicleId>(0), 120.0f, true, false);
    EXPECT_TRUE(agent.IsAgentHit);
    EXPECT_FALSE(agent.IsDroneHit || agent.IsTankHit || agent.IsExplosionOnVehicle || agent.IsParachuteHit);
    EXPECT_EQ(agent.CharacterId, Raw<ServerData::ECharacterId>(12));
    EXPECT_EQ(agent.OnHitSubState, EAgentSubState::Crouch);
    EXPECT_EQ(agent.CurrentSubState, EAgentSubState::Hurt);
    EXPECT_EQ(agent.AgentType, EAgentType::Boss);
    EXPECT_TRUE(agent.IsBlockedHit);
}

// The table holds the rule: SafeMoving and AlertMoving count with the Normal sub-state but not
// when crouched or hurt, while Parachuting counts with Crouch and with None. Safe and
// ParachutingEnd don't count even with Normal.
TEST(TargetHitSignal, CountsUprightMoversAndParachutistsAsMovingTargets)
{
    struct SCase
    {
        EAgentState State;
        EAgentSubState SubState;
        bool Moving;
    };
    const SCase cases[] = {
        {EAgentState::SafeMoving, EAgentSubState::Normal, true},   {EAgentState::AlertMoving, EAgentSubState::Normal, true},
        {EAgentState::AlertMoving, EAgentSubState::Crouch, false}, {EAgentState::SafeMoving, EAgentSubState::Hurt, false},
        {EAgentState::Parachuting, EAgentSubState::Crouch, true},  {EAgentState::Parachuting, EAgentSubState::None, true},
        {EAgentState::Safe, EAgentSubState::Normal, false},        {EAgentState::ParachutingEnd, EAgentSubState::Normal, false},
    };
    for (const auto& item : cases)
    {
        // The verdict rests on the state at the moment of the hit; the current state keeps its
        // default here, as a target that was moving may be dead by now.
        CTargetHitSignal signal;
        signal.OnHitState = item.State;
        signal.OnHitSubState = item.SubState;
        // The state pair goes into the failure text, since the line number is the same for every
        // row of the table.
        EXPECT_EQ(signal.IsMovingTargetHit(), item.Moving) << Platform::EnumName(item.State) << " " << Platform::EnumName(item.SubState);
    }
}

TEST(EntitiesGainedSignal, FindsAnEntityByIdAmongWhatWasGained)
{
    const auto source = Raw<ServerData::EEntityModificationSource>(4);
    CEntitiesGainedSignal empty(source, "mission");
    EXPECT_TRUE(empty.Entities.empty() && empty.EntityParticles.empty());
    EXPECT_FALSE(empty.HasEntity(EValueEntity::SoftCurrency));
    // None gets no special treatment: with nothing gained, asking for it gives false too.
    EXPECT_FALSE(empty.HasEntity(EValueEntity::None));

    auto gold = std::make_shared<CFakeEntity>(EValueEntity::HardCurrency);
    // A single entity passed this way joins the entity list but brings no particle with it.
    CEntitiesGainedSignal one(source, "mission", gold);
    EXPECT_TRUE(one.HasEntity(EValueEntity::HardCurrency));
    EXPECT_FALSE(one.HasEntity(EValueEntity::SoftCurrency));
    EXPECT_TRUE(one.EntityParticles.empty());

    // A reward with a visual source does add a particle, which points to the same entity object
    // and not to another one with an equal id.
    CEntitiesGainedSignal withParticle(source, "mission", CRewardWithVisualSource{gold, {}}, gold);
    ASSERT_EQ(withParticle.EntityParticles.size(), 1u);
    EXPECT_EQ(withParticle.EntityParticles[0].Entity, gold);

    // Both listed entities have to be found, so the search can't stop at the first one.
    CEntitiesGainedSignal many(source, "", {}, {std::make_shared<CFakeEntity>(EValueEntity::Energy), gold});
    EXPECT_TRUE(many.HasEntity(EValueEntity::Energy));
    EXPECT_TRUE(many.HasEntity(EValueEntity::HardCurrency));
}

TEST(EconomySignals, KeepTheirDocumentedDefaults)
{
    EXPECT_TRUE(CRewardsGainedSignal().Rewards.empty());

    auto normal = CMissionRewardClaimedSignal::CreateNormal({std::make_shared<CFakeEntity>(EValueEntity::SoftCurrency)},
                                                            Raw<ServerData::EMissionType>(2));
    EXPECT_FALSE(normal.IsMultiplied);
    // A claim without a multiplier carries a modifier of 0, not 1. Code that scales rewards has to
    // look at IsMultiplied first, or it would turn a normal reward into nothing.
    EXPECT_FLOAT_EQ(normal.MultiplyModifier, 0.0f);
    EXPECT_EQ(normal.MultiplyMethod, EMissionRewardMultiplyMethod::None);
    EXPECT_EQ(normal.MissionType, Raw<ServerData::EMissionType>(2));
    EXPECT_EQ(normal.Rewards.size(), 1u);

    auto multiplied = CMissionRewardClaimedSignal::CreateWithMultiplier(2.5f, {}, EMissionRewardMultiplyMethod::RewardedVideo,
                                                                        Raw<ServerData::EMissionType>(1));
    EXPECT_TRUE(multiplied.IsMultiplied);
    EXPECT_FLOAT_EQ(multiplied.MultiplyModifier, 2.5f);
    EXPECT_EQ(multiplied.MultiplyMethod, EMissionRewardMultiplyMethod::RewardedVideo);

    CWeaponAddedOrChangedSignal added(ServerData::EWeaponId::Kar98, 3);
    EXPECT_EQ(added.UpgradedPart, ServerData::EWeaponPartType::None);
    // Without an upgraded part the level is -1. The 3 in the constructor call is not the part's
    // level, as the upgraded signal below shows: it passes 3 as well, but reports the 4 that
    // follows the part.
    EXPECT_EQ(added.UpgradedPartLevel, -1);
    EXPECT_FALSE(added.IsRewarded);
    // The mark is set after construction, so a sender has to call this before the signal goes out.
    added.SetAsRewarded();
    EXPECT_TRUE(added.IsRewarded);
    CWeaponAddedOrChangedSignal upgraded(ServerData::EWeaponId::Kar98, 3, ServerData::EWeaponPartType::Scope, 4);
    EXPECT_EQ(upgraded.UpgradedPartLevel, 4);

    EXPECT_FALSE(CSideJobClientsRefreshedSignal().JobType.has_value());
    // An optional equals a plain value only if it holds that value, so this also shows that
    // JobType isn't empty.
    EXPECT_EQ(CSideJobClientsRefreshedSignal(Raw<ServerData::EMissionType>(6)).JobType, Raw<ServerData::EMissionType>(6));

    COpenClaimPrizeSignal prize(Raw<EClaimPrizeContext>(3));
    EXPECT_FALSE(prize.EventInstanceId.has_value());
    // With just the context given there is no reward object, so a receiver has to test the pointer
    // before using it. An index of 0 doesn't tell whether one was passed.
    EXPECT_EQ(prize.Reward, nullptr);
    EXPECT_EQ(prize.RewardIndex, 0);
}

// The type list is a filter, and an empty list means no filter: left out or passed as {}, it
// includes the types asked about. Once it names {daily, liveEvent}, weekly is refused. A caller
// therefore can't use an empty list to say that no type should count.
TEST(AddContractProgressRequest, IncludesEveryTypeUnlessTypesAreNamed)
{
    const auto id = Raw<ServerData::EContractId>(4);
    const auto daily = Raw<ServerData::EContractType>(1);
    const auto weekly = Raw<ServerData::EContractType>(2);
    const auto liveEvent = Raw<ServerData::EContractType>(3);

    EXPECT_TRUE(CAddContractProgressRequest(id, 1).IsContractTypeIncluded(liveEvent));
    EXPECT_TRUE(CAddContractProgressRequest(id, 1, {}).IsContractTypeIncluded(weekly));
    CAddContractProgressRequest named(id, 2, {daily, liveEvent});
    EXPECT_TRUE(named.IsContractTypeIncluded(daily));
    EXPECT_TRUE(named.IsContractTypeIncluded(liveEvent));
    EXPECT_FALSE(named.IsContractTypeIncluded(weekly));
}

TEST(LoadingSignals, StepsWithoutATaskAreCompleteAndHoldsAreCollected)
{
    // Declared first and so destroyed last, after the tasks that are created below.
    Platform::CScheduler scheduler;
    // A signal built without a task holds one that is already done, so waiting code needs no
    // separate case for it.
    EXPECT_TRUE(CLoadingProgressSignal(0.5f, Raw<ELoadingStep>(3)).IsStepComplete.IsDone());

    Platform::CCompletionSource<> accepted;
    // The coroutine gets its own copy of the source as a parameter, because the lambda is gone
    // once this statement ends.
    CLoadingProgressSignal pending(1.0f, Raw<ELoadingStep>(5),
                                   [](Platform::CCompletionSource<> source) -> Platform::CTask<> { co_await source.Wait(); }(accepted));
    EXPECT_FALSE(pending.IsStepComplete.IsDone());
    accepted.SetResult();
    scheduler.Step();
    EXPECT_TRUE(pending.IsStepComplete.IsDone());

    CCollectLoadingHoldsSignal holds;
    EXPECT_FALSE(holds.HasHolds());
    // Subscribers see the signal as const, and a subscriber may keep a copy.
    const CCollectLoadingHoldsSignal& received = holds;
    // AddHold has to work through a const reference, as that is what a bus subscriber receives.
    received.AddHold(Platform::CompletedTask());
    // The copy shares its list of holds with the original. One hold is added through received and
    // one through kept, and holds reports 2; a copy with a list of its own would leave it at 1.
    CCollectLoadingHoldsSignal kept = received;
    kept.AddHold(Platform::CompletedTask());
    EXPECT_TRUE(holds.HasHolds());
    EXPECT_EQ(holds.Holds().size(), 2u);
}

// The types are written as numbers and not as enumerators, so that reordering or renumbering
// EVisualDialogType fails here, although the code would still compile.
TEST(DialogSignals, EachClassShowsItsOwnStableDialogType)
{
    struct SCase
    {
        // Held through the interface, so the type is asked for by a virtual call, as it is by code
        // that knows no more than IDialogSignal.
        std::unique_ptr<IDialogSignal> Signal;
        int Type;
    };
    // A plain array, because the rows own move-only pointers and couldn't be copied out of an
    // initializer list into a vector.
    SCase cases[] = {
        {std::make_unique<CServerErrorDialogSignal>(Raw<EErrorCode>(1)), 1},
        {std::make_unique<CNoInternetConnectionDialogSignal>(nullptr), 2},
        {std::make_unique<CConfirmPurchaseDialogSignal>(nullptr, nullptr, nullptr), 3},
        {std::make_unique<CWeaponMissionReadyDialogSignal>(SMissionPlayData{}), 4},
        {std::make_unique<CWeaponMissionNeededDialogSignal>(std::vector<std::pair<ServerData::EWeaponPartType, int>>{}, SMissionPlayData{},
                                                            false, 1),
         5},
        {std::make_unique<CSendUsFeedbackDialogSignal>(), 6},
        {std::make_unique<CBundleDownloadFailedSignal>(false), 7},
        {std::make_unique<CUserMigrationDialogSignal>(nullptr, true, nullptr), 8},
        {std::make_unique<CRecommendedUpgradeDialogSignal>(ServerData::EWeaponPartType::Barrel, nullptr), 9},
        {std::make_unique<CEnergyRunningLowDialogSignal>(), 10},
        {std::make_unique<CBadGameVersionDialogSignal>(Raw<ServerData::EBadGameVersionResponse>(1), nullptr), 11},
        {std::make_unique<CAccountDeletionDialogSignal>(), 12},
        {std::make_unique<CAttPrePromptDialogSignal>(), 13},
        {std::make_unique<CNewGamePlusWelcomeDialogSignal>(), 14},
        {std::make_unique<CCrossPromoEnlistmentBonusDialogSignal>(nullptr, "sibling"), 15},
        {std::make_unique<CCrossPromoContractCompletedDialogSignal>("sibling", "contract"), 16},
        {std::make_unique<CUnclaimedPurchaseDialogSignal>("purchase", nullptr), 17},
        {std::make_unique<CDisablePerkDialogSignal>(ServerData::EPerkId::Silencer), 18},
    };
    for (const auto& item : cases)
    {
        EXPECT_EQ(static_cast<int>(item.Signal->VisualDialogType()), item.Type);
        // The name has to parse back to the same value, which would fail if a type had no name of
        // its own.
        EXPECT_EQ(Platform::EnumParse<EVisualDialogType>(Platform::EnumName(item.Signal->VisualDialogType())),
                  item.Signal->VisualDialogType());
    }
    // The type can also be read from the class, without an instance.
    EXPECT_EQ(CDisablePerkDialogSignal::DialogType, EVisualDialogType::DisablePerk);
}

TEST(DialogSignals, TheRetryOnlyNoInternetDialogOffersNothingElse)
{
    int retries = 0;
    CNoInternetConnectionDialogSignal signal([&retries] { ++retries; });
    EXPECT_FALSE(signal.CanShowCloseButton);
    // The single callback is stored as OnRetryFailed. The custom retry and play-offline actions
    // stay empty and test as false, so a dialog can tell what it may offer.
    EXPECT_FALSE(signal.CustomRetryAction);
    EXPECT_FALSE(signal.PlayOfflineAction);
    signal.OnRetryFailed();
    EXPECT_EQ(retries, 1);
}

TEST(TutorialSignals, HandAndHighlightStartPlainAndChainTheirSetters)
{
    auto target = std::make_shared<CFixedTarget>();
    CShowTutorialHandSignal plain(target);
    EXPECT_EQ(plain.AnchoredOffset, Platform::vec2(0, 0));
    EXPECT_FLOAT_EQ(plain.ClockwiseHandRotation, 0.0f);
    EXPECT_FLOAT_EQ(plain.DelayInSecsBeforeShow, 0.0f);
    EXPECT_FALSE(plain.FlipX);

    // The setters run on a temporary, and auto makes hand an object of its own; a reference to the
    // result could dangle after this statement.
    auto hand =
        CShowTutorialHandSignal(target).SetAnchoredOffset(5, -3).SetClockwiseHandRotation(90).SetDelayInSecsBeforeShow(0.5f).SetFlipX();
    EXPECT_EQ(hand.AnchoredOffset, Platform::vec2(5, -3));
    EXPECT_FLOAT_EQ(hand.ClockwiseHandRotation, 90.0f);
    EXPECT_FLOAT_EQ(hand.DelayInSecsBeforeShow, 0.5f);
    EXPECT_TRUE(hand.FlipX);
    EXPECT_EQ(hand.Target->GetScreenPosition(), Platform::vec3(10, 20, 0));

    // The setters don't need a target: the null one is not read in this test.
    auto highlight =
        CShowTutorialHighlightSignal(nullptr, Raw<ETutorialHighlightRectType>(1)).SetAnchoredOffset(1, 2).SetSizeOffset(30, 40);
    EXPECT_EQ(highlight.AnchoredOffset, Platform::vec2(1, 2));
    EXPECT_EQ(highlight.SizeOffset, Platform::vec2(30, 40));
}

TEST(Time, ReadsSecondsTruncatedTowardZero)
{
    // The remaining 999 milliseconds are cut off and not rounded up.
    EXPECT_EQ(STime(1'700'000'123'999).InSeconds(), 1'700'000'123);
    // -1500 / 1000 truncates to -1, where rounding down would give -2, so negative times move
    // toward zero.
    EXPECT_EQ(STime(-1'500).InSeconds(), -1);
    EXPECT_EQ(STime(-1'500).InMilliseconds(), -1'500);
    EXPECT_LT(STime(1), STime(2));
}
