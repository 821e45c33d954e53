"""The panel's skin: describes each design once and builds its layout and pictures at every size.

    variants    which design and size each sub-type has
    designs     one module for each design, made of
    sections    groups that several designs share, made of
    widgets     single controls, drawn by
    artwork     and icons, as SVG, in the colours of a
    theme

`panel` is the model that they fill, and `writer` turns it into resources (docs/layout-format.md).
"""
