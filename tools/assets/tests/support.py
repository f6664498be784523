"""Shared bits for the pipeline's tests: the import path and reading pictures back."""
import io
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PIPELINE = os.path.dirname(HERE)
if PIPELINE not in sys.path:
    sys.path.insert(0, PIPELINE)

import cairo  # noqa: E402


def png_chunk_types(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
    i, kinds = 8, []
    while i < len(data):
        (n,) = struct.unpack(">I", data[i:i + 4])
        kinds.append(data[i + 4:i + 8].decode("ascii"))
        i += 12 + n
    return kinds


class Pixels:
    """A decoded PNG: size and the alpha of any pixel."""

    def __init__(self, png):
        self.surface = cairo.ImageSurface.create_from_png(io.BytesIO(png))
        self.width = self.surface.get_width()
        self.height = self.surface.get_height()
        self.stride = self.surface.get_stride()
        self.data = bytes(self.surface.get_data())

    def alpha(self, x, y):
        if self.surface.get_format() != cairo.FORMAT_ARGB32:
            return 255
        return self.data[y * self.stride + 4 * x + 3]  # little-endian ARGB32: alpha last

    def ink_rows(self, x0, x1, threshold=16):
        """Rows (top first) holding a pixel of alpha above threshold within columns x0..x1-1."""
        return [y for y in range(self.height)
                if any(self.alpha(x, y) > threshold for x in range(x0, x1))]
