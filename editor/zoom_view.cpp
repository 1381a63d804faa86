// SPDX-License-Identifier: MIT
#include "editor/zoom_view.h"

#include "editor/sheet_session.h"
#include "editor/status_text.h"
#include "model/sheet/geometry.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <utility>

namespace huevane {

namespace {

int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// The grid over a pixel: half its brightness when it is bright, half of it
// and half of white when it is dark, so that the line shows on every colour.
QRgb gridColor(QRgb c)
{
    const bool bright = 299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c) >= 128 * 1000;
    const int lift = bright ? 0 : 128;
    return qRgb(qRed(c) / 2 + lift, qGreen(c) / 2 + lift, qBlue(c) / 2 + lift);
}

// Fills columns from..to - 1 of a picture line, as far as they lie on it.
void fillSpan(QRgb* line, int from, int to, QRgb rgb)
{
    from = std::max(from, 0);
    to = std::min(to, ZoomView::kWidth);
    if (from < to)
        std::fill(line + from, line + to, rgb);
}

using ZoomLine = std::array<QRgb, ZoomView::kWidth>;

// The colours of the 256 entries, and of the grid over each.
struct ZoomColours
{
    std::array<QRgb, geo::kColorCount> fill;
    std::array<QRgb, geo::kColorCount> edge;
};

// The sheet column under each picture column, and the picture columns from
// and to which they lie on the sheet.
struct ZoomColumns
{
    std::array<int, ZoomView::kWidth> column;
    int insideFrom = ZoomView::kWidth;
    int insideTo = 0;
    // The first picture column of the square of the first sheet column shown
    // (0 or before).
    int firstSquare = 0;
};

// The columns of a picture whose middle square, from picture column left,
// shows sheet column centre, each sheet pixel factor columns wide, on a sheet
// width pixels wide.
ZoomColumns zoomColumns(int centre, int left, int factor, int width)
{
    ZoomColumns columns;
    for (int sx = 0; sx < ZoomView::kWidth; ++sx) {
        const int x = centre + floorDiv(sx - left, factor);
        columns.column[size_t(sx)] = x;
        if (x >= 0 && x < width) {
            columns.insideFrom = std::min(columns.insideFrom, sx);
            columns.insideTo = sx + 1;
        }
    }
    columns.firstSquare = left - (centre - columns.column[0]) * factor;
    return columns;
}

// The two kinds of picture line that one sheet row gives: through the
// squares, and along the grid over their first row.
struct ZoomLines
{
    ZoomLine inside;
    ZoomLine grid;
};

// Draws the lines of the sheet row bytes (null off the sheet). With a grid
// every gridFactor columns (0 for none), each square's first column is the
// grid's; without, the grid line is left as it was.
void drawLines(const quint8* bytes, const ZoomColumns& columns, const ZoomColours& colours,
               int gridFactor, ZoomLines& lines)
{
    const int from = columns.insideFrom;
    const int to = columns.insideTo;
    if (bytes == nullptr || from >= to) {
        lines.inside.fill(ZoomView::kOutside);
        lines.grid.fill(ZoomView::kOutside);
        return;
    }
    std::fill(lines.inside.begin(), lines.inside.begin() + from, ZoomView::kOutside);
    std::fill(lines.inside.begin() + to, lines.inside.end(), ZoomView::kOutside);
    for (int sx = from; sx < to; ++sx)
        lines.inside[size_t(sx)] = colours.fill[bytes[columns.column[size_t(sx)]]];
    if (gridFactor == 0)
        return;
    lines.grid = lines.inside;
    for (int sx = from; sx < to; ++sx)
        lines.grid[size_t(sx)] = colours.edge[bytes[columns.column[size_t(sx)]]];
    for (int sx = columns.firstSquare; sx < ZoomView::kWidth; sx += gridFactor) {
        if (sx >= from && sx < to)
            lines.inside[size_t(sx)] = lines.grid[size_t(sx)];
    }
}

} // namespace

ZoomView::ZoomView(const SheetSession& session, QObject* parent)
    : QObject(parent), m_session(session), m_centre(geo::kSheetWidth / 2, geo::kSheetHeight / 2),
      m_named(m_centre)
{
    connect(&m_session, &SheetSession::picturesChanged, this, &ZoomView::sheetChanged);
    connect(&m_session, &SheetSession::opened, this,
            [this] { followSheetPointer(m_centre.x(), m_centre.y()); });
}

void ZoomView::sheetChanged()
{
    m_stale = true;
    // A hidden Zoom panel reads nothing: the line is made when it is read.
    m_lineStale = true;
    Q_EMIT changed();
}

const QString& ZoomView::line() const
{
    if (std::exchange(m_lineStale, false))
        m_line = pixelLine(m_session.document(), m_named);
    return m_line;
}

void ZoomView::followSheetPointer(int x, int y)
{
    const SheetHeader& h = m_session.document().header();
    const QPoint at(std::clamp(x, 0, std::max(h.width - 1, 0)),
                    std::clamp(y, 0, std::max(h.height - 1, 0)));
    show(at, at);
}

void ZoomView::followZoomPointer(int x, int y)
{
    show(m_centre, sheetPoint(x, y));
}

void ZoomView::show(QPoint centre, QPoint named)
{
    if (centre == m_centre && named == m_named)
        return;
    if (centre != m_centre || (m_factor >= kGridFactor && named != m_named))
        m_stale = true;
    m_centre = centre;
    m_named = named;
    m_lineStale = true;
    Q_EMIT changed();
}

QPoint ZoomView::sheetPoint(int x, int y) const
{
    // The middle pixel's square begins half a square before the centre.
    const int left = kWidth / 2 - m_factor / 2;
    const int top = kHeight / 2 - m_factor / 2;
    return {m_centre.x() + floorDiv(x - left, m_factor),
            m_centre.y() + floorDiv(y - top, m_factor)};
}

void ZoomView::zoomBy(int steps)
{
    const int factor = std::clamp(m_factor + steps, kMinFactor, kMaxFactor);
    if (factor == m_factor)
        return;
    m_factor = factor;
    m_stale = true;
    Q_EMIT changed();
}

const QImage& ZoomView::picture() const
{
    if (m_stale || m_picture.isNull())
        draw();
    return m_picture;
}

void ZoomView::draw() const
{
    if (m_picture.isNull())
        m_picture = QImage(kWidth, kHeight, QImage::Format_RGB32);
    m_stale = false;
    const SheetDocument& document = m_session.document();
    ZoomColours colours;
    for (int i = 0; i < geo::kColorCount; ++i) {
        colours.fill[size_t(i)] = toQRgb(document.color(i));
        colours.edge[size_t(i)] = gridColor(colours.fill[size_t(i)]);
    }
    const int f = m_factor;
    const bool grid = f >= kGridFactor;
    const int left = kWidth / 2 - f / 2;
    const int top = kHeight / 2 - f / 2;
    const int width = document.isOpen() ? document.header().width : 0;
    const ZoomColumns columns = zoomColumns(m_centre.x(), left, f, width);

    ZoomLines lines;
    int preparedRow = 0;
    bool prepared = false;
    for (int sy = 0; sy < kHeight; ++sy) {
        const int y = m_centre.y() + floorDiv(sy - top, f);
        if (!prepared || y != preparedRow) {
            drawLines(document.pixelRow(y), columns, colours, grid ? f : 0, lines);
            preparedRow = y;
            prepared = true;
        }
        const bool onGrid = grid && (sy - top - (y - m_centre.y()) * f) == 0;
        const ZoomLine& line = onGrid ? lines.grid : lines.inside;
        std::copy(line.begin(), line.end(), reinterpret_cast<QRgb*>(m_picture.scanLine(sy)));
    }

    if (grid && document.pixelIndex(m_named.x(), m_named.y()) >= 0)
        drawFrame(left + (m_named.x() - m_centre.x()) * f, top + (m_named.y() - m_centre.y()) * f);
}

// The named pixel's frame, on the grid lines around its square, whose
// top-left corner is (x0, y0).
void ZoomView::drawFrame(int x0, int y0) const
{
    const int f = m_factor;
    for (int sy : {y0, y0 + f}) {
        if (sy >= 0 && sy < kHeight)
            fillSpan(reinterpret_cast<QRgb*>(m_picture.scanLine(sy)), x0, x0 + f + 1, kFrame);
    }
    for (int sy = std::max(y0, 0); sy <= std::min(y0 + f, kHeight - 1); ++sy) {
        auto* line = reinterpret_cast<QRgb*>(m_picture.scanLine(sy));
        for (int sx : {x0, x0 + f}) {
            if (sx >= 0 && sx < kWidth)
                line[sx] = kFrame;
        }
    }
}

QString pixelLine(const SheetDocument& document, QPoint pixel)
{
    if (!document.isOpen())
        return QString();
    const int index = document.pixelIndex(pixel.x(), pixel.y());
    const QString x = QString::number(pixel.x());
    const QString y = QString::number(pixel.y());
    if (index < 0)
        return QCoreApplication::translate("ZoomView", "x %1, y %2 · outside the sheet").arg(x, y);
    // One pass over the pattern (the texts hold no '%'): every write of an
    // entry makes the line anew.
    return QCoreApplication::translate("ZoomView",
                                       "x %1, y %2 · index %3 (palette %4, entry %5) · %6")
        .arg(x, y, QString::number(index), QString::number(index / geo::kPaletteSize),
             QString::number(index % geo::kPaletteSize), colourText(document.color(index)));
}

} // namespace huevane
