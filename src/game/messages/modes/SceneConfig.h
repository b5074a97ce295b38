#pragma once

#include "platform/core/text/EnumNames.h"
#include "data/campaign/MissionId.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Morvik
{

enum class EGameMode : int;

/// The scenes the game is made of: the boot's, the base scene, the mode scenes, the locations and their missions.
enum class ESceneId : int
{
    None = 0,
    Connecting = 1,
    Base = 2,
    Blank = 3,
    MainMenu = 4,
    PlayMode = 5,
    Armory = 6,
    IraqStreetsScene01 = 1000,
    AfghanistanBaseScene01 = 1001,
    IraqEmbassyScene01 = 1003,
    IraqOilFieldsScene01 = 1004,
    AfghanistanHideout01 = 1005,
    AfghanistanRiverCrash01 = 1006,
    AfghanistanCity01 = 1007,
    EuropePowerPlant01 = 1008,
    EuropeFactory01 = 1009,
    SiberiaArcticBase01 = 1010,
    SiberiaSubmarineDock01 = 1011,
    EuropeDam01 = 1012,
    SiberiaAmmoWarehouse01 = 1013,
    SouthAmericaCartelMansion01 = 1014,
    SouthAmericaFavela01 = 1015,
    SouthAmericaRiverPort01 = 1016,
    IraqStreets01Mission01 = 10000,
    IraqOilFields01Mission01 = 10050,
    IraqEmbassy01Mission01 = 10100,
    AfghanistanBase01Mission01 = 10500,
    AfghanistanHideout01Mission01 = 10551,
    AfghanistanRiverCrash01Mission01 = 10600,
    AfghanistanCity01Mission01 = 10650,
    EuropePowerPlant01Mission01 = 10700,
    EuropeFactory01Mission01 = 10750,
    SiberiaArcticBase01Mission01 = 10800,
    SiberiaSubmarineDock01Mission01 = 10850,
    EuropeDam01Mission01 = 10900,
    SiberiaAmmoWarehouse01Mission01 = 10950,
    SouthAmericaCartelMansion01Mission01 = 11000,
    SouthAmericaFavela01Mission01 = 11050,
    SouthAmericaRiverPort01Mission01 = 11100,
    TestAirportScene = 1000000,
    TestAirportMission01 = 1000001,
};
ENUM_NAMES(ESceneId, None, Connecting, Base, Blank, MainMenu, PlayMode, Armory, IraqStreetsScene01, AfghanistanBaseScene01,
           IraqEmbassyScene01, IraqOilFieldsScene01, AfghanistanHideout01, AfghanistanRiverCrash01, AfghanistanCity01, EuropePowerPlant01,
           EuropeFactory01, SiberiaArcticBase01, SiberiaSubmarineDock01, EuropeDam01, SiberiaAmmoWarehouse01, SouthAmericaCartelMansion01,
           SouthAmericaFavela01, SouthAmericaRiverPort01, IraqStreets01Mission01, IraqOilFields01Mission01, IraqEmbassy01Mission01,
           AfghanistanBase01Mission01, AfghanistanHideout01Mission01, AfghanistanRiverCrash01Mission01, AfghanistanCity01Mission01,
           EuropePowerPlant01Mission01, EuropeFactory01Mission01, SiberiaArcticBase01Mission01, SiberiaSubmarineDock01Mission01,
           EuropeDam01Mission01, SiberiaAmmoWarehouse01Mission01, SouthAmericaCartelMansion01Mission01, SouthAmericaFavela01Mission01,
           SouthAmericaRiverPort01Mission01, TestAirportScene, TestAirportMission01)

/// What happens to a loaded scene that a switch no longer needs, and two more per-scene facts.
enum class ESceneTag : int
{
    None = 0,
    /// Stays loaded with its root objects switched off.
    DisableInsteadOfUnload = 1,
    /// Left alone.
    DoNotUnload = 2,
    /// While such a scene is present the blank camera stays off.
    HaveOwnCamera = 4,
    /// Asked for while loaded, it is unloaded and loaded afresh.
    Reload = 8,
};

constexpr ESceneTag operator|(ESceneTag a, ESceneTag b)
{
    return static_cast<ESceneTag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasTag(ESceneTag tags, ESceneTag tag)
{
    return (static_cast<int>(tags) & static_cast<int>(tag)) != 0;
}

/// Shadows a scene asks for while it is active.
struct SQualitySettingsOverride
{
    bool OverrideSettings = false;
    bool EnableShadows = false;
    float MaxShadowDistance = 0.0f;
};

/// Where a scene of a content bundle lies: its path and its bundle.
struct CSceneLink
{
    std::string ScenePath;
    std::int32_t BundleId = 0;

    bool operator==(const CSceneLink&) const = default;
};

/// Something that names the bundled scene it stands for.
class IIHaveSceneLinks
{
public:
    virtual ~IIHaveSceneLinks() = default;
    /// The scene's link; nothing when it has no path or no bundle.
    virtual std::optional<CSceneLink> GetSceneLink() const = 0;
};

/// One scene's identity, content and handling.
struct CSceneConfig final : IIHaveSceneLinks
{
    ESceneId Id = ESceneId::None;
    ESceneTag Tags = ESceneTag::None;
    /// 0: the scene ships with the game.
    std::int32_t BundleId = 0;
    std::string ScenePath;
    bool SetSceneAsActiveSceneAfterActivation = false;
    SQualitySettingsOverride QualitySettingsOverride;

    /// The scene path's file name without folder and extension.
    std::string SceneName() const { return std::filesystem::path(ScenePath).stem().string(); }
    std::optional<CSceneLink> GetSceneLink() const override
    {
        if (ScenePath.empty() || BundleId == 0)
        {
            return std::nullopt;
        }
        return CSceneLink{ScenePath, BundleId};
    }
};

/// The scenes a game mode is made of, before those the mode adds itself.
struct CGameModeConfig
{
    EGameMode Id{};
    std::vector<ESceneId> Scenes;
};

/// Where a mission is played: its location scene and its mission scene.
struct CMissionResourceConfig
{
    ServerData::EMissionId Id{};
    ESceneId LocationId = ESceneId::None;
    ESceneId SceneId = ESceneId::None;
};

} // namespace Morvik
