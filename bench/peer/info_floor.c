// SPDX-License-Identifier: MIT
/* The floor for one `huevane-cli info`: a plain C program doing the same
 * work with nothing else. It reads the whole sheet, checks its headers as
 * opening a sheet does (signature, an 8-bit uncompressed picture of one plane
 * and at most 256 colours, the pixel rows after the colour table, enough bytes
 * for them), counts the pixels of each palette and of each colour entry, and
 * prints the same facts in the same words as info.
 *
 *   info_floor SHEET
 *
 * SHEET is expected as an absolute name without "." or ".." steps and
 * without control characters: it is printed as it is given. */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

enum {
    kColorTable = 54,
    kPixelOffset = 1078,
    kMaxSize = 262144 + kPixelOffset, /* larger than any sheet the bench makes */
    kPalettes = 16,
    kColors = 16
};

static unsigned u32(const unsigned char* p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | ((unsigned)p[3] << 24);
}

static unsigned u16(const unsigned char* p)
{
    return p[0] | (p[1] << 8);
}

/* 126,006 */
static void grouped(long n, char* out)
{
    char digits[32];
    const int count = snprintf(digits, sizeof digits, "%ld", n);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            *out++ = ',';
        *out++ = digits[i];
    }
    *out = '\0';
}

static int fail(const char* path, const char* why)
{
    fprintf(stderr, "info_floor: %s: %s\n", path, why);
    return 1;
}

/* The entries that no pixel holds, in runs: "4, 20, 95-127". */
static void printUnused(const long* entryPixels)
{
    int first = 1;
    fputs("unused entries: ", stdout);
    for (int e = 0; e < 256;) {
        if (entryPixels[e] != 0) {
            ++e;
            continue;
        }
        int last = e;
        while (last + 1 < 256 && entryPixels[last + 1] == 0)
            ++last;
        printf(last > e ? "%s%d-%d" : "%s%d", first ? "" : ", ", e, last);
        first = 0;
        e = last + 1;
    }
    puts(first ? "none" : "");
}

static void printFacts(const char* path, const unsigned char* b, long size, int width, int height,
                       int topDown, long stride)
{
    long entryPixels[256] = {0};
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = b + kPixelOffset + stride * y;
        for (int x = 0; x < width; ++x)
            ++entryPixels[row[x]];
    }
    char text[32];
    grouped(size, text);
    printf("file: %s\nsize: %s bytes\npicture: %d x %d pixels%s\n", path, text, width, height,
           topDown ? " (stored top-down)" : "");
    for (int p = 0; p < kPalettes; ++p) {
        long pixels = 0, sum = 0;
        printf("palette %2d:", p);
        for (int k = 0; k < kColors; ++k) {
            const unsigned char* e = b + kColorTable + 4 * (kColors * p + k);
            const unsigned char* sprite = b + kColorTable + 4 * (kColors * (p % 8) + k);
            printf(" %02X%02X%02X", e[2], e[1], e[0]);
            pixels += entryPixels[kColors * p + k];
            sum += sprite[0] + sprite[1] + sprite[2] + sprite[64 * 8] + sprite[64 * 8 + 1] +
                   sprite[64 * 8 + 2];
        }
        printf("  used: %s  pixels: %ld\n", sum > 0 ? "yes" : "no", pixels);
    }
    fputs("entries off the 5-bit grid: ", stdout);
    int off = 0;
    for (int e = 0; e < 256; ++e) {
        const unsigned char* c = b + kColorTable + 4 * e;
        if ((c[0] & 7) || (c[1] & 7) || (c[2] & 7))
            printf("%s%d (%02X%02X%02X)", off++ ? ", " : "", e, c[2], c[1], c[0]);
    }
    puts(off ? "" : "none");
    printUnused(entryPixels);
}

int main(int argc, char** argv)
{
    static unsigned char b[kMaxSize + 1];
    if (argc != 2) {
        fprintf(stderr, "usage: info_floor SHEET\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    if (in == NULL) {
        perror(argv[1]);
        return 1;
    }
    const long size = (long)fread(b, 1, sizeof b, in);
    fclose(in);
    if (size > kMaxSize || size < kPixelOffset || b[0] != 'B' || b[1] != 'M')
        return fail(argv[1], "not a sheet (size or signature)");
    if (u32(b + 14) != 40 || u16(b + 26) != 1 || u16(b + 28) != 8 || u32(b + 30) != 0 ||
        u32(b + 46) > 256 || u32(b + 10) != kPixelOffset)
        return fail(argv[1], "not a sheet (pixel format)");
    const int width = (int)u32(b + 18), rawHeight = (int)u32(b + 22);
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const long stride = (width + 3L) & ~3L;
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN ||
        stride * height > size - kPixelOffset)
        return fail(argv[1], "not a sheet (picture size)");
    printFacts(argv[1], b, size, width, height, rawHeight < 0, stride);
    return 0;
}
