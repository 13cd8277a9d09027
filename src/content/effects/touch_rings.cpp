/*
 * Builds one pool for each ring type and puts the pools and the touch effector on the same object.
 * The type number ties the parts together: it selects the colour and shape in the template and is
 * also the pool's position in the list.
 */
#include "content/effects/touch_rings.hpp"

#include "engine/graphics/sprite_renderer.hpp"
#include "engine/scene/object.hpp"
#include "game/foundation/effects/touch_effector.hpp"

namespace content {

using Type = game::ClickEffectPool::effectType;

engine::Color RingColor(Type type) {
    switch (type) {
        case Type::black:
            return engine::Color::Hex(0x141a2e);
        case Type::blue:
            return engine::Color::Hex(0x26d9e1);
        case Type::green:
            return engine::Color::Hex(0x5fe07a);
        case Type::purple:
            return engine::Color::Hex(0xa66bff);
        case Type::red:
            return engine::Color::Hex(0xff4d5e);
        case Type::yellow:
        case Type::star:
            return engine::Color::Hex(0xf6bf31);
        case Type::white:
            return engine::Color::Hex(0xf4f7ff);
    }
    // Reached only by a value outside the listed types. With no default label, a compiler can warn
    // when a new type lacks a colour.
    return {};
}

engine::Template TouchRingTemplate(Type type) {
    return [type](engine::Object& o) {
        o.name = "touch ring";
        o.GetTransform().SetLocalScale({0.4f, 0.4f});
        // Star and yellow share a colour, so the star is told apart by its picture, its longer
        // life (0.6 s against 0.35 s) and its larger size.
        const bool star = type == Type::star;
        auto& sprite = o.Add<engine::SpriteRenderer>(star ? "sprites/fx/star.svg" : "sprites/fx/ring.svg",
                                                     engine::Vec2{1.4f, 1.4f});
        sprite.color = RingColor(type);
        sprite.SetSortingLayer("Effects");
        auto& ring = o.Add<game::TouchEffect>();
        ring.duration = star ? 0.6f : 0.35f;
        ring.size = star ? 1.3f : 1.0f;
        ring.needAlpha = true;
    };
}

void AddTouchEffects(engine::Object& object) {
    auto& pools = object.Add<game::ClickEffectPool>();
    // Counts from 0 up to and including white, so pools[i] belongs to type i. A type numbered
    // after white would get no pool.
    for (int i = 0; i <= static_cast<int>(Type::white); ++i) {
        game::PoolControllerMini<game::TouchEffect> pool;
        pool.effectTemplate = TouchRingTemplate(static_cast<Type>(i));
        // Yellow starts with 8 rings, the other types with 3.
        pool.startCount = i == static_cast<int>(Type::yellow) ? 8 : 3;
        pools.pools.push_back(std::move(pool));
    }
    auto& effector = object.Add<game::TouchEffector>();
    effector.swipeDrawDelay = 0.02f;
    effector.betweenDelay = 0.1f;
}

}  // namespace content
