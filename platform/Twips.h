#pragma once

// Places and sizes stand in twips in the sources, as the windows were laid out; the screen has
// 15 twips to the pixel at 96 dots per inch. This is the one place that knows it.
namespace twips {

constexpr int PerPixel = 15;

// The window system rounds a twips length to the nearest pixel.
constexpr int to_px(double twips)
{
    const double px = twips / PerPixel;
    return static_cast<int>(px < 0 ? px - 0.5 : px + 0.5);
}

constexpr double from_px(double px) { return px * PerPixel; }

} // namespace twips
