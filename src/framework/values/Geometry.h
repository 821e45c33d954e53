/*
 * Provides points and rectangles, and the arithmetic for placing them on a panel in short
 * coordinates. The pixel helpers calculate in int and build their results through two makers that
 * clamp each coordinate, so a result beyond the range of short sticks at its limit instead of
 * wrapping round.
 */
#pragma once

#include <algorithm>
#include <limits>

/// A horizontal and a vertical coordinate.
template <typename T>
struct KCPoint
{
    T h{};
    T v{};

    constexpr KCPoint() = default;
    constexpr KCPoint(T horizontal, T vertical) : h(horizontal), v(vertical) {}

    constexpr void Set(T horizontal, T vertical) { *this = KCPoint(horizontal, vertical); }

    bool operator==(const KCPoint&) const = default;
};

/// The right and bottom edges lie outside the rectangle.
template <typename T>
struct KURect
{
    // Braced initialisation depends on this order: top comes before left, unlike the
    // horizontal-first order of points.
    T top{};
    T left{};
    T bottom{};
    T right{};

    constexpr void Set(const KURect& other) { *this = other; }

    constexpr void SetTopLeftWidthHeight(T newTop, T newLeft, T width, T height)
    {
        *this = {newTop, newLeft, static_cast<T>(newTop + height), static_cast<T>(newLeft + width)};
    }

    constexpr KCPoint<T> TopLeft() const { return {left, top}; }
    constexpr T Width() const { return static_cast<T>(right - left); }
    constexpr T Height() const { return static_cast<T>(bottom - top); }
    constexpr bool IsEmpty() const { return left >= right || bottom <= top; }

    bool operator==(const KURect&) const = default;
};

// Places on a panel.
using PixelPoint = KCPoint<short>;
using PixelRect = KURect<short>;

inline short ToCoordinate(int value)
{
    // 40000 becomes 32767, and -40000 becomes -32768.
    return static_cast<short>(
        std::clamp<int>(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

inline PixelPoint MakePoint(int h, int v)
{
    return {ToCoordinate(h), ToCoordinate(v)};
}

inline PixelRect MakeRect(int left, int top, int width, int height)
{
    // Each edge is clamped by itself, so a rectangle at the limit shrinks: left 32000 with width
    // 1000 ends at 32767 and is 767 wide.
    return {ToCoordinate(top), ToCoordinate(left), ToCoordinate(top + height), ToCoordinate(left + width)};
}

inline PixelPoint CentreOf(const PixelRect& rect)
{
    return MakePoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2);
}

inline PixelPoint SizeOf(const PixelRect& rect)
{
    return MakePoint(rect.Width(), rect.Height());
}

inline PixelRect CentredRect(const PixelPoint& centre, const PixelPoint& size)
{
    // Halves are cut to whole pixels: width 5 around 10 runs from 8 to 13.
    return MakeRect(centre.h - size.h / 2, centre.v - size.v / 2, size.h, size.v);
}

inline PixelRect Moved(const PixelRect& rect, int across, int down)
{
    return MakeRect(rect.left + across, rect.top + down, rect.Width(), rect.Height());
}

// The margin is added on all four sides, so a width of 10 with margin 2 becomes 14; a negative
// margin shrinks.
inline PixelRect Grown(const PixelRect& rect, int margin)
{
    return MakeRect(rect.left - margin, rect.top - margin, rect.Width() + 2 * margin, rect.Height() + 2 * margin);
}

inline bool Contains(const PixelRect& rect, const PixelPoint& point)
{
    return point.h >= rect.left && point.h < rect.right && point.v >= rect.top && point.v < rect.bottom;
}

inline PixelRect Intersection(const PixelRect& first, const PixelRect& second)
{
    const int left = std::max(first.left, second.left);
    const int top = std::max(first.top, second.top);
    // Rectangles that lie apart would give a negative size, which is raised to 0: spans 0 to 10
    // and 20 to 30 give width 0 at 20.
    return MakeRect(left, top, std::max(0, std::min(first.right, second.right) - left),
                    std::max(0, std::min(first.bottom, second.bottom) - top));
}

inline bool Overlap(const PixelRect& first, const PixelRect& second)
{
    // Rectangles that only touch, such as 0 to 10 and 10 to 20, do not overlap.
    return !Intersection(first, second).IsEmpty();
}

/// The smallest rectangle around both. An empty one adds nothing.
inline PixelRect Enclosure(const PixelRect& first, const PixelRect& second)
{
    // An empty rectangle's position would otherwise stretch the result; if both are empty, the
    // second is returned.
    if (first.IsEmpty() || second.IsEmpty())
        return first.IsEmpty() ? second : first;

    const int left = std::min(first.left, second.left);
    const int top = std::min(first.top, second.top);
    return MakeRect(left, top, std::max(first.right, second.right) - left, std::max(first.bottom, second.bottom) - top);
}
