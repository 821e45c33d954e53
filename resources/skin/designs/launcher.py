"""A page that introduces the product and starts its panel."""

from functools import partial

from .. import artwork, icons, sections, theme, widgets
from ..geometry import Rect
from ..panel import Design, Panel, Text

# The plug-in enables the logo of its own product.
LOGOS = (
    ("UltoAudio", "LOGO_ULTO_AUDIO"),
    ("UltoVolume SD", "LOGO_ULTO_VOLUME_SD"),
    ("UltoAudio LE", "LOGO_ULTO_AUDIO_LE"),
)


def _build(panel: Panel) -> None:
    x = panel.rect.centre_x
    panel.paint(artwork.waves, panel.rect.inset(1))
    panel.paint(partial(artwork.symbol, icon=icons.LOGO, weight=2.4), Rect.around(x, 62, 52, 52))
    wordmark = Rect.around(x, 118, 400, 44)
    for product, param in LOGOS:
        control = panel.add("Logo" + product.replace(" ", ""), "Static", wordmark, "HideWhenDisabled")
        control.bind(param).write(product, Text(theme.BRAND.sized(32)))
    widgets.label(panel, "Introduction", Rect.around(x, 168, 590, 44), "LABEL_LAUNCHER_TEXT", theme.PROSE)

    launch = widgets.push_button(panel, "Launch", Rect.around(x, 226, 170, 36), artwork.lit_button)
    launch.bind("LAUNCH_ULTOAUDIO_ORVIK_STANDALONE").label_from("COLLAPSE", Text(theme.LIT_BUTTON.sized(14)))

    footer = sections.row(panel, 295, 24)
    sections.web_link(panel, footer.leftmost(66))
    sections.command(panel, "OK", footer.rightmost(80), "CLOSE")


LAUNCHER = Design(614, 329, theme.STANDARD, _build)
