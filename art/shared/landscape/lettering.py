"""The board's tile as a piece of the paper scenery, for the title and the busy motif."""

from kit import tile

from .paper import document, layer


def tile_frame(char, tone, width):
    """A tile `width` across with its shadow, centred in a frame 1.4 times as wide."""
    side = round(width * 1.4)
    art = layer(tile(char, tone, 0, 0, 108), lift=4.5, shade=0.42, rim=0)
    return document(art, (-70, -70, 140, 140), (side, side))
