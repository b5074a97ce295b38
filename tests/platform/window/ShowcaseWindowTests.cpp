#include "platform/app/Application.h"
#include "platform/app/FrameLoop.h"
#include "platform/device/Files.h"
#include "support/Shots.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace WindowTests
{

namespace fs = std::filesystem;

/// Runs a shell command and answers what it wrote, trimmed.
std::string Shell(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
        {
            output += buffer;
        }
        pclose(pipe);
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' '))
    {
        output.pop_back();
    }
    return output;
}

/// What a file holds so far; empty while the program has not written it.
std::string ReadOrEmpty(const fs::path& file)
{
    return Platform::ReadFile(file).value_or(std::string());
}

/// Waits until the file holds the text; false after the seconds.
bool WaitFor(const fs::path& file, const std::string& text, int seconds)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end)
    {
        if (ReadOrEmpty(file).find(text) != std::string::npos)
        {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return false;
}

/// A binary PNM picture (what xwdtopnm writes): its size and RGB bytes.
struct SPicture
{
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Rgb;
};

SPicture ReadPnm(const fs::path& file)
{
    SPicture picture;
    std::istringstream input(ReadOrEmpty(file));
    std::string magic;
    int maximum = 0;
    input >> magic >> picture.Width >> picture.Height >> maximum;
    input.get();
    if (magic != "P6" || maximum <= 0 || maximum > 65535)
    {
        return {};
    }
    // Samples of two bytes (most significant first) when the maximum needs them; kept as their high byte.
    std::size_t samples = static_cast<std::size_t>(picture.Width) * static_cast<std::size_t>(picture.Height) * 3;
    std::size_t bytes = maximum > 255 ? 2 : 1;
    std::vector<unsigned char> raw(samples * bytes);
    input.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
    picture.Rgb.resize(samples);
    for (std::size_t i = 0; i < samples; ++i)
    {
        unsigned value = bytes == 2 ? (raw[2 * i] << 8u) | raw[2 * i + 1] : raw[i];
        picture.Rgb[i] = static_cast<unsigned char>(value * 255u / static_cast<unsigned>(maximum));
    }
    return picture;
}

/// The showcase program in a real window on a virtual X display: started, clicked with the system's own pointer
/// tool on the first row of its menu's list, and photographed from the display.
class CShowcaseWindowTest : public testing::Test
{
protected:
    void SetUp() override { Program = Platform::ProgramFolder() / "morvik-showcase"; }
    void TearDown() override
    {
        // Only the two processes this test started.
        for (const char* name : {"app.pid", "xvfb.pid"})
        {
            std::string pid = ReadOrEmpty(Folder / name);
            if (!pid.empty())
            {
                Shell("kill " + pid + " 2>/dev/null; sleep 0.5; kill -9 " + pid + " 2>/dev/null");
            }
        }
    }

    /// Starts Xvfb on a free display and answers its name (":" when it did not start).
    std::string StartDisplay()
    {
        Shell("(Xvfb -displayfd 1 -screen 0 720x1280x24 -nolisten tcp > " + (Folder / "display").string() + " 2> " +
              (Folder / "xvfb.log").string() + " & echo $! > " + (Folder / "xvfb.pid").string() + ")");
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ReadOrEmpty(Folder / "display").find('\n') == std::string::npos && std::chrono::steady_clock::now() < end)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return ":" + Shell("head -n1 " + (Folder / "display").string());
    }

    TestSupport::CTempFolder Folder{"window"};
    fs::path Program;
};

TEST_F(CShowcaseWindowTest, AClickOnTheMenusListInARealWindowPicksItsRowAndTheWindowShowsTheScene)
{
    ASSERT_TRUE(fs::exists(Program)) << Program << " is missing: it is built with the showcase program";
    ASSERT_EQ(Shell("command -v Xvfb xdotool xwd xwdtopnm pamcut pnmtopng >/dev/null && echo yes"), "yes")
        << "Xvfb, xdotool, xwd and netpbm are needed (scripts/packages.txt)";

    std::string display = StartDisplay();
    ASSERT_NE(display, ":") << "Xvfb did not start: " << ReadOrEmpty(Folder / "xvfb.log");
    std::string env = "DISPLAY=" + display + " ";

    fs::path out = Folder / "out.txt";
    Shell("(" + env + "ALSOFT_DRIVERS=null " + Program.string() + " > " + out.string() + " 2> " + (Folder / "err.txt").string() +
          " & echo $! > " + (Folder / "app.pid").string() + ")");
    ASSERT_TRUE(WaitFor(out, "showcase ready", 120)) << ReadOrEmpty(Folder / "err.txt");
    std::string window = Shell(env + "xdotool search --sync --onlyvisible --name 'Morvik showcase' | head -n1");
    ASSERT_FALSE(window.empty()) << "no window named Morvik showcase on " << display;
    // A few frames for the list to fill and the view to come up.
    std::this_thread::sleep_for(std::chrono::seconds(4));

    std::string geometry = Shell(env + "xdotool getwindowgeometry --shell " + window);
    int width = 0, height = 0, left = 0, top = 0;
    std::istringstream lines(geometry);
    for (std::string line; std::getline(lines, line);)
    {
        if (line.rfind("X=", 0) == 0)
        {
            left = std::stoi(line.substr(2));
        }
        if (line.rfind("Y=", 0) == 0)
        {
            top = std::stoi(line.substr(2));
        }
        if (line.rfind("WIDTH=", 0) == 0)
        {
            width = std::stoi(line.substr(6));
        }
        if (line.rfind("HEIGHT=", 0) == 0)
        {
            height = std::stoi(line.substr(7));
        }
    }
    ASSERT_GT(width, 100) << geometry;
    ASSERT_GT(height, 100) << geometry;
    // The list's first row: the middle of the window, near four fifths of the way down.
    std::string x = std::to_string(width / 2), y = std::to_string(height * 786 / 1000);
    Shell(env + "xdotool mousemove --window " + window + " " + x + " " + y + " mousedown 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Shell(env + "xdotool mouseup 1");
    EXPECT_TRUE(WaitFor(out, "picked TARGET 1", 60)) << "the program said: " << ReadOrEmpty(out) << ReadOrEmpty(Folder / "err.txt");

    // The window as the display shows it: the street, the list and the particles, not a flat colour.
    fs::path picture = Folder / "window.pnm";
    // From the screen, whose colours xwd reads plainly, cut to the window.
    Shell(env + "xwd -silent -root | xwdtopnm 2>/dev/null | pamcut -left " + std::to_string(left) + " -top " + std::to_string(top) +
          " -width " + std::to_string(width) + " -height " + std::to_string(height) + " > " + picture.string() + " 2>/dev/null");
    fs::path png = TestSupport::ShotFile("showcase_window");
    Shell("pnmtopng " + picture.string() + " > " + png.string() + " 2>/dev/null");
    SPicture shot = ReadPnm(picture);
    ASSERT_EQ(shot.Width, width);
    ASSERT_EQ(shot.Height, height);
    std::vector<int> histogram(64, 0);
    long dark = 0;
    for (std::size_t i = 0; i + 2 < shot.Rgb.size(); i += 3)
    {
        int r = shot.Rgb[i], g = shot.Rgb[i + 1], b = shot.Rgb[i + 2];
        ++histogram[static_cast<std::size_t>((r >> 6) * 16 + (g >> 6) * 4 + (b >> 6))];
        dark += r + g + b < 30 ? 1 : 0;
    }
    int used = 0;
    for (int count : histogram)
    {
        used += count > static_cast<int>(shot.Rgb.size() / 3 / 500) ? 1 : 0;
    }
    EXPECT_GE(used, 6) << "the window shows few colours: " << png;
    EXPECT_LT(dark, static_cast<long>(shot.Rgb.size() / 3 / 4)) << "the window is mostly black: " << png;
    std::cout << "the window's picture: " << png << "\n";
}

TEST_F(CShowcaseWindowTest, WithNoDisplayToReachTheProgramSaysSoInOneLineAndStops)
{
    ASSERT_TRUE(fs::exists(Program)) << Program << " is missing: it is built with the showcase program";
    // An empty runtime folder leaves no desktop session to find either.
    fs::path runtime = Folder / "runtime";
    fs::create_directories(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    fs::path err = Folder / "err.txt";
    std::string status = Shell("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + runtime.string() +
                               " ALSOFT_DRIVERS=null timeout 60 " + Program.string() + " > /dev/null 2> " + err.string() + "; echo $?");
    EXPECT_EQ(status, "1") << "the program should stop at once (124: it went on running unseen)";
    std::string errors = ReadOrEmpty(err);
    std::vector<std::string> lines;
    std::istringstream stream(errors);
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 1u) << errors;
    EXPECT_TRUE(lines[0].starts_with("morvik-showcase: No usable display")) << lines[0];
}

TEST_F(CShowcaseWindowTest, AWindowWhoseDisplayRefusesVSyncStillKeepsToTheFrameCap)
{
    std::string display = StartDisplay();
    ASSERT_NE(display, ":") << "Xvfb did not start: " << ReadOrEmpty(Folder / "xvfb.log");
    ::setenv("DISPLAY", display.c_str(), 1);
    Platform::SApplicationSettings settings;
    settings.Window.VSync = true;
    settings.FrameCap = 20;
    settings.Audio.UseDevice = false;
    Platform::CApplication app(settings);
    // A set number of frames, timed from the first one's start: a loaded machine makes frames slower, never
    // faster, so their pace shows the cap whatever else runs, where a count within a set time would not.
    constexpr int Intervals = 10;
    std::vector<std::chrono::steady_clock::time_point> starts;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    app.Loop().AddPhaseWork(Platform::EFramePhase::Update, app,
                            [&]
                            {
                                starts.push_back(std::chrono::steady_clock::now());
                                if (starts.size() > Intervals || starts.back() > giveUp)
                                {
                                    app.RequestQuit();
                                }
                            });
    app.Run();
    if (app.Window().HasVSync())
    {
        GTEST_SKIP() << "this display waits for the screen, so the loop is paced by it";
    }
    ASSERT_EQ(starts.size(), Intervals + 1u) << "the loop stalled";
    using Ms = std::chrono::duration<double, std::milli>;
    // At 20 frames a second a frame takes 50 ms at least; unpaced, an empty one takes a few.
    const double meanMs = Ms(starts.back() - starts.front()).count() / Intervals;
    EXPECT_GE(meanMs, 47.5);
    // Nor does the cap wait longer than its frame: most frames start within twice their time of the one before.
    std::vector<double> intervals;
    for (std::size_t i = 1; i < starts.size(); ++i)
    {
        intervals.push_back(Ms(starts[i] - starts[i - 1]).count());
    }
    std::ranges::nth_element(intervals, intervals.begin() + Intervals / 2);
    EXPECT_LT(intervals[Intervals / 2], 100.0);
}

} // namespace WindowTests
