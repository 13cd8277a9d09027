/*
 * Makes a tinted particle burst on request and returns it already scheduled for destruction, so
 * callers must not keep the pointer past its life. Both GetSpark calls go through the pool enabled
 * last to Make, which copies the template, places it, colours it and sorts it. The press handlers
 * differ only in the reference object they choose, and that choice decides the spark's parent.
 */
#include "game/foundation/effects/spark_pool.hpp"

#include "engine/graphics/drawable.hpp"
#include "engine/scene/engine.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_view.hpp"

namespace game {

void SparkPool::OnEnable() {
    instance = this;
}

void SparkPool::PlaceOver(engine::Object& spark, const engine::Object& target) {
    auto* rect = spark.Get<engine::ui::RectTransform>();
    const auto* over = target.Get<engine::ui::RectTransform>();
    const auto* parent = spark.Parent() ? spark.Parent()->Get<engine::ui::RectTransform>() : nullptr;
    // World sparks have no rectangle and leave here untouched.
    if (!rect || !over || !parent) return;
    // Canvas rectangles are in reference pixels from the canvas's top left.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0.5f, 0.5f};
    rect->size = {0, 0};
    const engine::Rect& at = over->LocalRect();
    const engine::Rect& in = parent->LocalRect();
    // Both rectangles share the canvas origin, so subtracting the parent's corner gives an offset
    // inside it: a target centred at (300, 200) in a parent starting at (100, 50) gives (200,
    // 150).
    rect->position = at.Center() - engine::Vec2{in.x, in.y};
}

engine::Object* SparkPool::Make(engine::Color color, engine::Object& reference) {
    if (!effectTemplate) return nullptr;
    engine::Object* parent = reference.Parent() ? reference.Parent() : &reference;
    engine::Object& spark =
        engine::World().Instantiate(effectTemplate, reference.GetTransform().Position(), 0.0f, parent);
    if (spark.Get<engine::ui::RectTransform>()) {
        // A spark among the interface is drawn after its siblings, over the button it comes from,
        // and left out of the layout that arranges them.
        auto* element = spark.Get<engine::ui::LayoutElement>();
        // Reuses the template's own element if it has one.
        if (!element) element = &spark.Add<engine::ui::LayoutElement>();
        element->ignoreLayout = true;
        PlaceOver(spark, reference);
    }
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
                // With the reference at order 5, every drawable of the spark gets 4, whatever
                // orders the template had among them.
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
    // No pool, or a pool without a template, gives null, which callers must expect.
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

void SparkButton::OnPointerDown(const engine::PointerEvent& /*event*/) {
    engine::Object& self = GetObject();
    auto* scroll = self.Parent() ? self.Parent()->GetInParent<engine::ui::ScrollView>() : nullptr;
    engine::Object* reference = nullptr;
    // This test comes first, so it wins even inside a scroll view. The button is then the
    // reference itself, and Make puts the spark under the button's parent.
    if (useParent) {
        reference = &self;
    } else if (scroll) {
        // Beside the scroll view, not inside its content, so the spark is not clipped or scrolled.
        reference = &scroll->GetObject();
    } else {
        reference = self.Parent() ? self.Parent() : &self;
    }
    const engine::Vec2 at = self.GetTransform().Position();
    engine::Object* spark = SparkPool::GetSpark(col, *reference, at.x, at.y);
    // Make centred an interface spark on the reference, which may be a whole panel, so it is moved
    // again to the button.
    if (spark) SparkPool::PlaceOver(*spark, self);
}

void Sparks::Start() {
    haveButton = GetObject().Get<engine::ui::Button>() != nullptr;
}

void Sparks::OnPointerDown(const engine::PointerEvent& /*event*/) {
    SparkPool::GetSpark(col, GetObject());
}

}  // namespace game
