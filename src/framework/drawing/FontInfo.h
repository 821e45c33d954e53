#pragma once

#include <string>

enum class ETextJustification
{
    Left,
    Center,
    Right
};

/// How much of the width that a line leaves unused lies to its left.
constexpr int Indent(ETextJustification justification, int spareWidth)
{
    switch (justification)
    {
    case ETextJustification::Left:
        return 0;
    case ETextJustification::Right:
        return spareWidth;
    default:
        return spareWidth / 2;
    }
}

/// Which end of a text that is too wide gives way to the ellipsis.
enum class ETruncationTextMode
{
    None,
    End,
    Start
};

/// How a text is set. Sizes are ems in pixels.
class KCFontInfo
{
public:
    virtual ~KCFontInfo() = default;

    bool operator==(const KCFontInfo&) const = default;

    /// Faces in order of preference, separated by semicolons.
    std::string name = "Arial;Liberation Sans";
    int size = 12;
    /// The size down to which a text shrinks to fit its width; 0 when it does not.
    int minimumSize = 0;
    /// The size of the lines after the first, which are then also regular and fainter; 0 when all are alike.
    int subSize = 0;
    bool bold = false;
    /// Whether lines also break between words.
    bool wrap = false;
};
