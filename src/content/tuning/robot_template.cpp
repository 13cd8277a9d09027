/*
 * Builds the robot as a tree of objects: RobotTemplate returns a function that fills a bare object
 * with a rigid body, a box collider, sprite children, pieces for the death, an animator and a
 * controller. Part makes each sprite child and hands back its renderer, which later lines use as a
 * parent for more parts or pass to the wardrobe, the animator and the controller. So the order
 * counts: renderers come first, then the components that refer to them, and last the link from the
 * animator to the controller. The small helpers turn a bare name into an asset path.
 */
#include "content/tuning/robot_template.hpp"

#include <string>

#include "content/effects/robot_effects.hpp"
#include "content/menus/shop_items.hpp"
#include "content/tuning/player_parameters.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/audio/sound_player.hpp"
#include "game/menus/shop_robot_skin.hpp"
#include "game/player/player_animator.hpp"
#include "game/player/player_controller.hpp"

namespace content {

using engine::Object;
using engine::SpriteRenderer;
using engine::Vec2;

namespace {

std::string Sprite(const char* name) {
    return std::string("sprites/robot/") + name + ".svg";
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::AudioClip::Load(std::string("sounds/") + name + ".wav");
}

// Adds one more SoundPlayer per call, so that each looping sound of the controller has a player of
// its own; the dash clip is used by two of them. Only the clip and the loop flag are set here,
// playback is up to whoever holds the player.
game::SoundPlayer& Loop(Object& robot, const char* name) {
    auto& player = robot.Add<game::SoundPlayer>();
    player._clip = Sound(name);
    player._loop = true;
    return player;
}

// The name serves twice, as the object's name and as the sprite's file: "face_dead" shows
// sprites/robot/face_dead.svg. The position is local to the parent, so a part hung on the head
// moves with it.
SpriteRenderer& Part(Object& parent, const char* name, Vec2 at, Vec2 size, int order,
                     Vec2 pivot = {0.5f, 0.5f}) {
    Object& o = engine::World().CreateObject(name, &parent);
    o.GetTransform().SetLocalPosition(at);
    auto& r = o.Add<SpriteRenderer>(Sprite(name), size);
    r.SetSortingLayer("Player");
    r.orderInLayer = order;
    r.pivot = pivot;
    return r;
}

// Only path strings are put together here. A new look needs both its field and a file of the
// matching name.
game::PlayerSprites Sprites() {
    game::PlayerSprites s;
    s.Head = Sprite("head");
    s.DashHead = Sprite("head_dash");
    s.Face = Sprite("face");
    s.DashFace = Sprite("face_dash");
    s.Eyes = Sprite("eyes");
    s.NarrowEyes = Sprite("eyes_narrow");
    s.GreenEyes = Sprite("eyes_green");
    s.DashEyes = Sprite("eyes_dash");
    s.PurpleEyes = Sprite("eyes_purple");
    s.PurpleNarrowEyes = Sprite("eyes_purple_narrow");
    s.RedEyes = Sprite("eyes_red");
    s.RedNarrowEyes = Sprite("eyes_red_narrow");
    s.PropellerEyes = Sprite("eyes_propeller");
    s.WhiteEyes = Sprite("eyes_white");
    s.WhiteNarrowEyes = Sprite("eyes_white_narrow");
    s.Body = Sprite("body");
    s.DashBody = Sprite("body_dash");
    s.Legs = Sprite("legs");
    s.DashLegs = Sprite("legs_dash");
    return s;
}

}  // namespace

// The returned function keeps the bare pointer, so the parameters must outlive the template and
// the robots made from it. A null pointer is resolved only when a robot is built.
engine::Template RobotTemplate(game::PlayerParameters* parameters) {
    return [parameters](Object& robot) {
        // The layer gets its name only while it has none, so building a second robot leaves the
        // table alone.
        if (engine::Layers::LayerToName(kPlayerLayerIndex).empty())
            engine::Layers::Define(kPlayerLayerIndex, "Player");
        robot.name = "Player";
        robot.tag = "Player";
        robot.layer = kPlayerLayerIndex;
        auto& rb = robot.Add<engine::Rigidbody>(engine::BodyType::Dynamic);
        rb.SetMass(1.0f);
        rb.SetConstraints(engine::kFreezeRotation);
        rb.SetContinuous(true);
        // With 0.02 more on each side the box is 0.8 x 0.9. Its centre at 0.45 puts the bottom at
        // the origin, where the feet are, and the top at 0.9, level with the head's (0.65 + 0.25).
        auto& box = robot.Add<engine::BoxCollider>(Vec2{0.76f, 0.86f}, 0.02f);
        box.SetOffset({0.0f, 0.45f});

        // Head on top (its top is the collider's), body in the middle, legs hanging from 0.25 to the feet.
        SpriteRenderer& legs = Part(robot, "legs", {0.0f, 0.25f}, {0.64f, 0.24f}, 0, {0.5f, 1.0f});
        SpriteRenderer& body = Part(robot, "body", {0.0f, 0.33f}, {0.6f, 0.26f}, 1);
        SpriteRenderer& head = Part(robot, "head", {0.0f, 0.65f}, {0.8f, 0.5f}, 2);
        // Face hangs on the head and eyes on the face, so their offsets add up: the eyes sit at
        // 0.65 - 0.02 + 0 = 0.63 above the feet, and moving the head carries both.
        SpriteRenderer& face = Part(head.GetObject(), "face", {0.0f, -0.02f}, {0.62f, 0.34f}, 3);
        SpriteRenderer& eyes = Part(face.GetObject(), "eyes", {0.0f, 0.0f}, {0.42f, 0.18f}, 4);
        // The dead pair lies exactly over the living one, with higher orders (5 and 6 against 3
        // and 4).
        SpriteRenderer& deadFace = Part(head.GetObject(), "face_dead", {0.0f, -0.02f}, {0.62f, 0.34f}, 5);
        SpriteRenderer& deadEyes = Part(deadFace.GetObject(), "eyes_dead", {0.0f, 0.0f}, {0.42f, 0.18f}, 6);
        // Propeller and antenna share one spot on the head, 0.97 above the feet; only the antenna
        // is visible at the start.
        SpriteRenderer& propeller = Part(head.GetObject(), "propeller_1", {0.0f, 0.32f}, {0.7f, 0.16f}, 2);
        SpriteRenderer& antenna = Part(head.GetObject(), "antenna", {0.0f, 0.32f}, {0.16f, 0.16f}, 1);
        SpriteRenderer& hat = Part(head.GetObject(), "hat", {0.0f, 0.36f}, {0.5f, 0.3f}, 3);
        // Part has just set the path of a hat sprite, which has to go or the robot would start
        // with it.
        hat.sprite.clear();  // the skin shop puts the chosen hat here
        auto& wardrobe = robot.Add<game::RobotSkin>();
        wardrobe.renderers = {head, body, legs, hat};
        menus::FillWardrobe(wardrobe);
        // This turns off renderers, not objects, so the eyes need their own line although they are
        // a child of the face.
        deadFace.SetEnabled(false);
        deadEyes.SetEnabled(false);
        propeller.SetEnabled(false);

        // The holder stands at half the robot's height with the sprite at its centre, so turning
        // the holder spins the picture about the middle and not about the feet.
        Object& flip = engine::World().CreateObject("spin", &robot);
        flip.GetTransform().SetLocalPosition({0.0f, 0.45f});
        Part(flip, "spin", {}, {0.8f, 0.9f}, 2);
        flip.SetActive(false);

        // The pieces flung at death: templates of head, body and legs, then two that sit on the robot.
        Object& pieces = engine::World().CreateObject("pieces", &robot);
        SpriteRenderer& headPiece = Part(pieces, "head", {0.0f, 0.65f}, {0.8f, 0.5f}, 2);
        SpriteRenderer& bodyPiece = Part(pieces, "body", {0.0f, 0.33f}, {0.6f, 0.26f}, 1);
        // These legs have a centred pivot, the live ones hang from their top edge. Both cover the
        // same span: 0.13 ± 0.12 and 0.25 - 0.24 each give 0.01 to 0.25.
        SpriteRenderer& legsPiece = Part(pieces, "legs", {0.0f, 0.13f}, {0.64f, 0.24f}, 0);
        pieces.SetActive(false);

        auto& animator = robot.Add<game::PlayerAnimator>();
        animator.head = head;
        animator.face = face;
        animator.eyes = eyes;
        animator.body = body;
        animator.legs = legs;
        animator.deadEyes = deadEyes;
        animator.deadFace = deadFace;
        animator.propeller = propeller;
        animator.flipBody = flip;
        // To be read against the resting heights given to Part above: head 0.65, body 0.33, legs
        // 0.25. Change those and these have to move along.
        animator.headDownY = 0.55f;
        animator.bodyDownY = 0.28f;
        animator.bodyUpY = 0.4f;
        animator.legsUpY = 0.35f;
        animator.bodyX = 0.05f;
        animator.legsX = 0.08f;
        animator.propeller1 = Sprite("propeller_1");
        animator.propeller2 = Sprite("propeller_2");
        animator.playerSprites = Sprites();

        auto& player = robot.Add<game::PlayerController>();
        player._params = parameters ? parameters : &PlayerParametersAsset();
        player.head = head;
        player.body = body;
        player.legs = legs;
        player.fakeBodyParts = {headPiece, bodyPiece, legsPiece, antenna, hat};
        player._particles = AddDust(robot);
        player._trajectoryDrawer = AddAim(robot);
        player._defaultJump = Sound("jump");
        player._bhopJump = Sound("bhop_jump");
        player._teleport = Sound("teleport");
        player._finish = Sound("finish");
        player._die = Sound("die");
        player._inv = Sound("invincible_on");
        player._unInv = Sound("invincible_off");
        player._rage = Sound("rage");
        player._landing = Sound("land");
        player._hit = Sound("hit");
        player._greenDash = Loop(robot, "dash");
        player._propeller = Loop(robot, "propeller");
        player._stick = Loop(robot, "stick");
        player._dash = Loop(robot, "dash");
        animator._dashHit = Sound("hit");
        // The animator is added before the controller exists, so this link can only be set at the
        // end.
        animator._player = player;
    };
}

}  // namespace content
