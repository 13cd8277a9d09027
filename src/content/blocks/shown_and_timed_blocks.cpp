// Templates of the blocks shown by the robot's state and of the timed and touch-switched blocks.
#include "content/blocks/mechanism_blocks.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/layers.hpp"
#include "engine/scene/object.hpp"
#include "game/blocks/green_bonus_block.hpp"
#include "game/blocks/hot_block_behaviour.hpp"
#include "game/blocks/invisible_block_behaviour.hpp"
#include "game/blocks/invisible_sliding_block.hpp"
#include "game/blocks/switching_block_behaviour.hpp"
#include "game/blocks/touch_switching_block_behaviour.hpp"
#include "game/blocks/ultraviolet_block.hpp"
#include "game/blocks/way_block_behaviour.hpp"
#include "game/blocks/way_effect.hpp"

namespace content {
namespace {

std::string Sprite(std::string_view name) {
    return "sprites/blocks/" + std::string(name) + ".svg";
}

std::shared_ptr<engine::AudioClip> Sound(const char* name) {
    return engine::AudioClip::Load(std::string("sounds/") + name + ".wav");
}

/// Fills the fields every state-shown block has.
template <class T>
T& Shown(engine::Object& object, std::string_view name) {
    T& block = object.Add<T>();
    // The shape's collider must already be on the object, since it is looked up here and not made.
    block.Collider2D = object.Get<engine::Collider>();
    block.visible = Sprite(name);
    // The hidden look follows from the name: "violetInvisible" needs
    // "sprites/blocks/violetInvisible_hidden.svg" beside its visible sprite.
    block.hidden = Sprite(std::string(name) + "_hidden");
    return block;
}

// Serves both grey kinds, which differ in their sprites and in the inverted flag; the timing,
// layers and sound are shared.
game::BlockBehaviour& AddTouchSwitching(engine::Object& object, bool inverted) {
    auto& block = object.Add<game::TouchSwitchingBlockBehaviour>();
    const std::string name = inverted ? "touchGreyInv" : "touchGrey";
    block.visible = Sprite(name);
    block.hidden = Sprite(name + "_hidden");
    block.inverted = inverted;
    block.Time = 2.0f;
    // The block knows a layer for each state, so it can be made passable by a change of layer,
    // with its collider left in place.
    block.solidLayer = GroundLayer();
    block.passableLayer = PassableLayer();
    block.changeSound = Sound("touch_switch");
    return block;
}

game::BlockBehaviour& AddWay(engine::Object& object, bool right) {
    auto& block = object.Add<game::WayBlockBehaviour>();
    const std::string sign = Sprite(right ? "rightWay_sign" : "wrongWay_sign");
    // The sign's path is captured by value: the template is stored and run after this function has
    // returned, when a reference to the local string would dangle.
    block.effect = [sign](engine::Object& o) {
        auto& sprite = o.Add<engine::SpriteRenderer>(sign, engine::Vec2{0.8f, 0.8f});
        sprite.SetSortingLayer("Blocks");
        sprite.orderInLayer = 5;
        // The sign starts at half scale, so its 0.8 picture is first 0.4 units across.
        o.GetTransform().SetLocalScale({0.5f, 0.5f});
        auto& effect = o.Add<game::WayEffect>();
        effect._y = 1.2f;
        effect._size = 1.0f;
        effect._jumpDuration = 0.35f;
        effect._destroyDuration = 0.4f;
    };
    block._sound = Sound(right ? "way_right" : "way_wrong");
    return block;
}

}  // namespace

int PassableLayer() {
    // A static local, so the layer is defined and its collisions are switched off once, on the
    // first call; later calls just return the number. No other layer may use the same index.
    static const int layer = [] {
        constexpr int kPassable = 5;
        engine::Layers::Define(kPassable, "Passable");
        // The loop runs over every layer index, including this layer's own, so passable blocks do
        // not collide with one another either.
        for (int other = 0; other < engine::Layers::kCount; ++other)
            engine::Layers::SetCollision(kPassable, other, false);
        return kPassable;
    }();
    return layer;
}

game::BlockBehaviour& AddUltraviolet(engine::Object& object) {
    return Shown<game::UltravioletBlock>(object, "violetInvisible");
}

game::BlockBehaviour& AddGreenBonus(engine::Object& object) {
    return Shown<game::GreenBonusBlock>(object, "greenBonusInvisible");
}

game::BlockBehaviour& AddGreenBonusInverted(engine::Object& object) {
    // Uses the same behaviour as the plain green bonus block; the flag reverses it, and the name
    // selects its own pair of sprites.
    auto& block = Shown<game::GreenBonusBlock>(object, "greenBonusInvisibleInversed");
    block.inverted = true;
    return block;
}

game::BlockBehaviour& AddInvisibleSliding(engine::Object& object) {
    return Shown<game::InvisibleSlidingBlock>(object, "invisibleSliding");
}

const std::vector<SwitchingPair>& SwitchingPairs() {
    using T = game::BlockType;
    // Three kinds give 3 × 2 = 6 ordered pairs. Both orders are listed because the pair also says
    // which kind comes first. The list is static, so the returned reference stays valid.
    static const std::vector<SwitchingPair> pairs = {
        {T::defaultBlock, T::deathBlock}, {T::deathBlock, T::defaultBlock}, {T::defaultBlock, T::iceBlock},
        {T::iceBlock, T::defaultBlock},   {T::iceBlock, T::deathBlock},     {T::deathBlock, T::iceBlock},
    };
    return pairs;
}

// Sets the time alone; which pair of kinds the block alternates between is not chosen here.
game::BlockBehaviour& AddSwitching(engine::Object& object) {
    auto& block = object.Add<game::SwitchingBlockBehaviour>();
    block.delay = 1.5f;
    return block;
}

game::BlockBehaviour& AddHot(engine::Object& object) {
    auto& block = object.Add<game::HotBlockBehaviour>();
    block.hotDelay = 1.5f;
    // The spike is an ordinary block kind, taken from the catalogue as a template to be built when
    // needed.
    block.spike = TemplateOf(game::BlockType::redSpike);
    return block;
}

game::BlockBehaviour& AddInvisible(engine::Object& object) {
    auto& block = object.Add<game::InvisibleBlockBehaviour>();
    // Three separate times: a short one for appearing, the longest for staying visible, and one
    // for vanishing that is four times the first.
    block._needToVisible = 0.2f;
    block._visibleDuration = 1.5f;
    block._needToInvisible = 0.8f;
    return block;
}

game::BlockBehaviour& AddRightWay(engine::Object& object) {
    return AddWay(object, true);
}

game::BlockBehaviour& AddWrongWay(engine::Object& object) {
    return AddWay(object, false);
}

game::BlockBehaviour& AddTouchGrey(engine::Object& object) {
    return AddTouchSwitching(object, false);
}

game::BlockBehaviour& AddTouchGreyInverted(engine::Object& object) {
    return AddTouchSwitching(object, true);
}

}  // namespace content
