"""The board's tile as a piece of the paper scenery, for the title and the busy motif."""

from kit import CELL, tile_face, tile_letter

from .paper import document, layer, put


def tile_frame(char, tone, width):
    """A tile `width` across with its shadow, centred in a frame 1.4 times as wide."""
    side = round(width * 1.4)
    middle = 52 if char == "Q" else 59  # Seen this large, the tail needs room above the tile's edge.
    tile = put(tile_face(tone) + tile_letter(char, tone, CELL / 2, middle), -54, -54, 108 / CELL)
    art = layer(tile, lift=4.5, shade=0.42, rim=0)
    return document(art, (-70, -70, 140, 140), (side, side))
