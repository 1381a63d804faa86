// SPDX-License-Identifier: MIT
/* The floor for one `huevane-cli preview`: a plain C program doing the same
 * work with nothing else. It reads the whole sheet, gives every pixel byte the
 * sprite palette of grid row ROW (ROW mod 8) and the portrait block of the new
 * layout the portrait palette (8 + ROW mod 8), and writes the file.
 *
 *   preview_floor SHEET ROW OUT
 *
 * It checks nothing beyond what it needs not to crash: a sheet of the standard
 * size is expected. */
#include <stdio.h>
#include <stdlib.h>

enum {
    kPixelOffset = 1078,
    kStride = 256,
    kPortraitBase = 1158, /* element 0 of the new layout's portrait block */
    kBlockColumns = 48,
    kBlockRows = 32,
    kMaxSize = 262144
};

int main(int argc, char** argv)
{
    static unsigned char bytes[kMaxSize];
    if (argc != 4) {
        fprintf(stderr, "usage: preview_floor SHEET ROW OUT\n");
        return 2;
    }
    const int row = atoi(argv[2]);
    FILE* in = fopen(argv[1], "rb");
    if (in == NULL) {
        perror(argv[1]);
        return 1;
    }
    const size_t size = fread(bytes, 1, sizeof bytes, in);
    fclose(in);
    if (size < kPortraitBase + (kBlockRows - 1) * kStride + kBlockColumns) {
        fprintf(stderr, "%s: too short\n", argv[1]);
        return 1;
    }
    const unsigned char sprite = (unsigned char)((row % 8) << 4);
    const unsigned char portrait = (unsigned char)((8 + row % 8) << 4);
    for (size_t i = kPixelOffset; i < size; ++i)
        bytes[i] = (unsigned char)((bytes[i] & 0x0F) | sprite);
    for (int r = 0; r < kBlockRows; ++r) {
        unsigned char* line = bytes + kPortraitBase + r * kStride;
        for (int c = 0; c < kBlockColumns; ++c)
            line[c] = (unsigned char)((line[c] & 0x0F) | portrait);
    }
    FILE* out = fopen(argv[3], "wb");
    if (out == NULL || fwrite(bytes, 1, size, out) != size || fclose(out) != 0) {
        perror(argv[3]);
        return 1;
    }
    return 0;
}
