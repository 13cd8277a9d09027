#include "game/foundation/effects/spark_pool.hpp"

#include "engine/graphics/drawable.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"

namespace game {

void SparkPool::OnEnable() {
    instance = this;
}

engine::Object* SparkPool::Make(engine::Color color, engine::Object& reference) {
    if (!effectTemplate) return nullptr;
    engine::Object* parent = reference.Parent() ? reference.Parent() : &reference;
    engine::Object& spark =
        engine::World().Instantiate(effectTemplate, reference.GetTransform().Position(), 0.0f, parent);
    spark.SetActive(true);
    engine::World().Destroy(spark, kLifeSeconds);
    if (auto* system = spark.GetInChildren<engine::ParticleSystem>()) system->SetStartColor(color);
    // Beside the reference it goes just behind it; inside it, it draws with it.
    if (reference.Parent()) {
        if (auto* own = reference.GetInChildren<engine::Drawable>()) {
            std::vector<engine::Drawable*> drawables;
            spark.CollectInChildren(drawables);
            for (engine::Drawable* d : drawables) {
                d->sortingLayer = own->sortingLayer;
                d->orderInLayer = own->orderInLayer - 1;
            }
        }
    }
    spark.GetTransform().SetLocalScale({1, 1});
    spark.GetTransform().SetPosition(reference.GetTransform().Position());
    return &spark;
}

engine::Object* SparkPool::GetSpark(engine::Color color, engine::Object& reference, float x, float y) {
    SparkPool* pool = instance.Get();
    engine::Object* spark = pool ? pool->Make(color, reference) : nullptr;
    if (spark) {
        spark->GetTransform().SetPosition({x, y});
        spark->GetTransform().SetZ(0);
    }
    return spark;
}

engine::Object* SparkPool::GetSpark(engine::Color color, engine::Object& reference) {
    SparkPool* pool = instance.Get();
    engine::Object* spark = pool ? pool->Make(color, reference) : nullptr;
    if (spark) spark->GetTransform().SetLocalScale({1, 1});
    return spark;
}

void Sparks::Start() {
    haveButton = GetObject().Get<engine::ui::Button>() != nullptr;
}

void Sparks::OnPointerDown(const engine::PointerEvent& /*event*/) {
    SparkPool::GetSpark(col, GetObject());
}

}  // namespace game
