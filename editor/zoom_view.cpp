#include "editor/zoom_view.h"

#include "editor/sheet_session.h"
#include "editor/status_text.h"
#include "model/sheet/geometry.h"

#include <algorithm>
#include <array>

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
    m_line = pixelLine(m_session.document(), m_named);
    Q_EMIT changed();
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
    m_line = pixelLine(m_session.document(), m_named);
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
    std::array<QRgb, geo::kColorCount> fill;
    std::array<QRgb, geo::kColorCount> edge;
    for (int i = 0; i < geo::kColorCount; ++i) {
        fill[size_t(i)] = toQRgb(document.color(i));
        edge[size_t(i)] = gridColor(fill[size_t(i)]);
    }
    const int f = m_factor;
    const bool grid = f >= kGridFactor;
    const int left = kWidth / 2 - f / 2;
    const int top = kHeight / 2 - f / 2;
    const int width = document.isOpen() ? document.header().width : 0;
    // The sheet column under each picture column, and the picture columns
    // from and to which they lie on the sheet.
    std::array<int, kWidth> column;
    int insideFrom = kWidth;
    int insideTo = 0;
    for (int sx = 0; sx < kWidth; ++sx) {
        const int x = m_centre.x() + floorDiv(sx - left, f);
        column[size_t(sx)] = x;
        if (x >= 0 && x < width) {
            insideFrom = std::min(insideFrom, sx);
            insideTo = sx + 1;
        }
    }
    // The first picture column of the square of the first sheet column shown
    // (0 or before).
    const int firstSquare = left - (m_centre.x() - column[0]) * f;

    // The two kinds of picture line that one sheet row gives: through the
    // squares, and along the grid over their first row.
    std::array<QRgb, kWidth> inside;
    std::array<QRgb, kWidth> gridLine;
    int preparedRow = 0;
    bool prepared = false;
    for (int sy = 0; sy < kHeight; ++sy) {
        const int y = m_centre.y() + floorDiv(sy - top, f);
        if (!prepared || y != preparedRow) {
            const quint8* bytes = document.pixelRow(y);
            if (bytes == nullptr || insideFrom >= insideTo) {
                inside.fill(kOutside);
                gridLine.fill(kOutside);
            } else {
                std::fill(inside.begin(), inside.begin() + insideFrom, kOutside);
                std::fill(inside.begin() + insideTo, inside.end(), kOutside);
                for (int sx = insideFrom; sx < insideTo; ++sx)
                    inside[size_t(sx)] = fill[bytes[column[size_t(sx)]]];
                if (grid) {
                    gridLine = inside;
                    for (int sx = insideFrom; sx < insideTo; ++sx)
                        gridLine[size_t(sx)] = edge[bytes[column[size_t(sx)]]];
                    for (int sx = firstSquare; sx < kWidth; sx += f) {
                        if (sx >= insideFrom && sx < insideTo)
                            inside[size_t(sx)] = gridLine[size_t(sx)];
                    }
                }
            }
            preparedRow = y;
            prepared = true;
        }
        const bool onGrid = grid && (sy - top - (y - m_centre.y()) * f) == 0;
        const std::array<QRgb, kWidth>& line = onGrid ? gridLine : inside;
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
    const QString at = QStringLiteral("x %1, y %2").arg(pixel.x()).arg(pixel.y());
    if (index < 0)
        return at + QStringLiteral(" · outside the sheet");
    return at + QStringLiteral(" · index %1 (palette %2, entry %3) · %4")
                    .arg(index)
                    .arg(index / geo::kPaletteSize)
                    .arg(index % geo::kPaletteSize)
                    .arg(colourText(document.color(index)));
}

} // namespace huevane
