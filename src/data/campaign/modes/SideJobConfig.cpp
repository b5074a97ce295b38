#include "data/campaign/modes/SideJobConfig.h"

#include "data/values/ConsumableValueEntity.h"

namespace ServerData
{

namespace SideJobTable
{

CCareerRewardConfig::CRewards Briefcase(int softCurrency, int hardCurrency = 0, int energy = 0)
{
    CCareerRewardConfig::CRewards rewards{CConsumableValueEntity::SoftCurrency(softCurrency)};
    if (hardCurrency > 0)
    {
        rewards.push_back(CConsumableValueEntity::HardCurrency(hardCurrency));
    }
    if (energy > 0)
    {
        rewards.push_back(CConsumableValueEntity::Energy(energy));
    }
    return rewards;
}

} // namespace SideJobTable

CSideJobConfig::CSideJobConfig()
{
    using SideJobTable::Briefcase;
    using enum ESideJobDifficulty;
    using enum ECareerBoostId;
    using enum EMissionVariant;

    // Three clients of a refresh come in these difficulties in turn; later ones are drawn by the chances, which add
    // up to 100. Harder clients let enemies hit harder and pay more experience.
    // Difficulty, chance percent, enemy damage multiplier, career experience multiplier:
    AddSurviveDifficulty(Base, 50, 1.0f, 1.0f);
    AddSurviveDifficulty(Medium, 35, 1.35f, 1.5f);
    AddSurviveDifficulty(Hard, 15, 1.75f, 2.0f);

    // A job at multiplier 1 pays 100 experience: 100, 150 or 200 by difficulty.
    SetJobMissionBaseXp(100);

    // Survive jobs are the assaults: a defence beside the embassy police, and the oil-field assault with its
    // paratroopers, vehicles and tank. Target jobs are the fights at the air base.
    AddSurviveMission(EMissionId::IraqEmbassy01Mission1, Variant5);
    AddSurviveMission(EMissionId::IraqOilFields01Mission1, Variant1_mar);
    AddTargetMission(EMissionId::AfghanistanBase01Mission1, Variant1);
    AddTargetMission(EMissionId::AfghanistanBase01Mission1, Variant3);
    AddTargetMission(EMissionId::AfghanistanBase01Mission1, Variant4);

    // The career, rung by rung: the experience from the rung before, then the reward. A briefcase pays the soft
    // currency of about four campaign missions at first and of about twenty late in the ladder (the player's chapter
    // inflation scales it further); boosts are fractions of reload or energy refresh time, rounds per magazine, perk
    // seconds or boss stars.
    // Briefcase(soft currency, hard currency, energy):
    AddCareerBriefcaseReward(300, Briefcase(500));
    AddCareerBoostReward(400, ReloadSpeed, 0.05f);
    AddCareerBriefcaseReward(500, Briefcase(750, 3));
    AddCareerBoostReward(600, MagazineSize, 1.0f);
    AddCareerBoostReward(700, PerkDuration, 60.0f, EPerkId::ExplosiveAmmo);
    AddCareerBriefcaseReward(800, Briefcase(1000, 5, 3));
    AddCareerBoostReward(900, EnergyRegen, 0.05f);
    AddCareerBoostReward(1000, BossMissionStar, 1.0f);
    AddCareerBriefcaseReward(1100, Briefcase(1500, 8));
    AddCareerBoostReward(1200, ReloadSpeed, 0.05f);
    AddCareerBoostReward(1300, PerkDuration, 60.0f, EPerkId::ThermalVision);
    AddCareerBriefcaseReward(1400, Briefcase(2000, 10, 5));
    AddCareerBoostReward(1500, MagazineSize, 1.0f);
    AddCareerBoostReward(1600, EnergyRegen, 0.05f);
    AddCareerBriefcaseReward(1800, Briefcase(2500, 15));
    // Past the ladder every rung is a briefcase, so the boosts stay bounded.
    SetCareerFallbackReward(2000, Briefcase(2000, 5));
}

} // namespace ServerData
