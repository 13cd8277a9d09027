#pragma once
// The robot's tuning, shared by the robot and the enemies. Every value is set in the tuning asset;
// none has a meaning in code. The robot adds two layers to groundLayer while it is invincible, and
// the change stays in the shared asset until it is switched back.
#include <cstdint>
#include <vector>

#include "engine/physics/material.hpp"
#include "engine/scene/math.hpp"

namespace game {

struct PlayerParameters {
    /// What the robot's ground, slope, ceiling and wall probes see.
    uint32_t groundLayer = 0;
    /// What the enemies' ground and ceiling probes see.
    uint32_t groundLayerForEnemies = 0;
    /// Degrees: aim blind zone around the horizontal (around the vertical on a wall), the
    /// flat-flight test of slides, the sliding jump window.
    float jumpBlindZoneDeg = 0.0f;
    /// Cap of jumps since landing and of the stored jumps.
    int maxJumpsInRow = 0;
    /// The jump impulse.
    float minJumpForce = 0.0f;
    float maxSlideForce = 0.0f;
    float minSlideForce = 0.0f;
    /// Degrees: taps within it of the horizontal or the vertical do not slide.
    float slideBlindZoneDeg = 0.0f;
    /// Bunny-hop impulse by chain step, from index 1; its length - 1 caps the stored hops.
    std::vector<float> bunnyhopJumpForces;
    /// Units per second.
    float dashSpeed = 0.0f;
    float maxDashLength = 0.0f;
    float minDashLenght = 0.0f;
    int maxDashInRow = 0;
    float slideDashLength = 0.0f;
    /// Seconds of hovering after a dash that ends in the air.
    float freezeTime = 0.0f;
    /// Whether a slide begun from a flat landing, from a tap, or on a slope allows a slide dash.
    bool slideDashInJumpSliding = false;
    bool slideDashInSliding = false;
    bool slideDashInSlopeSliding = false;
    /// Seconds a stuck robot hangs before it slips.
    float noSlippingTimeout = 0.0f;
    float flipDistance = 0.0f;
    float flipDuration = 0.0f;
    /// Downward landing speed above which the robot rebounds.
    float maxVerticalLandingSpeed = 0.0f;
    /// Force of the force zones.
    float forceBlock = 0.0f;
    /// Hold time that activates stored rage; seconds of standing still that end it.
    float chargeTime = 0.0f;
    float unchargeTime = 0.0f;
    /// Hold time that activates stored invincibility; its duration in whole seconds.
    float invChargeTime = 0.0f;
    float invUnchageTime = 0.0f;
    /// Propeller flight velocity; the x sign comes from the finger's side.
    engine::Vec2 propellerVelocity;
    /// The robot's ordinary and sliding materials.
    engine::PhysicsMaterial zeroFriction;
    engine::PhysicsMaterial slidingFriction;
};

}  // namespace game
