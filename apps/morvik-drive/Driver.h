#pragma once

#include "platform/app/Application.h"
#include "platform/core/RandomSource.h"
#include "platform/json/Json.h"
#include "server/LocalServer.h"
#include "GameProbe.h"
#include "SeparateServer.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Morvik
{
class CGameComposition;
class CNotEnoughCurrencyMenu;
} // namespace Morvik

namespace Platform
{
class CRectTransform;
struct SUiElementInfo;
} // namespace Platform

namespace MorvikShowcase
{
class CShowcase;
}

namespace MorvikDrive
{

struct SDriverOptions
{
    std::string DataDir;
    std::uint64_t Seed = 1;
    int Width = 540;
    int Height = 960;
    std::vector<std::pair<std::string, std::string>> Config;
    /// HOST:PORT of a separate morvik-server to play against; empty runs the server in this process.
    std::string Server;
    /// Of the frames drawn, one in this many is rasterised; the others run every step of their drawing but send the
    /// software renderer no draw call. 1 rasterises them all, as a measurement of drawing needs; a shot always is.
    int RasteriseEvery = 1;
};

/// Plays the game from a script: one command a line in, one JSON line out. Time moves in frames of 1/60 s,
/// only while a command runs, so the same seed and script give the same play.
class CDriver final
{
public:
    explicit CDriver(const SDriverOptions& options);
    ~CDriver();

    /// Runs one command line; the answer is {"ok": true, ...} or {"ok": false, "error": "..."}.
    Platform::CJson Execute(const std::string& line);
    /// Reads commands until the input ends; returns the process's exit status.
    int Run(std::istream& input, std::ostream& output);
    /// The same over a source of lines that answers none at the end.
    int Run(const std::function<std::optional<std::string>()>& nextLine, std::ostream& output);

    static constexpr float FrameSeconds = 1.0f / 60.0f;
    /// Where the device clock of a fresh data folder starts: 1 June 2026, 09:00 UTC, far from a day's change.
    static constexpr std::int64_t FreshClockStartUnixMs = 1'780'304'400'000;
    /// Longer than any load or server answer takes, shorter than a run's time-out.
    static constexpr std::chrono::milliseconds WorkerLimit{30'000};

private:
    using CCommand = std::function<Platform::CJson(const std::vector<std::string>& args)>;

    // The run: the application, the game and its server, clocks and frames.
    void CreateApplication();
    void StartGame();
    /// A new server on the stopped one's ports and store.
    void RestartServer();
    /// Why the faults of `server stop|start` cannot act: a separate server's life is not the driver's.
    std::optional<std::string> ServerFaultRefusal() const;
    std::filesystem::path RemoteConfigFile(const std::filesystem::path& dataFolder, const std::filesystem::path& content) const;
    /// The file where a run leaves its device clock for the next run on the same folder.
    std::filesystem::path ClockFile() const;
    /// Where this run's device clock starts; the time a run left behind counts once.
    std::int64_t TakeClockStart() const;
    void RunFrames(int count);
    /// Waits, in real time, for the work other threads do for the game to hand its results back.
    void AwaitWorkers();
    Platform::CJson State();

    // The commands a script line names.
    void AddCommands();

    // The screen as a player touches it.
    Platform::CJson Ui() const;
    void Pointer(Platform::SWindowEvent::EKind kind, Platform::vec2 at);
    std::optional<Platform::vec2> FindButton(const std::string& name) const;
    void Click(Platform::vec2 at);
    /// Whether a touch at the control's centre would press it, rather than something drawn over it.
    bool TouchReaches(const Platform::SUiElementInfo& element);
    /// Whether the store's payment sheet is up, waiting for the player's choice.
    bool PaymentSheetOpen() const;
    /// The names of the shown, enabled buttons that a touch at their centre would press now.
    Platform::CJson TouchableButtons();
    /// Clicks the centre of the first visible, pressable control at that path or below it that a touch reaches.
    bool ClickControlAt(const std::string& path);
    /// Clicks the centre of a rect when a touch there would press a control at the rect or inside it: the touch area
    /// of a control whose own image is clear, which the list of visible controls leaves out.
    bool ClickRectCentre(const Platform::CRectTransform& rect);
    /// Presses the main menu's map tab; whether it could.
    bool PressMapTab();
    /// Whether the map's play button would take a touch now: a tutorial may still be showing the way to it.
    bool PlayTakesATouch();
    /// Goes on through what a tutorial shows as a player would: a click completes a commentator's line and the
    /// next closes it; a click goes on past the frozen zoom-out hint once it takes one. Answers whether it clicked.
    bool FollowTutorial();
    /// Presses the control a tutorial's hand points at, as a player following it would.
    bool FollowTutorialHand();
    /// Whether the first mission's tutorial leaves the game view to the player's drags.
    bool TutorialLetsTheViewAim();

    // Missions and autoplay.
    Platform::CJson Missions();
    Platform::CJson LoadMission(const std::string& idName, const std::string& variantName);
    /// Opens the lucky wheel as the map's play button does, for the player's next campaign mission.
    Platform::CJson OpenLuckyWheel();
    /// Plays the mission to its end, or for at most that many seconds of its time.
    Platform::CJson Autoplay(std::optional<float> seconds = std::nullopt, std::optional<std::string> until = std::nullopt);
    /// One step of playing a mission: a shot and the bolt after it, or a skip of a kill camera stuck in its flight,
    /// or a short wait when no enemy is in view. Answers whether it shot.
    bool PlayStep(std::optional<int>& skipShownSince);

    // Aiming.
    /// Holds the finger down, drags the nearest living enemy under the cross-hair and lets go: one shot.
    bool AimAndShoot();
    /// Holds the finger down and drags the nearest living target of that kind under the cross-hair; the finger stays
    /// down. A finger already down is dragged on from where it is, so nothing fires until it is lifted.
    bool Aim(ETargetKind kind = ETargetKind::Any);
    /// Lifts the finger pressed against the edge of the glass and puts it down again on the far side, so that the drag
    /// can go on towards that point; the scope stays up. Only when letting go fires nothing: answers whether it could.
    bool TakeHoldAgain(Platform::vec2& finger, Platform::vec2 towards);
    /// Where a moving target is met: how fast it goes, read off its way, and the point on its road ahead where the
    /// cross-hair waits for it.
    struct SAmbush
    {
        Platform::vec3 Seen{};
        int SeenFrame = 0;
        Platform::vec3 Velocity{0.0f};
        std::optional<Platform::vec3> Point;

        /// Takes where the target is now; its speed is measured over a tenth of a second at least.
        void Track(Platform::vec3 world, int frame);
        /// The point ahead of a target that moves, kept until the target has gone past it; none for one standing still.
        std::optional<Platform::vec3> PointAhead(Platform::vec3 now);
    };
    /// With the cross-hair resting on a point of a moving target's road, holds still until the target meets the line
    /// of fire (true), goes by or falls (false).
    bool WaitForLineOfFire(STargetOnScreen& tracked, SAmbush& ambush, Platform::vec3 waitAt, const std::function<bool()>& follow);
    /// Quick swipes, too short to raise the scope, that turn the wide view towards the nearest enemy until it is near
    /// the middle: a view turned far from every enemy shows none, or one so far off the screen that the aim's own
    /// drags, learnt on how it moves, cannot reach it. Answers whether an enemy is near the middle now.
    bool TurnTowardsEnemies();
    /// Where the finger goes down to drag the view from the middle towards that point; with `besideButtons`, one that
    /// would land on a button keeps to the far side along one axis rather than going back to the middle.
    Platform::vec2 FingerStart(Platform::vec2 centre, Platform::vec2 towards, bool besideButtons = false) const;
    /// Whether a point lies on a visible button.
    bool OnAButton(Platform::vec2 at) const;

    // The kill camera.
    /// Plays the mission as autoplay does until a kill camera flies, and draws it part way through its flight.
    Platform::CJson KillCamera(const std::string& file, bool lastFrame);

    // Advance, skip and grant.
    /// Wins the next missions by pressing what a player would press, and ends on the map with no menu open.
    Platform::CJson Advance(int count);
    /// Presses the first enabled button on screen that moves the player on and that a touch reaches; its name, or
    /// nothing.
    std::optional<std::string> PressNextButton();
    /// On the parts panel that the game opened for a mission the rifle is not ready for, presses the part's upgrade,
    /// and on the shortage menu the way to the missing cash.
    bool BuyRequiredUpgrade();
    /// For the log: the part chosen on the parts panel, its level, and the cash missing when the shortage menu is up.
    std::string UpgradeInView(const Morvik::CNotEnoughCurrencyMenu* shortage) const;
    /// On that parts panel, picks the card of a part the mission still needs when another part is chosen.
    bool ChooseRequiredPart();
    /// On the daily-rewards calendar, claims the gift that waits, once an opening, then closes the calendar.
    bool PassDailyRewards(const Platform::CJson& state);
    /// Lets an advert on screen run to its end and continues it; whether one was up.
    bool PassAdvert();
    /// Spins the lucky wheel's free spins and misses out of what costs; whether the wheel was up.
    bool PassLuckyWheel();
    /// Misses out of the try-offer-gun menu, so the mission plays with the player's own rifle; whether the menu was up.
    bool PassTryOfferGun();
    /// Clicks the first shown, enabled button whose path ends so and that a touch reaches; whether there was one.
    bool PressOnScreen(std::string_view pathEnd);
    /// In the chest room, opens a chest while keys are held, then misses out on the advert's keys or leaves.
    bool PassChestRoom(const Platform::CJson& state);
    /// Gives the player COUNT of a value entity (by name or number) through the player model, as a gift from the
    /// server would; a negative count takes it away.
    Platform::CJson Grant(const std::string& entity, int count);
    Platform::CJson Skip(int count);

    // Perf, counts and monkey.
    Platform::CJson Perf();
    /// The scenes, their objects and the subscribers of the signals every boot subscribes to, for finding leaks.
    Platform::CJson Counts();
    /// Random taps, drags and back presses, several a second, from the seed's own stream.
    Platform::CJson Monkey(double seconds);

    // Autoplay's and advance's memory between steps.
    /// Shots of the autoplay since its last kill, which make it try another enemy.
    std::size_t _missesInARow = 0;
    /// Whether the last aim brought the chosen enemy under the cross-hair, rather than running out of drag.
    bool _lastAimOnTarget = false;
    /// Aims in a row that ran out of drag before their enemy came under the cross-hair.
    int _aimsShortInARow = 0;
    /// The enemy the last aim went for, which the next one goes on turning towards while it has not been reached.
    std::optional<std::uintptr_t> _lastTrackedId;
    /// The frame of the autoplay's last shot, on the run's own frame count.
    int _lastShotFrame = -1000;
    /// The adverts refused before the running `advance` began: once one is refused, it stops asking for them.
    int _adsRefusedAtStart = 0;
    /// Whether Claim was pressed on the daily-rewards calendar now open: offline it stays, and is not pressed again.
    bool _dailyClaimPressed = false;

    // The run's parts and figures.
    SDriverOptions _options;
    std::unique_ptr<Platform::CApplication> _app;
    /// The platform's showcase, once the "showcase" command has laid it over the game; it goes before the game.
    std::unique_ptr<MorvikShowcase::CShowcase> _showcase;
    /// The server in this process, or, with `--server`, the separate one the game talks to instead.
    std::unique_ptr<LocalServer::CLocalServer> _server;
    LocalServer::SLocalServerOptions _serverOptions;
    std::optional<CSeparateServer> _separateServer;
    std::unique_ptr<Morvik::CGameComposition> _game;
    std::unique_ptr<CGameProbe> _probe;
    std::map<std::string, CCommand> _commands;
    std::vector<double> _cpuMs;
    std::vector<double> _frameMs;
    std::uint64_t _perfAllocations = 0;
    /// Frames run since the last `perf`, which starts them again.
    int _perfFrames = 0;
    /// Frames run since the start, which nothing resets: what aims and waits measure their time by.
    int _frames = 0;
    int _drawCallsMax = 0;
    int _trianglesMax = 0;
    /// `draw N`: one frame in this many is drawn (none at 0, all at 1); the frames run since it was set.
    int _drawEvery = 0;
    int _framesSinceDraw = 0;
    /// Frames drawn since `draw` was set, of which one in the options' RasteriseEvery is rasterised.
    int _drawnSinceRaster = 0;
    /// The presses of `monkey`, one stream over all of its calls.
    std::optional<Platform::CRandomSource> _monkeyRandom;
    bool _allOk = true;
    /// What the game handed to the device's address opener, newest last; no browser is started.
    std::vector<std::string> _openedUrls;
    /// Where the finger last touched or moved to, and whether it is on the glass now.
    Platform::vec2 _pointer{0};
    bool _fingerDown = false;
};

} // namespace MorvikDrive
