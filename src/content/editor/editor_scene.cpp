// Scene 4: the editor. The UI manager starts before the editor (it listens for the finished
// build the editor announces at the end of its start); the win-condition toggles start after it.
#include "content/editor/editor_scene.hpp"

#include "content/effects/scene_audio.hpp"
#include "content/playmode/physics_layers.hpp"
#include "engine/audio/clip.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/line_renderer.hpp"
#include "engine/graphics/sprite_renderer.hpp"
#include "engine/graphics/tilemap.hpp"
#include "engine/scene/object.hpp"
#include "game/editor/constructor.hpp"
#include "game/editor/constructor_camera_behaviour.hpp"
#include "game/editor/constructor_ui_manager.hpp"
#include "game/editor/win_platform_constructor.hpp"
#include "game/foundation/input_manager.hpp"
#include "game/foundation/level_builder.hpp"

namespace content {
namespace {

using engine::Object;

engine::Tilemap& AddTilemap(engine::Engine& engine, const char* name, int order,
                            engine::Color tint = {1, 1, 1, 1}) {
    Object& o = engine.CreateObject(name);
    auto& map = o.Add<engine::Tilemap>();
    map.SetSortingLayer("Blocks");
    map.orderInLayer = order;
    (void)tint;
    return map;
}

// The editor is given this function rather than a finished object: it dresses whatever object it
// is handed and creates none itself. AssembleFinishMarker and AssemblePairLine follow the same
// pattern.
void AssembleStartMarker(Object& o) {
    o.name = "StartMarker";
    auto& sprite = o.Add<engine::SpriteRenderer>("sprites/editor/start.svg", engine::Vec2{1.0f, 1.0f});
    sprite.SetSortingLayer("Player");
    // The robot stands on its origin: the picture sits above it.
    sprite.pivot = {0.5f, 0.0f};
}

void AssembleFinishMarker(Object& o) {
    o.name = "FinishMarker";
    auto& sprite = o.Add<engine::SpriteRenderer>("sprites/finish/finishOpen.svg", engine::Vec2{2.0f, 1.0f});
    sprite.SetSortingLayer("Player");
    auto& marker = o.Add<game::WinPlatformConstructor>();
    // The marker component holds the renderer and both pictures, so it can swap open for closed;
    // the renderer above begins with the open one.
    marker._sr = sprite;
    marker._activeSprite = "sprites/finish/finishOpen.svg";
    marker._unactiveSprite = "sprites/finish/finishClosed.svg";
}

void AssemblePairLine(Object& o) {
    auto& line = o.Add<engine::LineRenderer>();
    line.SetWidth(0.15f);
    line.SetSortingLayer("Player");
    line.orderInLayer = -1;
}

}  // namespace

// Wires the scene so that each part exists before another refers to it: the camera and editor
// first, then the layers and helpers they use, and the panels once editor and manager know each
// other.
void BuildEditorScene(engine::Engine& engine) {
    DefinePhysicsLayers();
    Object& cameraObject = engine.CreateObject("Main Camera");
    auto& camera = cameraObject.Add<engine::Camera>();
    // The orthographic size is half the visible height: 24 cells give 12.
    camera.orthographicSize = kEditorViewCells / 2.0f;
    camera.background = engine::Color::Hex(0x9db8e6);
    auto& view = cameraObject.Add<game::ConstructorCameraBehaviour>();
    view.zoomScale = 2.0f;

    Object& editorObject = engine.CreateObject("Constructor");
    auto& editor = editorObject.Add<game::Constructor>();
    editor.startOrder = 10;
    // Set before any panel is built, because the win-condition toggles look their pictures up
    // here; with no matching entry they fall back to the catalogue's picture.
    editor.palette = EditorPalette(engine);
    editor.maxExtraLifes = 3;
    editor.camera = view;
    // Camera behaviour and editor refer to each other, so both are added before either link is
    // set.
    view.constructor = editor;
    editor.playerTemplate = AssembleStartMarker;
    editor.finishTemplate = AssembleFinishMarker;
    editor.lineTemplate = AssemblePairLine;
    editor.SetBlock = engine::AudioClip::Load("sounds/land.wav");
    editor.SetGear = engine::AudioClip::Load("sounds/coin.wav");
    editor.SetBack = engine::AudioClip::Load("sounds/click.wav");
    editor.RemoveBlock = engine::AudioClip::Load("sounds/hit.wav");

    // The cells: a faint grid under the three block layers, then the borders.
    engine::Tilemap& cells = AddTilemap(engine, "GridCells", -10);
    // The size comes from the static level waiting to be built, so that level must be chosen
    // before this scene is assembled; the grid is laid once, here.
    const game::Vector2Int size =
        editor.parameters.GetSize(game::LevelBuilder::_LevelForBuild.StructInfo.levelScreens);
    // Both bounds are included: a size of 20 by 10 fills 21 columns of 11 cells, 231 in all.
    for (int x = 0; x <= size.x; ++x) {
        for (int y = 0; y <= size.y; ++y) cells.SetCell({x, y}, {"sprites/editor/cell.svg", {1, 1, 1, 1}, 0});
    }
    // The index serves as the editor's layer number and as the sorting order, so 0 is drawn at the
    // back and 2 in front.
    for (int layer = 0; layer < 3; ++layer) {
        static const char* names[] = {"BackLayer", "MiddleLayer", "FrontLayer"};
        editor.tilemaps[static_cast<size_t>(layer)].view = AddTilemap(engine, names[layer], layer);
    }
    // The return type is spelled out because a plain lambda would return a copy of the renderer,
    // not the one on the object. Order -5 lies between the cells at -10 and the back layer at 0.
    auto line = [&](const char* name, float width, engine::Color color) -> engine::LineRenderer& {
        auto& l = engine.CreateObject(name).Add<engine::LineRenderer>();
        l.SetWidth(width);
        l.startColor = l.endColor = color;
        l.SetSortingLayer("Blocks");
        l.orderInLayer = -5;
        return l;
    };
    editor.grid = line("Grid", 0.12f, {0.08f, 0.1f, 0.18f, 0.9f});
    editor.screensDraw = line("ScreenBorders", 0.08f, {0.08f, 0.1f, 0.18f, 0.45f});

    Object& zone = engine.CreateObject("SelectionZone");
    auto& zoneSprite = zone.Add<engine::SpriteRenderer>("sprites/editor/selection.svg", engine::Vec2{1, 1});
    zoneSprite.SetSortingLayer("Player");
    zone.SetActive(false);
    editor.selectionZone = zone;

    auto& input = engine.CreateObject("InputManager").Add<game::InputManager>();
    input._camera = camera;
    input._swipeThreshold = 0.2f;
    input._swipeMinLength = 0.5f;
    input._swipeMinLength2 = 10.0f;

    Object& ui = engine.CreateObject("ConstructorUIManager");
    auto& manager = ui.Add<game::ConstructorUIManager>();
    manager.startOrder = 0;
    manager.constructor = editor;
    editor.UIManager = manager;
    BuildEditorPanels(engine, editor, manager);
    AddAudioManager(engine.CreateObject("Audio"), kMenuAudio);
}

}  // namespace content
