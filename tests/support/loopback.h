#pragma once

#include <vector>

/// Makes the engine's sound output a device that a test can listen to.
class Loopback {
public:
    /// The loudest sample of each ear.
    struct Peak {
        float Left = 0;
        float Right = 0;
    };

    Loopback();

    /// Runs frames for that long and gives what came out in the last of them.
    Peak Listen(double seconds = 0.1);
    /// The same for a sound in the middle.
    float Level(double seconds = 0.1) { return Listen(seconds).Left; }
    /// How strong that pitch was in the last frame that was listened to.
    float StrengthOf(float hertz) const;

private:
    std::vector<float> _lastFrame;
};
