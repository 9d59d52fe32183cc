#pragma once

#include <string>

#include "tests/support/stage_fixture.h"

/// A stage with a camera and a canvas, and fingers to touch them with. The screen is 540 x 960: half a pixel a unit.
class PointerTest : public StageTest {
protected:
    /// Shows a canvas with this YAML list as its children.
    Engine::SceneObject& Show(const std::string& children) {
        Spawn("{name: Camera, components: [Camera], position: [0, 0, -10]}");
        Engine::SceneObject& canvas = Spawn("name: Canvas\ncomponents: [Canvas]\nchildren:\n" + children);
        RunFrames();
        return canvas;
    }

    // These only post: the events arrive with the next frame.
    void Down(Engine::Vec2 place, int finger = 0) { stage.Post(Platform::PointerDown{Finger(place, finger)}); }
    void Move(Engine::Vec2 place, int finger = 0) { stage.Post(Platform::PointerMove{Finger(place, finger)}); }
    void Up(Engine::Vec2 place, int finger = 0) { stage.Post(Platform::PointerUp{Finger(place, finger)}); }

    static constexpr Engine::Vec2 kMiddle{270, 480};

private:
    static Platform::Pointer Finger(Engine::Vec2 place, int id) { return {id, Platform::PointerKind::Touch, place}; }
};
