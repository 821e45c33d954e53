"""Groups of controls that several designs share."""

from collections.abc import Iterator
from contextlib import AbstractContextManager, contextmanager
from functools import partial
from typing import NamedTuple

from . import artwork, icons, theme, widgets
from .geometry import Rect
from .panel import Control, Panel, Text

MARGIN = 10
GAP = 6
TITLE_HEIGHT = 22
CARD_HEADER = 28
CARD_PADDING = 10
BUTTON_PAIR_WIDTH = 164


class SoundMode(NamedTuple):
    name: str
    param: str
    icon: str


SOUND_MODES = (
    SoundMode("Music", "SOUND_MODE_MUSIC", icons.MUSIC),
    SoundMode("Movies", "SOUND_MODE_MOVIES", icons.MOVIES),
    SoundMode("Gaming", "SOUND_MODE_GAMING", icons.GAMING),
    SoundMode("Speech", "SOUND_MODE_SPEECH", icons.SPEECH),
    SoundMode("Recording", "SOUND_MODE_RECORDING", icons.RECORDING),
)

# Where the master parameter is no switch, it is a sixth mode.
SOUND_MODES_AND_OFF = (*SOUND_MODES, SoundMode("Off", "MASTERBP", icons.POWER))

OUTPUT_TYPES = (
    ("InternalSpeakers", "OUTPUT_MODE_TYPE_INTERNAL_SPEAKERS", icons.LAPTOP),
    ("Headphones", "OUTPUT_MODE_TYPE_HEADPHONES", icons.HEADPHONES),
    ("ExternalSpeakers", "OUTPUT_MODE_TYPE_EXTERNAL_SPEAKERS", icons.LOUDSPEAKER),
)


def row(panel: Panel, top: float, height: float) -> Rect:
    """A strip from margin to margin."""
    return Rect(MARGIN, top, panel.rect.width - 2 * MARGIN, height)


def brand(panel: Panel, rect: Rect, size: int) -> None:
    logo = Rect(rect.left, rect.centre_y - size * 0.55, size * 1.1, size * 1.1)
    panel.paint(partial(artwork.symbol, icon=icons.LOGO, weight=2.6), logo)
    widgets.caption(panel, "Brand", rect.trim(left=size * 1.5), "UltoAudio", theme.BRAND.sized(size), "Left")


def web_link(panel: Panel, rect: Rect) -> None:
    control = panel.add("WebLink", "HyperlinkToggle", rect, "Momentary").picture("Focus", artwork.focus_ring)
    control.bind("KORVA_WEB", Text(theme.LINK))


def window_buttons(panel: Panel) -> None:
    """The right end of the caption. It is added last, so that the first Tab goes to the sound modes."""
    link, minimise, close = Rect(panel.rect.right - 124, 3, 120, TITLE_HEIGHT - 4).columns((5, 2, 2), gap=2)
    web_link(panel, link)
    for name, rect, param, icon in (
        ("Minimise", minimise, "MINIMIZE", icons.MINIMISE),
        ("Close", close, "CLOSE", icons.CLOSE),
    ):
        art = partial(artwork.window_button, icon=icon, warns=rect is close)
        widgets.push_button(panel, name, rect, art).bind(param)


def title(panel: Panel) -> None:
    """The left end of the caption."""
    brand(panel, Rect(MARGIN + 1, 1, 120, TITLE_HEIGHT), 13)


def mode_button(panel: Panel, mode: SoundMode, rect: Rect, label: Text, *flags: str, icon: Rect | None = None) -> None:
    """`icon` is the icon's place within the button."""
    art = partial(artwork.button_with_icon, icon=mode.icon, place=icon) if icon else artwork.button
    widgets.choice(panel, f"Mode{mode.name}", rect, *flags, art=art).bind(mode.param, label, FixedState=1)


def preset_button(panel: Panel, mode: SoundMode, rect: Rect) -> None:
    """Takes the place of a mode's button when the plug-in shows the names of the processor's presets."""
    control = widgets.choice(panel, f"Preset{mode.name}", rect, "Alternative")
    control.bind(mode.param, Text(theme.PRESET_NAME, rect.inset(6, 2)), FixedState=1)


def output_sizes(panel: Panel, rect: Rect) -> None:
    for size, cell in zip(("Small", "Medium", "Large"), rect.columns(3, gap=4)):
        label = Text(theme.CHOICE, cell.inset(3, 0))
        widgets.choice(panel, f"Size{size}", cell).bind(f"OUTPUT_MODE_SIZE_{size.upper()}", label, FixedState=1)


def output_row(panel: Panel, rect: Rect) -> None:
    """All output types, of which the present one is lit, and the sizes."""
    for (name, param, icon), cell in zip(OUTPUT_TYPES, rect.trim(left=4, right=214).columns((16, 17, 21), gap=GAP)):
        widgets.indicator(panel, f"Output{name}", cell, param, icon)
    output_sizes(panel, rect.rightmost(208))


def present_output(panel: Panel, rect: Rect) -> None:
    """Only the present output type."""
    for name, param, icon in OUTPUT_TYPES:
        widgets.indicator(panel, f"Output{name}", rect, param, icon, "HideWhenDisabled")


def command(panel: Panel, name: str, rect: Rect, param: str) -> Control:
    return widgets.push_button(panel, name, rect).bind(param, Text(theme.BUTTON, rect.inset(4, 0)))


def needs_master(panel: Panel) -> AbstractContextManager:
    """While the effect is off, the plug-in carries no change to the processor."""
    return panel.governed("Lock", "MASTERBP")


def reset_buttons(panel: Panel, rect: Rect) -> None:
    reset, settings = rect.columns(2, gap=4)
    with needs_master(panel):
        command(panel, "Reset", reset, "RESET")
    command(panel, "Settings", settings, "RESET_SETTINGS")


def closing_footer(panel: Panel, rect: Rect) -> None:
    """For the most detailed panel of a product line. The button that opened it is lit, and leads back."""
    reset_buttons(panel, rect.leftmost(BUTTON_PAIR_WIDTH))
    controls, ok = rect.rightmost(BUTTON_PAIR_WIDTH).columns(2, gap=4)
    label = Text(theme.LIT_BUTTON, controls.inset(4, 0))
    widgets.push_button(panel, "Collapse", controls, artwork.lit_button).bind("COLLAPSE", label)
    command(panel, "OK", ok, "CLOSE")


def compact_footer(panel: Panel, rect: Rect, opens: bool) -> None:
    """The output sizes, the button that opens the full panel if there is one, and OK."""
    sizes, controls, ok = rect.columns((9, 4, 3), gap=4)
    output_sizes(panel, sizes.trim(right=8))
    if opens:
        command(panel, "Collapse", controls, "COLLAPSE")
    command(panel, "OK", ok, "CLOSE")


def detail_switch(panel: Panel, rect: Rect) -> None:
    """At the left end of the rectangle. It asks the host for the other one of the basic and the advanced panel."""
    widgets.two_way_switch(panel, "Collapse", rect.leftmost(146), "COLLAPSE", "COLLAPSE_BASIC", "COLLAPSE_ADVANCED")


def _card(panel: Panel, rect: Rect) -> tuple[Rect, Rect]:
    """Draws a card, and answers its header and its body."""
    panel.paint(artwork.card, rect)
    return rect.topmost(CARD_HEADER).inset(CARD_PADDING, 0), rect.trim(GAP, CARD_HEADER, GAP, GAP)


@contextmanager
def effect(panel: Panel, name: str, rect: Rect, switch_param: str) -> Iterator[Rect]:
    """A card with a heading and a switch. What is added to its body is dimmed while the switch is off."""
    header, body = _card(panel, rect)
    with needs_master(panel):
        control = widgets.switch(panel, f"{name}Active", header.right - 12, header.centre_y).bind(switch_param)
        control.write(name, Text(theme.HEADING, header.trim(right=30), Align="Left"))
        with panel.governed("Dim", switch_param):
            yield body


def leveller(panel: Panel, rect: Rect) -> None:
    with effect(panel, "Leveller", rect, "LEVELLER_ACTIVE") as body:
        for state, (name, cell) in enumerate(zip(("Loud", "Quiet"), body.trim(4, 4, 4, 4).rows(2, gap=4))):
            control = widgets.choice(panel, f"Leveller{name}", cell).bind("LEVELLER_MODE", FixedState=state)
            control.label_from(f"LEVELER_{name.upper()}", Text(theme.CHOICE))


def meters(panel: Panel, rect: Rect) -> None:
    header, body = _card(panel, rect)
    widgets.caption(panel, "MetersTitle", header, "Output", theme.TITLE, "Left")

    bars = Rect.around(body.centre_x + 5, body.centre_y - 8, widgets.meter_width(panel, body.width - 20), 32)
    for side, bar in zip(("Left", "Right"), bars.rows(2, gap=GAP)):
        widgets.caption(panel, f"Meter{side}Label", Rect(bar.left - 16, bar.top, 12, bar.height), side[0], theme.LABEL)
        widgets.meter(panel, f"Meter{side}", bar, f"VU_OUT_{side[0]}")

    scale = Rect(bars.left, bars.bottom + 4, bars.width - 1, widgets.LABEL_HEIGHT)
    for level, align in ((-24, "Left"), (-12, None), (0, "Right")):
        widgets.caption(panel, f"MeterScale{-level}", scale, str(level), theme.LABEL, align)


def veil(panel: Panel, name: str, rect: Rect) -> None:
    """Shown while the effect cannot work. It lets input through, so it must cover only what is then disabled."""
    panel.add(name, "Static", rect, "HideWhenDisabled").bind("NON_ACTIVE_LAYER").picture("Normal", artwork.veil)


def status_overlay(panel: Panel, rect: Rect) -> None:
    """A veil that says why. The longest message takes two lines on the wide plate, and four on a narrower one."""
    veil(panel, "DisableLayer", rect)
    size = (500, 72) if rect.width > 500 else (rect.width - 16, 88)
    plate = Rect.around(rect.centre_x, rect.centre_y, *size)
    control = panel.add("DisableText", "Static", plate, "HideWhenDisabled").picture("Normal", artwork.notice)
    control.bind("LABEL_NOT_ACTIVE", Text(theme.MESSAGE, plate.trim(50, 2, 12, 2), Align="Left"))
