#include "content/tuning/player_parameters.hpp"

#include "content/playmode/physics_layers.hpp"

namespace content {

// The jump: an impulse of 10 on a body of mass 1 under gravity 9.81 leaves at 10 units per second.
// Straight up it rises 5 cells; at 45 degrees it carries 10 cells and rises 2.5; at 63 degrees
// (the look of a plain aim) it rises 4 and carries 8.
game::PlayerParameters MakePlayerParameters() {
    game::PlayerParameters p;
    p.groundLayer = 1u << kGroundLayerIndex;
    p.groundLayerForEnemies = 1u << kGroundLayerIndex;
    p.jumpBlindZoneDeg = 12.0f;
    p.maxJumpsInRow = 3;
    p.minJumpForce = 10.0f;
    p.maxSlideForce = 5.0f;
    p.minSlideForce = 2.5f;
    p.slideBlindZoneDeg = 10.0f;
    p.bunnyhopJumpForces = {10.0f, 11.5f, 13.0f};
    p.dashSpeed = 40.0f;
    p.maxDashLength = 6.0f;
    p.minDashLenght = 3.0f;
    p.maxDashInRow = 2;
    p.slideDashLength = 4.0f;
    p.freezeTime = 0.25f;
    p.slideDashInJumpSliding = true;
    p.slideDashInSliding = true;
    p.slideDashInSlopeSliding = true;
    p.noSlippingTimeout = 0.6f;
    p.flipDistance = 2.0f;
    p.flipDuration = 0.25f;
    p.maxVerticalLandingSpeed = 16.0f;
    p.forceBlock = 15.0f;
    p.chargeTime = 0.6f;
    p.unchargeTime = 2.0f;
    p.invChargeTime = 0.6f;
    p.invUnchageTime = 10.0f;
    p.propellerVelocity = {3.0f, 3.0f};
    // Grip enough that a landing stops the robot where it touches down; none of it bounces.
    p.zeroFriction = {0.8f, 0.0f};
    p.slidingFriction = {0.3f, 0.0f};
    return p;
}

game::PlayerParameters& PlayerParametersAsset() {
    static game::PlayerParameters asset = MakePlayerParameters();
    return asset;
}

}  // namespace content
