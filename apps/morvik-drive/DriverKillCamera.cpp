// The kill camera, drawn part way through its flight.

#include "Driver.h"

#include "platform/core/text/Format.h"
#include "DriverParts.h"

namespace MorvikDrive
{

using Platform::CJson;

CJson CDriver::KillCamera(const std::string& file, bool lastFrame)
{
    if (!_probe->InMission())
    {
        return Fail("killcam: no mission is being played");
    }
    const int ended = _probe->MissionsEnded();
    // The camera is drawn a third of a second into its flight, once the bullet has left the rifle.
    constexpr int intoFlight = 20;
    int misses = 0;
    for (int shots = 0; shots < 100 && _probe->MissionsEnded() == ended;)
    {
        if (FollowTutorial())
        {
            continue;
        }
        if (!AimAndShoot())
        {
            // Twenty seconds with nothing to aim at: say what the screen shows rather than wait for ever.
            if (++misses > 40)
            {
                CJson answer = Fail("killcam: nothing to aim at for twenty seconds");
                answer.Set("state", State());
                return answer;
            }
            RunFrames(30);
            continue;
        }
        misses = 0;
        ++shots;
        for (int frame = 0; frame < 90; ++frame)
        {
            if (_probe->KillCameraFlying())
            {
                CJson view;
                if (lastFrame)
                {
                    // Every frame is drawn until the camera hands back, so the file holds the flight's last picture.
                    for (int drawn = 0; _probe->KillCameraFlying(); ++drawn)
                    {
                        if (drawn > 1200)
                        {
                            return Fail(
                                Platform::Format("killcam: the kill camera still flies after 20 s: {0}", _probe->KillCameraState()));
                        }
                        _app->Renderer().DrawFrame();
                        _app->Renderer().SaveScreenshot(file);
                        view = _probe->KillCameraView();
                        RunFrames(1);
                    }
                }
                else
                {
                    RunFrames(intoFlight);
                    _app->Renderer().DrawFrame();
                    _app->Renderer().SaveScreenshot(file);
                }
                CJson answer = CJson::MakeObject();
                answer.Set("ok", true);
                answer.Set("shots", shots);
                if (lastFrame)
                {
                    answer.Set("view", view);
                }
                return answer;
            }
            RunFrames(1);
        }
    }
    return Fail("killcam: the mission ended or a hundred shots went by without a kill camera");
}

} // namespace MorvikDrive
