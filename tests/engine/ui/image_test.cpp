/*
 * Puts one image on a canvas, runs a frame and checks the vertices, texture coordinates and
 * texture pages that come out. Rects are given in reference pixels and vertices in window pixels,
 * so the window size sets the factor: 540 by 960 halves the numbers, 1080 by 1920 keeps them. On
 * screen y grows downwards.
 */
#include <cmath>

#include "engine/ui/software_store.hpp"
#include "ui_fixture.hpp"

namespace engine::ui::testing {
namespace {

class ImageTest : public UiTest {
  protected:
    ImageTest() { canvases->SetTextureStore(&store); }
    Image& Make(Rect r) {
        Image& image = *MakeBox(MakeCanvas(), r).Get<Image>();
        // The last value is the border on each side, so a nine-slice corner covers 32 of the
        // sprite's 96 pixels.
        image.sprite = {"sprites/ui/panel.svg", {96, 96}, 32};
        return image;
    }
    // The bounds of the drawn vertices.
    Rect Bounds() const {
        const auto& v = canvases->List().Vertices();
        // Starts inside out, so the first vertex sets both corners. With no vertices the size
        // comes out hugely negative, so an empty drawing has to be checked through Vertices().
        Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Vertex& x : v) {
            lo = {std::min(lo.x, x.position.x), std::min(lo.y, x.position.y)};
            hi = {std::max(hi.x, x.position.x), std::max(hi.y, x.position.y)};
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    SoftwareTextureStore store{false};
};

TEST_F(ImageTest, NineSliceKeepsCornersAndRasterisesForTheScreen) {
    Image& image = Make({100, 100, 600, 300});
    image.kind = Image::Kind::Sliced;
    canvases->SetWindowSize({540, 960});
    Frame();
    const auto& v = canvases->List().Vertices();
    // Cells do not share vertices: cell 0 owns vertices 0 to 3, and vertex 2 is its bottom right
    // corner.
    ASSERT_EQ(v.size(), 9u * 4u);
    // The top left cell is the border at the screen's scale, showing the sprite's corner.
    EXPECT_EQ(v[0].position, Vec2(50, 50));
    // The border of 32 at half scale is 16, and 50 + 16 = 66; the uv is measured on the sprite, so
    // it does not change with the scale.
    EXPECT_EQ(v[2].position, Vec2(66, 66));
    EXPECT_FLOAT_EQ(v[2].uv.x, 32.0f / 96.0f);
    EXPECT_EQ(Bounds(), (Rect{50, 50, 300, 150}));
    EXPECT_EQ(store.Pages().back().width, 48);  // the sprite drawn at half size
}

TEST_F(ImageTest, ChangingTheSpriteDrawsTheNewPicture) {
    Image& image = Make({0, 0, 200, 200});
    canvases->SetWindowSize({1080, 1920});
    Frame();
    const uint32_t before = canvases->List().Batches().back().page;
    image.sprite.asset = "sprites/ui/gold.svg";
    Frame();
    EXPECT_NE(canvases->List().Batches().back().page, before);
}

TEST_F(ImageTest, FillsCutTheSpriteAlongTheirAxis) {
    Image& image = Make({0, 0, 400, 200});
    image.kind = Image::Kind::Filled;
    image.fillAmount = 0.25f;
    Frame();
    // A quarter of 400 is 100, and the uv stops at the same quarter: the picture is cropped, not
    // squeezed.
    EXPECT_EQ(Bounds(), (Rect{0, 0, 100, 200}));
    EXPECT_FLOAT_EQ(canvases->List().Vertices()[1].uv.x, 0.25f);

    image.fill = Image::Fill::Vertical;  // from the bottom up
    Frame();
    EXPECT_EQ(Bounds(), (Rect{0, 150, 400, 50}));

    image.fill = Image::Fill::Radial;  // a quarter turn from twelve o'clock covers the top right
    Frame();
    EXPECT_EQ(Bounds(), (Rect{200, 0, 200, 100}));

    image.fillAmount = 0;
    Frame();
    EXPECT_TRUE(canvases->List().Vertices().empty());
}

TEST_F(ImageTest, ASimpleImageTurnsWithItsObjectAboutItsCentre) {
    Image& image = Make({0, 0, 400, 200});
    image.GetTransform().SetLocalAngle(90);
    Frame();
    // A quarter turn counter-clockwise on screen: the top left corner goes to the bottom left.
    const Rect quarter = Bounds();
    // Turning about the centre (200, 100) swaps the half extents to 100 and 200, so x runs from
    // 100 to 300 and y from -100 to 300.
    EXPECT_NEAR(quarter.x, 100, 1e-3);
    EXPECT_NEAR(quarter.y, -100, 1e-3);
    EXPECT_NEAR(quarter.w, 200, 1e-3);
    EXPECT_NEAR(quarter.h, 400, 1e-3);
    const Vec2 first = canvases->List().Vertices()[0].position;
    EXPECT_NEAR(first.x, 100, 1e-3);
    EXPECT_NEAR(first.y, 300, 1e-3);

    image.GetTransform().SetLocalAngle(45);
    Frame();
    const Rect turned = Bounds();
    // At 45 degrees both sides add to the width: (400 + 200) / sqrt(2), about 424.3.
    EXPECT_NEAR(turned.w, 600 / std::sqrt(2.0f), 1e-2) << "the diagonal's reach";
    EXPECT_NEAR(turned.x + turned.w / 2, 200, 1e-3);

    image.GetTransform().SetLocalAngle(0);
    Frame();
    EXPECT_EQ(Bounds(), (Rect{0, 0, 400, 200}));
}

}  // namespace
}  // namespace engine::ui::testing
