/*
 * A small complex number for evaluating filter responses: polar values become real and imaginary
 * parts once, and sums and products then work on those parts alone.
 */
#pragma once

#include <cmath>

struct KorvaComplex
{
    double re = 0;
    double im = 0;

    static KorvaComplex Polar(double radius, double angle)
    {
        return {radius * std::cos(angle), radius * std::sin(angle)};
    }

    constexpr double Real() const { return re; }
    /// The square of the magnitude.
    constexpr double Norm() const { return re * re + im * im; }
    // Halves an angle that atan2 keeps within pi of zero, which picks the root on the right-hand
    // side: -4 + 0i gives about 2i.
    KorvaComplex Sqrt() const { return Polar(std::sqrt(std::hypot(re, im)), std::atan2(im, re) / 2); }
};

constexpr KorvaComplex operator+(KorvaComplex left, KorvaComplex right)
{
    return {left.re + right.re, left.im + right.im};
}

constexpr KorvaComplex operator+(double left, KorvaComplex right)
{
    return {left + right.re, right.im};
}

constexpr KorvaComplex operator*(KorvaComplex left, KorvaComplex right)
{
    return {left.re * right.re - left.im * right.im, left.re * right.im + left.im * right.re};
}

constexpr KorvaComplex operator*(double left, KorvaComplex right)
{
    return {left * right.re, left * right.im};
}
