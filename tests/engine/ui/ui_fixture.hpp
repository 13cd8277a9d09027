#pragma once
// A small UI world: an engine with input, a canvas system on a window of the given size, the
// pointer router, fixed-width text, and helpers to build rectangles and touch them.
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text_engine.hpp"

namespace engine::ui::testing {

class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        input = &engine.AddSystem<Input>();
        canvases = &engine.AddSystem<CanvasSystem>();
        events = &engine.AddSystem<EventSystem>();
        canvases->SetWindowSize({1080, 1920});
        canvases->SetTextEngine(&text);
    }

    Object& MakeCanvas(int sortOrder = 0) {
        Object& o = engine.CreateObject("canvas");
        o.Add<RectTransform>();
        o.Add<Canvas>().sortOrder = sortOrder;
        return o;
    }
    /// A rectangle with a flat image, at a reference position (top left) and size.
    Object& MakeBox(Object& parent, Rect r, bool target = true) {
        Object& o = engine.CreateObject("box", &parent);
        o.Add<RectTransform>().At({0, 0}, {r.w, r.h}, {r.x, r.y});
        o.Add<Image>().raycastTarget = target;
        return o;
    }
    Button& MakeButton(Object& parent, Rect r, int* clicks) {
        Object& o = MakeBox(parent, r);
        Button& b = o.Add<Button>();
        b.onClick.SubscribeForever([clicks] { ++*clicks; });
        return b;
    }

    void Frame() { engine.RunFrame(Time::kStep); }
    void Send(RawPointer::Kind kind, Vec2 at, int finger = 0, float wheel = 0) {
        input->Queue({kind, finger, at, wheel});
        Frame();
    }
    void Tap(Vec2 at) {
        Send(RawPointer::Kind::Down, at);
        Send(RawPointer::Kind::Up, at);
    }
    /// Presses, moves in steps by the given distance, and lets go.
    void Drag(Vec2 from, Vec2 by, int steps = 6) {
        Send(RawPointer::Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Send(RawPointer::Kind::Move, from + by * (static_cast<float>(i) / steps));
        Send(RawPointer::Kind::Up, from + by);
    }

    Engine engine;
    MonoTextEngine text;
    Input* input;
    CanvasSystem* canvases;
    EventSystem* events;
};

}  // namespace engine::ui::testing
