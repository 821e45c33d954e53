#pragma once

#include "framework/drawing/Surface.h"

#include <span>
#include <vector>

/// A place measured in pixels from the top left corner of a mask, not from the middle of a pixel.
using CurvePoint = KCPoint<double>;

/// A smooth curve through points that run from left to right, as points about a pixel apart. Between two of the given
/// points it never rises above the higher nor falls below the lower. A point that does not advance is passed over.
std::vector<CurvePoint> SmoothCurve(std::span<const CurvePoint> points);

/// Adds an anti-aliased line with round joins through the points.
void StrokeCurve(Mask& mask, std::span<const CurvePoint> points, double thickness);

/// Adds the area between a level and a curve that runs from left to right.
void FillToLevel(Mask& mask, std::span<const CurvePoint> points, double level);

/// A mask of that size, filled but for its rounded corners.
Mask RoundedRectMask(const PixelPoint& size, int radius);
