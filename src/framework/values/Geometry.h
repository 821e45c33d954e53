#pragma once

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
