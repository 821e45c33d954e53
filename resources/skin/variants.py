"""Which design, size and caption each sub-type has."""

from .designs.advanced import ADVANCED
from .designs.basic import ALL_IN_ONE, BASIC
from .designs.compact import COMPACT, COMPACT_WITH_OPEN_BUTTON
from .designs.launcher import LAUNCHER
from .designs.rline import R_LINE, R_LINE_FULL, R_LINE_WITH_OPEN_BUTTON
from .panel import Panel, Pictures

# Width, height and the height of the band that drags the window, for 96, 120 and 144 dots per inch.
ADVANCED_SIZES = ((650, 679, 22), (813, 849, 27), (975, 1019, 32))
BASIC_SIZES = ((650, 371, 22), (813, 464, 27), (975, 557, 32))
COMPACT_SIZES = ((415, 283, 74), (498, 339, 89), (622, 424, 111))
R_LINE_SIZES = ((345, 321, 21), (431, 401, 25), (518, 482, 30))
R_LINE_FULL_SIZES = ((644, 659, 22), (805, 824, 27), (966, 989, 32))
LAUNCHER_SIZES = ((614, 329, None), (719, 408, None), (863, 490, None))

VARIANTS = (
    (("YA15", "YA20", "YA25"), ADVANCED, ADVANCED_SIZES),
    (("YA16", "YA21", "YA26"), BASIC, BASIC_SIZES),
    (("YA17", "YA22", "YA27"), ALL_IN_ONE, BASIC_SIZES),
    (("YA18", "YA23", "YA28"), COMPACT, COMPACT_SIZES),
    (("YA19", "YA24", "YA29"), COMPACT_WITH_OPEN_BUTTON, COMPACT_SIZES),
    (("YA06", "YA09", "YA12"), R_LINE, R_LINE_SIZES),
    (("YA08", "YA11", "YA14"), R_LINE_WITH_OPEN_BUTTON, R_LINE_SIZES),
    (("YA07", "YA10", "YA13"), R_LINE_FULL, R_LINE_FULL_SIZES),
    (("YF01", "YF02", "YF03"), LAUNCHER, LAUNCHER_SIZES),
)


def build_panels(pictures: Pictures) -> list[Panel]:
    return [
        Panel(sub_type, design, (width, height), caption, pictures)
        for sub_types, design, sizes in VARIANTS
        for sub_type, (width, height, caption) in zip(sub_types, sizes)
    ]
