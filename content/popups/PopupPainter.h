#pragma once
// Small painting helpers for the popup kit's sprite recipes: shapes as signed distances (negative
// inside, in pixels), turned into soft-edged coverage and blended onto a bitmap. Coordinates are
// pixel units with y down, as the bitmap's rows go; a pixel is sampled at its centre.

#include <functional>

#include "engine/render/Bitmap.h"
#include "engine/render/Color.h"

namespace content::popups {

// Distance to a rounded rectangle given by its centre, half size and corner radius.
float RoundedBoxDistance(float x, float y, float centreX, float centreY, float halfWidth, float halfHeight,
                         float radius);
// Distance to a segment of the given thickness with round ends.
float CapsuleDistance(float x, float y, float ax, float ay, float bx, float by, float radius);
float CircleDistance(float x, float y, float centreX, float centreY, float radius);

// 1 well inside, 0 outside, with a one-pixel soft edge.
float Coverage(float distance);

using Shape = std::function<float(float x, float y)>;         // signed distance
using Shader = std::function<engine::Color(float x, float y)>;  // colour at a point

// Blends the shape, coloured by the shader, over what is painted already.
void PaintShape(engine::Bitmap& bitmap, const Shape& shape, const Shader& shader);
void PaintShape(engine::Bitmap& bitmap, const Shape& shape, engine::Color color);
// Blends a soft halo: alpha falls from `alpha` at distance `inner` to 0 at distance `outer`.
void PaintHalo(engine::Bitmap& bitmap, const Shape& shape, engine::Color color, float alpha, float inner, float outer);

// A top-to-bottom blend between two colours over rows `fromY` to `toY`.
Shader VerticalGradient(engine::Color top, engine::Color bottom, float fromY, float toY);

}  // namespace content::popups
