// SPDX-License-Identifier: MIT
#pragma once

// The colours of a picture that has at most 256 of them, each with its index
// in order of first appearance, kept in a small open-addressing table: what
// an indexed PNG's palette and pixels are made from.

#include "model/io/picture.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace huevane {

inline constexpr int kMaxPaletteColors = 256;

// Pixels always have the top byte 0xFF, so 0 marks an empty slot.
class ColorIndex
{
public:
    // Fills the table from picture; false when it has more than 256 colours.
    bool build(const Picture& picture)
    {
        const PixelRgb* p = picture.bits();
        const std::int64_t n = picture.pixelCount();
        PixelRgb last = 0;
        for (std::int64_t i = 0; i < n; ++i) {
            if (p[i] == last)
                continue;
            last = p[i];
            if (add(last) < 0)
                return false;
        }
        return true;
    }

    // The indices of n pixels into out, the table filled as they come; false
    // when they bring it past 256 colours. A colour already in the table is
    // nearly always in the first slot its hash names: looked up there for
    // every pixel, with a branch that the processor predicts, it costs less
    // than a comparison with the pixel before, which it cannot predict where
    // the colours of a sprite change every pixel or two.
    bool indexPixels(const PixelRgb* p, int n, std::uint8_t* out)
    {
        for (int i = 0; i < n; ++i) {
            const Slot& first = m_slots[slotOf(p[i])];
            if (first.rgb == p[i]) [[likely]] {
                out[i] = first.index;
                continue;
            }
            const int index = add(p[i]);
            if (index < 0)
                return false;
            out[i] = std::uint8_t(index);
        }
        return true;
    }

    int count() const { return m_count; }
    PixelRgb color(int index) const { return m_colors[std::size_t(index)]; }
    std::uint8_t indexOf(PixelRgb rgb) { return find(rgb).index; }

private:
    // The index of rgb, given it when it is new; -1 when the table is full.
    int add(PixelRgb rgb)
    {
        Slot& slot = find(rgb);
        if (slot.rgb == 0) {
            if (m_count == kMaxPaletteColors)
                return -1;
            slot = {rgb, std::uint8_t(m_count)};
            m_colors[std::size_t(m_count++)] = rgb;
        }
        return slot.index;
    }

    struct Slot
    {
        PixelRgb rgb = 0;
        std::uint8_t index = 0;
    };
    static constexpr std::size_t kSlots = 1024; // a power of two, four times the colours

    // The top 10 bits of a multiplicative hash.
    static std::size_t slotOf(PixelRgb rgb) { return (rgb * 2654435761u) >> 22; }

    Slot& find(PixelRgb rgb)
    {
        std::size_t i = slotOf(rgb);
        while (m_slots[i].rgb != 0 && m_slots[i].rgb != rgb)
            i = (i + 1) & (kSlots - 1);
        return m_slots[i];
    }

    std::array<Slot, kSlots> m_slots{};
    std::array<PixelRgb, kMaxPaletteColors> m_colors{};
    int m_count = 0;
};

} // namespace huevane
