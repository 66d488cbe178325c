#pragma once

#include "engine/input/input.h"
#include "engine/scene/frame.h"
#include "engine/ui/canvas.h"

/// One finger, for the gestures that the driver has no word for. Each call lasts a frame. Points are screen pixels.
class Finger {
public:
    explicit Finger(int id = 0)
        : _id(id)
    {
    }

    void Press(Vec2 point) { Send(Kind::PointerDown, point); }
    void Press(const Ref<SceneObject>& object) { Press(engine::ScreenRectOf(object).Center()); }
    void Lift() { Send(Kind::PointerUp, _position); }

    void Move(Vec2 step, int frames = 1)
    {
        for (int frame = 0; frame < frames; ++frame)
            Send(Kind::PointerMove, _position + step);
    }

private:
    using Kind = platform::InputEvent::Kind;

    void Send(Kind kind, Vec2 point)
    {
        _position = point;
        Input::Post({.Type = kind, .Position = point, .Finger = _id});
        engine::RunFrame();
    }

    int _id;
    Vec2 _position;
};
