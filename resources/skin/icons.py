"""Line icons, as paths on a square of 24 units."""

from . import svg

GRID = 24


def _ring(x: float, y: float, radius: float) -> str:
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0z"


def _frame(left: float, top: float, width: float, height: float, radius: float) -> str:
    across, down, corner = width - 2 * radius, height - 2 * radius, f"a{radius} {radius} 0 0 1"
    return (
        f"M{left + radius} {top}h{across}{corner} {radius} {radius}v{down}{corner} {-radius} {radius}"
        f"h{-across}{corner} {-radius} {-radius}v{-down}{corner} {radius} {-radius}z"
    )


LOGO = "M3 10v4M7.5 5v12M12 12v9M16.5 3v14M21 10v4"
POWER = "M12 3v8.5" + svg.arc(12, 12.5, 8, 40, 320)
MUSIC = "M9.4 17.6V6.2L19.6 3.6V15.4M9.4 10L19.6 7.4" + _ring(6.6, 17.8, 2.8) + _ring(16.8, 15.6, 2.8)
MOVIES = _frame(2.5, 4.5, 19, 15, 2.5) + "M10 8.8L15.4 12L10 15.2z"
GAMING = (
    "M7.5 6h9c2.6 0 4 1.8 4.5 4.4l1 5.6c.5 3-2.8 4-4.4 1.8L16 15.6H8L6.4 17.8C4.8 20 1.5 19 2 16"
    "l1-5.6C3.5 7.8 4.9 6 7.5 6zM8 9v3.6M6.2 10.8h3.6M15 11.8h.01M17.2 9.8h.01"
)
SPEECH = "M6 4.5h12a3 3 0 0 1 3 3v6a3 3 0 0 1-3 3h-6.5L7 20.5v-4H6a3 3 0 0 1-3-3v-6a3 3 0 0 1 3-3zM8 8.8h8M8 12.2h5"
RECORDING = _frame(9, 2.5, 6, 12, 3) + svg.arc(12, 11.2, 6.6, 90, 270) + "M12 17.8v3.7M8.8 21.5h6.4"
LAPTOP = _frame(4.5, 5, 15, 11, 1.5) + "M2 19.5h20"
HEADPHONES = "M4 15v-3a8 8 0 0 1 16 0v3" + _frame(4, 13.5, 4, 7, 1.6) + _frame(16, 13.5, 4, 7, 1.6)
LOUDSPEAKER = _frame(5.5, 2.5, 13, 19, 2) + _ring(12, 14.6, 3.2) + "M12 7.2h.01"
VOLUME = "M3 9.5h3.5L11.5 5v14l-5-4.5H3z" + svg.arc(11.5, 12, 5, 55, 125) + svg.arc(11.5, 12, 9.5, 50, 130)
WARNING = "M12 3.5L22 20.5H2zM12 10v4.6M12 17.5h.01"
CHEVRON = "M5 8.5L12 15.5L19 8.5"
MINIMISE = "M5 12h14"
CLOSE = "M6 6L18 18M18 6L6 18"


def draw(icon: str, x: float, y: float, size: float, colour: str, weight: float = 1.7) -> str:
    """The icon centred on a point. Its weight is the thickness of its lines in grid units."""
    transform = f"translate({x - size / 2:.3f} {y - size / 2:.3f}) scale({size / GRID:.4f})"
    return svg.stroke(icon, colour, weight, transform=transform)
