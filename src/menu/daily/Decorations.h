#pragma once

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace mm {

// Turns its object about the z axis.
class RotateUIImage final : public Component {
public:
    // Degrees a second, anticlockwise.
    float speed = 0;

private:
    void Update() override {
        Node().SetLocalRotation(glm::normalize(Node().LocalRotation() * Euler(0, 0, speed * Time::Delta())));
    }
};

// Slides the tiled image on its object sideways.
class ScrollRawImage final : public Component {
public:
    // Tiles a second.
    float speed = 0;

private:
    void OnCreate() override { image = Node().Get<Image>(); }
    void Update() override {
        image->tileOffset.x = std::fmod(image->tileOffset.x + speed * Time::Delta(), 1.0f);
    }

    Ref<Image> image;
};

}  // namespace mm
