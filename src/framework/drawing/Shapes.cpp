#include "framework/drawing/Shapes.h"

#include <cmath>

namespace
{

void Cover(uint8_t& pixel, double coverage)
{
    pixel = std::max(pixel, static_cast<uint8_t>(std::clamp(coverage, 0.0, 1.0) * Opaque + 0.5));
}

/// The pixel that holds the coordinate, or the nearest of 0 and `limit`.
int PixelAt(double coordinate, int limit)
{
    return static_cast<int>(std::clamp<double>(coordinate, 0, limit));
}

double Slope(const CurvePoint& from, const CurvePoint& to)
{
    return (to.v - from.v) / (to.h - from.h);
}

/// The harmonic mean of the slopes on either side, and level at a turning point: that keeps each piece monotonic.
double Tangent(std::span<const CurvePoint> points, size_t index)
{
    if (index == 0)
        return Slope(points[0], points[1]);

    const double before = Slope(points[index - 1], points[index]);
    if (index + 1 == points.size())
        return before;

    const double after = Slope(points[index], points[index + 1]);
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

void StrokeSegment(Mask& mask, const CurvePoint& from, const CurvePoint& to, double reach)
{
    const PixelRect& bounds = mask.Bounds();
    const int left = PixelAt(std::min(from.h, to.h) - reach, bounds.right);
    const int right = PixelAt(std::max(from.h, to.h) + reach + 1, bounds.right);
    const int top = PixelAt(std::min(from.v, to.v) - reach, bounds.bottom);
    const int bottom = PixelAt(std::max(from.v, to.v) + reach + 1, bounds.bottom);

    const double across = to.h - from.h;
    const double down = to.v - from.v;
    const double squaredLength = across * across + down * down;
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            double h = x + 0.5 - from.h;
            double v = y + 0.5 - from.v;
            const double along = squaredLength > 0 ? std::clamp((h * across + v * down) / squaredLength, 0.0, 1.0) : 0;
            h -= along * across;
            v -= along * down;
            Cover(mask.Row(y)[x], reach - std::sqrt(h * h + v * v));
        }
    }
}

void FillColumn(Mask& mask, int x, double top, double bottom)
{
    const int end = PixelAt(bottom + 1, mask.Bounds().bottom);
    for (int y = PixelAt(top, end); y < end; ++y)
        Cover(mask.Row(y)[x], std::min<double>(bottom, y + 1) - std::max<double>(top, y));
}

} // namespace

std::vector<CurvePoint> SmoothCurve(std::span<const CurvePoint> points)
{
    std::vector<CurvePoint> knots;
    for (const CurvePoint& point : points)
    {
        if (knots.empty() || point.h > knots.back().h)
            knots.push_back(point);
    }
    if (knots.size() < 2)
        return knots;

    std::vector<CurvePoint> curve{knots.front()};
    for (size_t index = 1; index < knots.size(); ++index)
    {
        const CurvePoint& from = knots[index - 1];
        const double width = knots[index].h - from.h;
        const double rise = knots[index].v - from.v;
        const double start = Tangent(knots, index - 1) * width;
        const double end = Tangent(knots, index) * width;
        const int steps = static_cast<int>(std::ceil(width));
        for (int step = 1; step <= steps; ++step)
        {
            const double t = static_cast<double>(step) / steps;
            const double height = t * (start + t * (3 * rise - 2 * start - end + t * (start + end - 2 * rise)));
            curve.emplace_back(from.h + t * width, from.v + height);
        }
    }
    return curve;
}

void StrokeCurve(Mask& mask, std::span<const CurvePoint> points, double thickness)
{
    for (size_t index = 1; index < points.size(); ++index)
        StrokeSegment(mask, points[index - 1], points[index], (thickness + 1) / 2);
}

void FillToLevel(Mask& mask, std::span<const CurvePoint> points, double level)
{
    for (size_t index = 1; index < points.size(); ++index)
    {
        const CurvePoint& from = points[index - 1];
        const CurvePoint& to = points[index];
        const int end = PixelAt(to.h + 0.5, mask.Bounds().right);
        for (int x = PixelAt(from.h + 0.5, end); x < end; ++x)
        {
            const double height = from.v + (x + 0.5 - from.h) * Slope(from, to);
            FillColumn(mask, x, std::min(height, level), std::max(height, level));
        }
    }
}

Mask RoundedRectMask(const PixelPoint& size, int radius)
{
    const auto intoCorner = [radius](int position, int length) {
        return std::max(0.0, radius - std::min(position, length - 1 - position) - 0.5);
    };

    Mask mask(size);
    for (int y = 0; y < size.v; ++y)
    {
        for (int x = 0; x < size.h; ++x)
        {
            const double h = intoCorner(x, size.h);
            const double v = intoCorner(y, size.v);
            Cover(mask.Row(y)[x], h > 0 && v > 0 ? radius + 0.5 - std::hypot(h, v) : 1);
        }
    }
    return mask;
}
