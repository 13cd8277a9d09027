// The crawlers: a many-legged beetle that creeps round surfaces, in red, black and the plain grey
// one that never drops. A jump-bonus gear makes a red or black one a jumper of its colour.
#include "content/blocks/block_catalogue.hpp"
#include "content/enemies/enemy_parts.hpp"
#include "content/enemies/enemy_templates.hpp"
#include "engine/physics/collider.hpp"
#include "engine/scene/object.hpp"
#include "game/enemies/crowler_enemy.hpp"
#include "game/enemies/test_crowler.hpp"

namespace content {
namespace {

using game::BlockType;

// The first move frame also serves as the still picture and as the one flung body part. For
// "crawler_red" that is crawler_red_1.svg, with crawler_red_2.svg as the second frame.
game::EnemyForm MakeForm(const std::string& name, BlockType type) {
    return {.blockType = type,
            .animations = {{.Name = "Move",
                            .Duration = 0.45f,
                            .Frames = {enemies::Sprite(name + "_1"), enemies::Sprite(name + "_2")}}},
            .deadBodyParts = {enemies::Part(enemies::Sprite(name + "_1"), {0.9f, 0.7f})},
            .sprite = enemies::Sprite(name + "_1")};
}

// Red and black point at each other inside the same object, so a copy would still point into the
// original. Grey is given no partner to switch to.
struct Forms {
    game::EnemyForm red = MakeForm("crawler_red", BlockType::redCrowler);
    game::EnemyForm black = MakeForm("crawler_black", BlockType::blackCrowler);
    game::EnemyForm grey = MakeForm("crawler_grey", BlockType::testCrowler);
    Forms() {
        red.switchEntity = &black;
        black.switchEntity = &red;
    }
};

// Built on the first call and kept for the rest of the program, so the switchEntity pointers
// handed to crawlers stay valid.
const Forms& TheForms() {
    static const Forms forms;
    return forms;
}

// Shared by all three crawlers. Body must have run first, because the box collider is looked up
// here and not created.
void Build(engine::Object& object, game::BaseCrowler& crawler, const game::EnemyForm& form) {
    enemies::Common(crawler);
    crawler._bodyCollider = object.Get<engine::BoxCollider>();
    // 0.3 is half of the collider's height of 0.6, which puts the feet on its lower edge. Change
    // the two together.
    crawler.bottomPointTr = enemies::Child(object, "Feet", {0.0f, -0.3f});
    crawler._sound = enemies::Loop(object, "enemy_crawl");
    crawler.animations = form.animations;
    crawler.deadBodyParts = form.deadBodyParts;
    crawler.switchEntity = form.switchEntity;
    crawler.speed = 1.5f;
}

void Body(engine::Object& object, const game::EnemyForm& form) {
    enemies::SetLook(object, form.sprite, {0.9f, 0.7f});
    object.Add<engine::BoxCollider>(engine::Vec2{0.8f, 0.6f});
    // Without gravity nothing pulls the crawler off a wall or a ceiling.
    enemies::AddBody(object, 0.0f);
}

game::BlockBehaviour& AddCrawler(engine::Object& object, const game::EnemyForm& form, bool red) {
    Body(object, form);
    auto& crawler = object.Add<game::CrowlerEnemy>();
    Build(object, crawler, form);
    // Only red and black get this template, so AddTestCrawler does not set one.
    crawler.lightBlueGear_Template = TemplateOf(red ? BlockType::redJumper : BlockType::blackJumper);
    return crawler;
}

}  // namespace

game::BlockBehaviour& AddRedCrawler(engine::Object& object) {
    return AddCrawler(object, TheForms().red, true);
}

game::BlockBehaviour& AddBlackCrawler(engine::Object& object) {
    return AddCrawler(object, TheForms().black, false);
}

game::BlockBehaviour& AddTestCrawler(engine::Object& object) {
    Body(object, TheForms().grey);
    auto& crawler = object.Add<game::TestCrowler>();
    Build(object, crawler, TheForms().grey);
    return crawler;
}

}  // namespace content
