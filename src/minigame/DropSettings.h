/*
 * Loads the tuning of a drop from JSON and holds the ranges that its physics values must keep.
 */
#pragma once

#include "minigame/balls/InGameConfig.h"

namespace mm {

// content/ball_drop.json: how a drop feels on every board.
struct DropSettings {
    float gravity = 10;
    float drag = 0;
    float bounciness = 0;
    // The layout turns it into a velocity along the world's -x, so a positive speed fires down the
    // board.
    float gunSpeed = 0;
    InGameConfig balls;

    static DropSettings Load() { return Json::LoadAsset("content/ball_drop.json").As<DropSettings>(); }

    void Check(const Json& json) const {
        json["gravity"].Require(gravity > 0, "must be above 0");
        json["drag"].Require(drag >= 0, "must not be below 0");
        json["bounciness"].Require(bounciness >= 0 && bounciness < 1, "must be from 0 to below 1");
    }
};
BOOST_DESCRIBE_STRUCT(DropSettings, (), (gravity, drag, bounciness, gunSpeed, balls))

}  // namespace mm
