/*
 * Lays out, draws and hit-tests the canvases of an engine. Layout walks each canvas's tree, stores
 * screen rectangles on the RectTransforms and lists the graphics in targets_ from bottom to top.
 * Drawing walks the same trees in the same order, either into the system's own list or as a
 * painter of the attached renderer, and takes its mask clips from those stored rectangles.
 * Raycasts read targets_ backwards without touching the trees, so both drawing and hits reflect
 * the last Layout.
 */
#include "engine/ui/canvas_system.hpp"

#include <algorithm>

#include "engine/graphics/renderer.hpp"
#include "engine/graphics/textures.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/renderer_text_engine.hpp"

namespace engine::ui {

namespace {

// Rectangles that do not meet give a size of 0, not a negative one: spans 0..10 and 20..30 give x
// 20, width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Where the canvas's reference area lies in the window.
Rect ReferenceArea(const Canvas& canvas) {
    // A 1080 x 1920 reference in a 1920 x 1080 window has scale 0.5625, so the area is 607.5
    // pixels wide and starts at x 656.25.
    const Vec2 at = canvas.fit.ToScreen({0, 0});
    return {at.x, at.y, canvas.fit.area.x * canvas.fit.scale, canvas.fit.area.y * canvas.fit.scale};
}

// The search starts at the parent, so that a canvas does not find itself. A nested canvas is no
// root: its object is laid out and drawn in the walk of the canvas above it.
bool IsNestedCanvas(const Canvas& canvas) {
    Object* parent = canvas.GetObject().Parent();
    return parent && parent->GetInParent<Canvas>();
}

}  // namespace

const std::vector<Canvas*>& CanvasSystem::SortedCanvases(Engine& engine) {
    // The registry is gathered and sorted again only when a canvas has come or gone. Active and
    // enabled states do not change that version, so the filter below runs on every call. The
    // returned list is overwritten by the next call.
    if (canvasesVersion_ != Canvas::RegistryVersion()) {
        Canvas::Registered(engine, allCanvases_);
        // In scene order, as the objects stand in the engine (and a canvas's place on its
        // object among several there): equal sort orders keep it.
        auto place = [](const Canvas* c) {
            const auto& components = c->GetObject().Components();
            size_t index = 0;
            while (index < components.size() && components[index].get() != c) ++index;
            return std::pair{c->GetObject().SceneSlot(), index};
        };
        std::sort(allCanvases_.begin(), allCanvases_.end(),
                  [&](const Canvas* a, const Canvas* b) { return place(a) < place(b); });
        canvasesVersion_ = Canvas::RegistryVersion();
    }
    sortedCanvases_.clear();
    for (Canvas* c : allCanvases_) {
        if (c->GetObject().ActiveInHierarchy() && c->Enabled() && !IsNestedCanvas(*c))
            sortedCanvases_.push_back(c);
    }
    // Stable, and in place: a library stable sort takes a buffer from the heap every frame.
    for (size_t i = 1; i < sortedCanvases_.size(); ++i) {
        // The strict comparison keeps equals in scene order: sort orders 1, 0, 1 become 0, then
        // the two 1s as they stood.
        for (size_t j = i; j > 0 && sortedCanvases_[j]->sortOrder < sortedCanvases_[j - 1]->sortOrder; --j)
            std::swap(sortedCanvases_[j], sortedCanvases_[j - 1]);
    }
    return sortedCanvases_;
}

void CanvasSystem::AttachTo(Renderer& renderer, int order) {
    // Takes the painter off the renderer attached before, so that the system is not drawn by two.
    Detach();
    renderer_ = &renderer;
    textures_ = &renderer;
    // A text engine that is already set is kept; one is made here only when there is none.
    if (!text_) {
        ownText_ = std::make_unique<RendererTextEngine>(TextRenderer::Get());
        text_ = ownText_.get();
    }
    // The painter reaches the system through self_ and not this, and does nothing once the pointer
    // there is null.
    renderer.AddPainter(this, order, [self = self_](DrawList& list) {
        if (CanvasSystem* system = *self) system->DrawInto(Engine::Current(), list);
    });
}

void CanvasSystem::Detach() {
    if (!renderer_) return;
    renderer_->RemovePainter(this);
    // Compared before the reset, or text_ would be left pointing at a destroyed engine. One that
    // came from elsewhere stays.
    if (text_ == ownText_.get()) text_ = nullptr;
    ownText_.reset();
    textures_ = nullptr;
    renderer_ = nullptr;
}

void CanvasSystem::Layout(Engine& engine) {
    targets_.clear();
    // Without a renderer the size already in window_ is used.
    if (renderer_) window_ = renderer_->OutputSize();
    LayoutContext context{text_};
    const Rect window{0, 0, window_.x, window_.y};
    for (Canvas* canvas : SortedCanvases(engine)) {
        canvas->fit = FitCanvas(canvas->referenceSize, window_);
        scale_ = canvas->fit.scale;
        const Rect root{0, 0, canvas->fit.area.x, canvas->fit.area.y};
        Object& object = canvas->GetObject();
        const size_t firstTarget = targets_.size();
        // The canvas's own picture (a backdrop) fills the window; like a phone's screen, the
        // reference area ends its children: what reaches past it in a wider or taller window is
        // neither drawn nor hit.
        if (auto* rt = object.Get<RectTransform>()) rt->SetLayoutResult(root, window, window, scale_);
        for (const auto& c : object.Components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get())) targets_.push_back({g, window, window});
        }
        const Rect area = Intersect(window, ReferenceArea(*canvas));
        for (size_t i = 0; i < object.ChildCount(); ++i)
            LayoutNode(*object.Child(i), root, {}, area, canvas->fit, context);
        // A disabled raycaster takes away the targets this canvas has just added, but the canvas
        // is still drawn. A canvas with no raycaster keeps them.
        if (auto* raycaster = object.Get<GraphicRaycaster>(); raycaster && !raycaster->Enabled())
            targets_.resize(firstTarget);
    }
}

void CanvasSystem::LayoutNode(Object& object, const Rect& parent, Mapping map, const Rect& clip,
                              const CanvasFit& fit, LayoutContext& context) {
    if (!object.ActiveSelf()) return;
    auto* rt = object.Get<RectTransform>();
    // An object without a RectTransform hands its parent's rectangle, map and clip on to its
    // children unchanged.
    Rect rect = parent;
    Rect childClip = clip;
    if (rt) {
        if (auto* fitter = object.Get<ContentSizeFitter>()) {
            const Rect spanRect = rt->Resolve(parent);
            const Vec2 span{parent.w * (rt->anchorMax.x - rt->anchorMin.x),
                            parent.h * (rt->anchorMax.y - rt->anchorMin.y)};
            // Lay out once at the current width so that the preferred height sees it.
            rt->SetLayoutResult(spanRect, rt->ScreenRect(), clip, rt->ScreenScale());
            const Vec2 wanted = PreferredSize(context, *rt, spanRect.w);
            // The size is what comes on top of the span between the anchors: with a span of 400
            // and a wanted width of 150 it becomes -250. The rectangle is resolved again below to
            // take this in.
            if (fitter->horizontal) rt->size.x = wanted.x - span.x;
            if (fitter->vertical) rt->size.y = wanted.y - span.y;
        }
        rect = rt->Resolve(parent);
        const Vec2 pivot{rect.x + rect.w * rt->pivot.x, rect.y + rect.h * rt->pivot.y};
        const float s = rt->scale;
        // Scales about the pivot, within the scales of the parents. With a pivot at 100, a scale
        // of 0.5 and no outer map, a is 0.5 and b is 50: 100 stays at 100 and 200 goes to 150. The
        // rectangle itself stays unscaled, so scaling does not disturb the layout.
        map = {map.a * s, (pivot - pivot * s) * map.a + map.b};
        const Vec2 topLeft = fit.ToScreen(Vec2{rect.x, rect.y} * map.a + map.b);
        const float k = fit.scale * map.a;
        const Rect screen{topLeft.x, topLeft.y, rect.w * k, rect.h * k};
        rt->SetLayoutResult(rect, screen, clip, k);
        // Only the children are cut to the mask; the object's own graphics keep the outer clip.
        if (object.Get<Mask>()) childClip = Intersect(clip, screen);
        for (const auto& c : object.Components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get())) targets_.push_back({g, screen, clip});
        }
        // Must come before the children are walked, so that what the group sets on them counts in
        // this same pass.
        if (auto* group = object.Get<LayoutGroup>(); group && group->Enabled()) group->Arrange(context, *rt);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i)
        LayoutNode(*object.Child(i), rect, map, childClip, fit, context);
}

void CanvasSystem::Draw(Engine& engine) {
    list_.Clear();
    // With a renderer attached the painter does the drawing, and this list stays empty.
    if (!renderer_) DrawInto(engine, list_);
}

void CanvasSystem::DrawInto(Engine& engine, DrawList& list) {
    TextureStore* store = textures_;
    if (!store) {
        try {
            // Textures may throw when there is no store; drawing then goes on with a null one.
            store = &Textures();
        } catch (const std::exception&) {
            store = nullptr;
        }
    }
    DrawContext context{list, store, text_};
    for (Canvas* canvas : SortedCanvases(engine)) {
        Object& object = canvas->GetObject();
        if (!object.ActiveSelf()) continue;
        // By index, as in DrawNode; and without gathering them, which would allocate a frame.
        for (size_t i = 0; i < object.Components().size(); ++i) {
            auto* g = dynamic_cast<Graphic*>(object.Components()[i].get());
            if (g && g->Enabled()) g->Draw(context);
        }
        // Pushed after the canvas's own graphics, which may fill the window beyond the reference
        // area.
        list.PushClip(ReferenceArea(*canvas));
        for (size_t i = 0; i < object.ChildCount(); ++i) DrawNode(*object.Child(i), context);
        list.PopClip();
    }
}

void CanvasSystem::DrawNode(Object& object, DrawContext& context) {
    if (!object.ActiveSelf()) return;
    // By index: a graphic may add a component while it draws.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        auto* g = dynamic_cast<Graphic*>(object.Components()[i].get());
        if (g && g->Enabled()) g->Draw(context);
    }
    auto* rt = object.Get<RectTransform>();
    const bool masked = rt && object.Get<Mask>();
    // Matches the clip that layout gave the targets, so what a mask hides is not hit either. Each
    // push needs its pop after the children.
    if (masked) context.list.PushClip(rt->ScreenRect());
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawNode(*object.Child(i), context);
    if (masked) context.list.PopClip();
}

std::vector<Object*> CanvasSystem::RaycastAll(Vec2 screen) const {
    std::vector<Object*> hits;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        // The graphic may have been destroyed or switched off since the layout.
        Graphic* g = it->graphic.Get();
        if (!g || !g->raycastTarget || !g->IsActiveAndEnabled()) continue;
        if (!it->screen.Contains(screen) || !it->clip.Contains(screen)) continue;
        // LayoutNode lists an object's graphics in a row, so comparing with the last hit is enough
        // to drop repeats.
        if (hits.empty() || hits.back() != &g->GetObject()) hits.push_back(&g->GetObject());
    }
    return hits;
}

// With a tag, objects on top that lack it are looked through, and the highest one that has it is
// returned.
Object* CanvasSystem::Raycast(Vec2 screen, std::string_view tag) const {
    for (Object* hit : RaycastAll(screen)) {
        if (tag.empty() || hit->tag == tag) return hit;
    }
    return nullptr;
}

}  // namespace engine::ui
