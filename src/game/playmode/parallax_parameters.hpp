#pragma once
// The coefficients the play camera hands to the background layers: layer 0 moves with the
// camera; layer i >= 1 moves by First - Delta x (i - 1) of it and grows by FirstSize - SizeDelta x
// (i - 1) when zoomed.
namespace game {

struct ParallaxParameters {
    float FirstX = 0.8f;
    float FirstY = 0.8f;
    float FirstSize = 0.9f;
    float XDelta = 0.2f;
    float YDelta = 0.2f;
    float SizeDelta = 0.1f;
};

}  // namespace game
