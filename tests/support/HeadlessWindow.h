#pragma once

#include "platform/app/Application.h"

namespace TestSupport
{

/// An application with an offscreen window of that size, a phone's portrait by default.
inline Platform::SApplicationSettings HeadlessWindow(int width = 540, int height = 960)
{
    Platform::SApplicationSettings settings;
    settings.Window.Headless = true;
    settings.Window.Width = width;
    settings.Window.Height = height;
    return settings;
}

} // namespace TestSupport
