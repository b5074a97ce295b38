/*
 * Builds the whole campaign from tables held in code. Each table row holds one mission for each
 * choosable location, so a set is made by picking a location's column and walking down the rows,
 * with a grinding mission added at the end. The constructor drives a CCampaignConfigBuilder, which
 * keeps a current chapter and set, so the calls must come in order: a chapter, then a set, then
 * its missions. Chapter 1 is written out by hand; the later ones first get their own sets and, in
 * a second pass, a set for every location.
 */
#include "data/campaign/CampaignConfig.h"

#include "data/campaign/CampaignConfigBuilder.h"

#include <span>

namespace ServerData
{

namespace CampaignTable
{

/// One mission of a set: its level and script, whether it is a boss, and its poster.
struct SMissionCell
{
    // One level serves several missions, told apart by the variant: N(Embassy, 4) and N(Embassy,
    // 2) are two missions on the same level.
    EMissionId Level;
    EMissionVariant Variant;
    bool Boss = false;
    EMissionPoster Poster = EMissionPoster::None;
};

// The number is cast to EMissionVariant without a check, so table entries must use numbers the
// enumeration defines.
constexpr SMissionCell N(EMissionId level, int variant)
{
    return {level, static_cast<EMissionVariant>(variant)};
}

// The poster is optional: in the short sets only the closing bosses name one, and the full sets
// leave it at None throughout.
constexpr SMissionCell B(EMissionId level, int variant, EMissionPoster poster = EMissionPoster::None)
{
    return {level, static_cast<EMissionVariant>(variant), true, poster};
}

constexpr auto Streets = EMissionId::IraqStreets01Mission1;
constexpr auto Embassy = EMissionId::IraqEmbassy01Mission1;
constexpr auto OilFields = EMissionId::IraqOilFields01Mission1;
constexpr auto Base = EMissionId::AfghanistanBase01Mission1;
constexpr auto Hideout = EMissionId::AfghanistanHideout01Mission1;
constexpr auto RiverCrash = EMissionId::AfghanistanRiverCrash01Mission1;
constexpr auto City = EMissionId::AfghanistanCity01Mission1;
constexpr auto ArcticBase = EMissionId::SiberiaArcticBase01Mission1;
constexpr auto SubmarineDock = EMissionId::SiberiaSubmarineDock01Mission1;
constexpr auto AmmoWarehouse = EMissionId::SiberiaAmmoWarehouse01Mission1;
constexpr auto CartelMansion = EMissionId::SouthAmericaCartelMansion01Mission1;
constexpr auto Favela = EMissionId::SouthAmericaFavela01Mission1;
constexpr auto RiverPort = EMissionId::SouthAmericaRiverPort01Mission1;
constexpr auto PowerPlant = EMissionId::EuropePowerPlant01Mission1;
constexpr auto Factory = EMissionId::EuropeFactory01Mission1;
constexpr auto Dam = EMissionId::EuropeDam01Mission1;

constexpr auto Tank = EMissionPoster::Tank;
constexpr auto Helicopter = EMissionPoster::Helicopter;
constexpr auto Boat = EMissionPoster::Boat;
constexpr auto Humvee = EMissionPoster::Humvee;
constexpr auto Paratrooper = EMissionPoster::Paratrooper;
constexpr auto WomanHostage = EMissionPoster::WomanHostage;

// Taken from ChoosableLocations, so a location added there widens every row and changes the
// rotation of the later chapters. A row with too many cells fails to compile, but a missing cell
// is filled with zero values without an error.
constexpr std::size_t LocationCount = CCampaignConfigBase::ChoosableLocations.size();
using CRow = std::array<SMissionCell, LocationCount>;

// Columns follow the slot order of the choosable locations: Iraq, Afghanistan, Siberia, SouthAmerica, Europe.
// Row n is the mission with Index n.

constexpr std::array<CRow, 13> ShortSets{{
    {N(Embassy, 4), N(RiverCrash, 0), N(ArcticBase, 0), N(RiverPort, 0), N(Dam, 0)},
    {N(OilFields, 4), N(Hideout, 2), N(SubmarineDock, 1), N(CartelMansion, 4), N(Factory, 4)},
    {N(Streets, 4), N(City, 5), N(AmmoWarehouse, 6), N(Favela, 1), N(PowerPlant, 1)},
    {N(Embassy, 2), N(Base, 2), N(ArcticBase, 1), N(RiverPort, 5), N(Dam, 7)},
    {B(OilFields, 6), N(RiverCrash, 5), N(SubmarineDock, 3), N(CartelMansion, 1), N(Factory, 0)},
    {N(Streets, 2), N(Hideout, 0), N(AmmoWarehouse, 1), N(Favela, 2), N(PowerPlant, 2)},
    {N(Embassy, 6), B(City, 3), B(ArcticBase, 7), B(RiverPort, 6), B(Dam, 4)},
    {N(OilFields, 0), N(Base, 1), N(SubmarineDock, 0), N(CartelMansion, 2), N(Factory, 2)},
    {N(Streets, 3), N(RiverCrash, 8), N(AmmoWarehouse, 5), N(Favela, 5), N(PowerPlant, 6)},
    {N(Embassy, 0), N(Hideout, 1), N(ArcticBase, 2), N(RiverPort, 1), N(Dam, 2)},
    {N(OilFields, 5), N(City, 0), N(SubmarineDock, 4), N(CartelMansion, 6), N(Factory, 3)},
    {N(Streets, 0), N(Base, 3), N(AmmoWarehouse, 0), N(Favela, 0), N(PowerPlant, 0)},
    {B(Embassy, 9, Tank), B(RiverCrash, 7, Helicopter), B(ArcticBase, 5, Boat), B(RiverPort, 3, Humvee), B(Dam, 6, Paratrooper)},
}};

// Bosses stand at rows 6, 12, 18, 24 and 30, counting from 0, in all five columns. The number of
// rows listed must match the declared size, since absent rows would also compile as zero-valued
// cells.
constexpr std::array<CRow, 31> FullSets{{
    {N(Embassy, 2), N(RiverCrash, 0), N(ArcticBase, 6), N(RiverPort, 7), N(Dam, 3)},
    {N(OilFields, 6), N(Hideout, 2), N(SubmarineDock, 2), N(CartelMansion, 0), N(Factory, 1)},
    {N(Streets, 2), N(City, 5), N(AmmoWarehouse, 7), N(Favela, 3), N(PowerPlant, 7)},
    {N(Embassy, 6), N(Base, 2), N(ArcticBase, 0), N(RiverPort, 2), N(Dam, 1)},
    {N(OilFields, 0), N(RiverCrash, 5), N(SubmarineDock, 5), N(CartelMansion, 7), N(Factory, 5)},
    {N(Streets, 3), N(Hideout, 0), N(AmmoWarehouse, 2), N(Favela, 4), N(PowerPlant, 5)},
    {B(Embassy, 0), B(City, 3), B(ArcticBase, 4), B(RiverPort, 4), B(Dam, 5)},
    {N(OilFields, 5), N(Base, 1), N(SubmarineDock, 6), N(CartelMansion, 8), N(Factory, 6)},
    {N(Streets, 0), N(RiverCrash, 8), N(AmmoWarehouse, 4), N(Favela, 1), N(PowerPlant, 4)},
    {N(Embassy, 9), N(Hideout, 1), N(ArcticBase, 0), N(RiverPort, 5), N(Dam, 0)},
    {N(OilFields, 2), N(City, 0), N(SubmarineDock, 1), N(CartelMansion, 1), N(Factory, 4)},
    {N(Embassy, 8), N(Base, 3), N(AmmoWarehouse, 6), N(Favela, 3), N(PowerPlant, 1)},
    {B(Streets, 1), B(RiverCrash, 7), B(ArcticBase, 1), B(RiverPort, 6), B(Dam, 7)},
    {N(OilFields, 3), N(Hideout, 3), N(SubmarineDock, 3), N(CartelMansion, 2), N(Factory, 0)},
    {N(Embassy, 7), N(City, 1), N(AmmoWarehouse, 1), N(Favela, 5), N(PowerPlant, 2)},
    {N(Streets, 8), N(Base, 4), N(ArcticBase, 7), N(RiverPort, 1), N(Dam, 4)},
    {N(OilFields, 1), N(RiverCrash, 6), N(SubmarineDock, 0), N(CartelMansion, 6), N(Factory, 2)},
    {N(Embassy, 3), N(Hideout, 6), N(AmmoWarehouse, 5), N(Favela, 0), N(PowerPlant, 6)},
    {B(Streets, 7), B(City, 6), B(ArcticBase, 2), B(RiverPort, 3), B(Dam, 2)},
    {N(OilFields, 8), N(Base, 1), N(SubmarineDock, 4), N(CartelMansion, 8), N(Factory, 3)},
    {N(Embassy, 6), N(RiverCrash, 3), N(AmmoWarehouse, 0), N(Favela, 3), N(PowerPlant, 0)},
    {N(Streets, 6), N(Hideout, 4), N(ArcticBase, 5), N(RiverPort, 0), N(Dam, 6)},
    {N(OilFields, 7), N(City, 2), N(SubmarineDock, 7), N(CartelMansion, 4), N(Factory, 1)},
    {N(Embassy, 2), N(Base, 5), N(AmmoWarehouse, 0), N(Favela, 2), N(PowerPlant, 7)},
    {B(Streets, 3), B(RiverCrash, 2), B(ArcticBase, 3), B(RiverPort, 2), B(Dam, 1)},
    {N(OilFields, 0), N(Hideout, 5), N(SubmarineDock, 8), N(CartelMansion, 7), N(Factory, 5)},
    {N(Embassy, 8), N(City, 4), N(AmmoWarehouse, 2), N(Favela, 4), N(PowerPlant, 5)},
    {N(OilFields, 6), N(Base, 2), N(ArcticBase, 6), N(RiverPort, 4), N(Dam, 5)},
    {N(Streets, 2), N(RiverCrash, 9), N(SubmarineDock, 2), N(CartelMansion, 5), N(Factory, 6)},
    {N(Embassy, 6), N(Hideout, 0), N(AmmoWarehouse, 7), N(Favela, 1), N(PowerPlant, 4)},
    {B(OilFields, 0), B(City, 3), B(ArcticBase, 0), B(RiverPort, 5), B(Dam, 0)},
}};

/// The grinding mission of each location's sets, short and full alike.
constexpr CRow GrindingMissions{N(Embassy, 5), N(RiverCrash, 4), N(AmmoWarehouse, 3), N(CartelMansion, 3), N(PowerPlant, 3)};

/// Where the chapter variant sets of chapters 2 to 5 are set, in key order; every one of them plays a short set.
struct SChapterVariants
{
    EChapterId Chapter;
    // Must hold at least one location: the constructor takes the first for the chapter itself and
    // each further one as a chapter variant. A location may appear twice, as in chapter 4, which
    // so has two South America sets.
    std::vector<EMissionLocationId> Locations;
};

using enum EMissionLocationId;

// The vectors are filled when the program starts, so no static initialiser in another source file
// may construct a CCampaignConfig: this table might still be empty then.
const std::array<SChapterVariants, 4> ShortChapters{{
    {EChapterId::Chapter2, {Afghanistan, Siberia, SouthAmerica}},
    {EChapterId::Chapter3, {Siberia, Afghanistan}},
    {EChapterId::Chapter4, {SouthAmerica, SouthAmerica, Afghanistan}},
    {EChapterId::Chapter5, {Europe}},
}};

// Must follow straight on from the last chapter in ShortChapters. AddChapter sets the tier by how
// many chapters were added before, so chapter 1 and the four short ones give chapter 6 its tier 6.
constexpr int FirstFullChapter = 6;
constexpr int LastChapter = 30;

// Siberia gives 2. A location outside ChoosableLocations gives the past-the-end position, 5, and
// the checked at() in AddSet then throws std::out_of_range.
std::size_t ColumnOf(EMissionLocationId location)
{
    const auto& locations = CCampaignConfigBase::ChoosableLocations;
    return static_cast<std::size_t>(std::ranges::find(locations, location) - locations.begin());
}

// Fills the builder's current set, so the chapter or variant meant to receive it must have been
// added just before. For Siberia with ShortSets the column is 2: thirteen missions run from
// ArcticBase variant 0 to the ArcticBase boss with the Boat poster, and AmmoWarehouse variant 3
// follows as the grinding mission.
template <std::size_t Rows>
void AddSet(CCampaignConfigBuilder& builder, const std::array<CRow, Rows>& rows, EMissionLocationId location)
{
    std::size_t column = ColumnOf(location);
    for (const auto& row : rows)
    {
        const auto& cell = row.at(column);
        if (cell.Boss)
        {
            builder.AddBossMission(cell.Level, cell.Variant, EMissionIcon::None, cell.Poster);
        }
        else
        {
            builder.AddNormalMission(cell.Level, cell.Variant, EMissionIcon::None, cell.Poster);
        }
    }
    const auto& grinding = GrindingMissions.at(column);
    builder.AddGrindingMission(grinding.Level, grinding.Variant);
}

/// Chapter 1 plays the Iraq short set, with alternatives for some of its missions.
void AddFirstChapter(CCampaignConfigBuilder& builder)
{
    using enum EMissionVariant;
    const auto none = EMissionIcon::None;
    // AddCampaignVariant attaches to the mission added above it, so reordering these lines can
    // move an alternative to another mission. The chapter does not read ShortSets, so a change to
    // the Iraq column there has to be repeated here. The tutorial mission needs the chapter to
    // exist already.
    builder.AddChapter(EChapterId::Chapter1, Iraq)
        .AddNormalMission(Embassy, Variant4)
        .AddNormalMission(OilFields, Variant4)
        .AddNormalMission(Streets, Variant4)
        .AddNormalMission(Embassy, Variant2)
        .AddBossMission(OilFields, Variant6)
        .AddCampaignVariant(OilFields, Variant9, none, WomanHostage)
        .AddNormalMission(Streets, Variant2)
        .AddNormalMission(Embassy, Variant6)
        .AddNormalMission(OilFields, Default)
        .AddCampaignVariant(OilFields, Default)
        .AddCampaignVariant(OilFields, Variant9, none, WomanHostage)
        .AddNormalMission(Streets, Variant3)
        .AddNormalMission(Embassy, Default)
        .AddNormalMission(OilFields, Variant5)
        .AddNormalMission(Streets, Default)
        .AddBossMission(Embassy, Variant9, none, Tank)
        .AddCampaignVariant(Embassy, Variant9, none, Tank)
        .AddCampaignVariant(Embassy, Variant9, none, Tank)
        .AddCampaignVariant(OilFields, Variant9, none, WomanHostage)
        .AddGrindingMission(Embassy, Variant5)
        .AddTutorialMission(Base, Default);
}

/// Chapters from 6 on take their location from the choosable locations in rotation.
EMissionLocationId RotationLocation(int chapter)
{
    // Chapter 6 gives (6 - 1) % 5 = 0, which is Iraq, and chapter 30 gives 29 % 5 = 4, which is
    // Europe.
    return CCampaignConfigBase::ChoosableLocations.at(static_cast<std::size_t>(chapter - 1) % LocationCount);
}

} // namespace CampaignTable

CCampaignConfig::CCampaignConfig()
{
    using namespace CampaignTable;
    CCampaignConfigBuilder builder;
    AddFirstChapter(builder);

    for (const auto& chapter : ShortChapters)
    {
        builder.AddChapter(chapter.Chapter, chapter.Locations.front());
        AddSet(builder, ShortSets, chapter.Locations.front());
        // The first location has become the chapter's own set 0; the rest become chapter variants
        // 1, 2 and so on in list order.
        for (auto location : std::span(chapter.Locations).subspan(1))
        {
            builder.AddChapterVariant(location);
            AddSet(builder, ShortSets, location);
        }
    }
    for (int chapter = FirstFullChapter; chapter <= LastChapter; ++chapter)
    {
        builder.AddChapter(ChapterOfNumber(chapter), RotationLocation(chapter));
        AddSet(builder, FullSets, RotationLocation(chapter));
    }

    // A second pass over chapters already added: SelectChapter is used because adding an id again
    // would throw. Chapter 1 is in neither loop and so gets no environment variants here. The
    // campaign sets share one index counter in the builder, so merging this pass with the first
    // would change the order in which missions draw on it.
    for (const auto& chapter : ShortChapters)
    {
        builder.SelectChapter(chapter.Chapter);
        for (auto location : ChoosableLocations)
        {
            // This includes the location the chapter already plays, so each of these chapters gets
            // all five.
            builder.AddEnvironmentVariant(location);
            AddSet(builder, ShortSets, location);
        }
    }
    for (int chapter = FirstFullChapter; chapter <= LastChapter; ++chapter)
    {
        builder.SelectChapter(ChapterOfNumber(chapter));
        for (auto location : ChoosableLocations)
        {
            builder.AddEnvironmentVariant(location);
            AddSet(builder, FullSets, location);
        }
    }

    // Until this call the base class part of this object holds no chapters; the builder's
    // collections are moved into it here.
    builder.Build(*this);
}

const std::shared_ptr<CConsumableValueEntity>& CCampaignConfig::EnterPrice()
{
    // Created on the first call and kept until the program ends, so callers share one entity and
    // the returned reference stays valid.
    static const auto price = CConsumableValueEntity::Energy(1);
    return price;
}

} // namespace ServerData
