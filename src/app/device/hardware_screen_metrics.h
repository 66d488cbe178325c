#pragma once

#include "platform/services/android_system.h"

/// The display's own size and density, whatever the resolution that the game draws at.
class HardwareScreenMetrics {
public:
    static int WidthPixels() { return Metrics().WidthPixels; }
    static int HeightPixels() { return Metrics().HeightPixels; }
    static int DensityDPI() { return Metrics().DensityDpi; }
    static float XDPI() { return Metrics().XDpi; }
    static float YDPI() { return Metrics().YDpi; }
    static float Density() { return Metrics().Density; }
    static float ScaledDensity() { return Metrics().ScaledDensity; }

private:
    static platform::AndroidSystem::DisplayMetrics Metrics();
};
