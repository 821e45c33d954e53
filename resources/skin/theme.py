"""Colours and text styles."""

from dataclasses import dataclass, replace


def mix(first: str, second: str, share: float) -> str:
    """The colour that lies this share of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex().upper()


@dataclass(frozen=True)
class Theme:
    background: str
    surface: str
    line: str
    faint: str
    muted: str
    text: str
    accent: str
    warning: str = "#FFC145"
    danger: str = "#FF5266"

    def tint(self, share: float) -> str:
        return mix(self.background, self.accent, share)

    def raised(self, share: float) -> str:
        return mix(self.surface, self.text, share)


STANDARD = Theme("#11151B", "#1B222C", "#2E3846", "#566172", "#A6B2C2", "#E8ECF0", accent="#00FFE4")
GAME_SERIES = Theme("#131114", "#201C22", "#38313C", "#675E6C", "#B6ADBA", "#F0ECF0", accent="#FF6B3D")


@dataclass(frozen=True)
class Style:
    """Sizes are in a design's units. Colours are named by their field in `Theme`."""

    name: str
    size: float
    colour: str
    hover: str | None = None
    on: str | None = None
    bold: bool = False
    on_bold: bool = False
    sub_size: float | None = None
    wrap: bool = False

    def sized(self, size: float) -> "Style":
        return replace(self, name=f"{self.name}{size}", size=size)


BRAND = Style("Brand", 13, "text", bold=True)
HEADING = Style("Heading", 12, "muted", on="text", bold=True)
TITLE = Style("Title", 12, "text", bold=True)
MODE = Style("Mode", 13, "text", on="accent", bold=True, sub_size=10)
PRESET_NAME = Style("PresetName", 12, "text", on="accent", bold=True, wrap=True)
BUTTON = Style("Button", 11, "text")
LIT_BUTTON = Style("LitButton", 11, "accent", bold=True)
CHOICE = Style("Choice", 10, "text", on="accent", on_bold=True)
INDICATOR = Style("Indicator", 10, "accent", bold=True)
LABEL = Style("Label", 9, "muted", hover="text")
LINK = Style("Link", 10, "muted", hover="accent")
VALUE = Style("Value", 10, "text")
LEFT_OF_SWITCH = Style("LeftOfSwitch", 9, "text", on="muted")
RIGHT_OF_SWITCH = Style("RightOfSwitch", 9, "muted", on="text")
MARKER = Style("Marker", 9, "text", on="accent", bold=True)
MESSAGE = Style("Message", 12, "text", wrap=True)
PROSE = Style("Prose", 15, "muted")
