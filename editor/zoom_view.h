// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>

namespace huevane {

class SheetDocument;
class SheetSession;

// What the Zoom panel shows: the sheet magnified around one of its pixels,
// nearest neighbour, and a line of text that names one pixel (its position,
// colour index, palette and entry, and its colour in 5 and in 8 bits).
//
// The magnification runs from 2 to 16 (8 at start). From 6 on a one-pixel grid
// lies on the first row and column of every sheet pixel's square, in the
// pixel's own colour made darker (a bright pixel) or lighter (a dark one), and
// the named pixel's square is framed in yellow on those lines. The sheet pixel
// in the middle covers the squares around the picture's centre; what lies
// beyond the sheet is grey.
//
// The picture follows every change of the sheet's pictures (edits, previews,
// band moves, opening another sheet) and is drawn when it is next read, so
// that several changes between two paints draw it once.
class ZoomView : public QObject
{
    Q_OBJECT
public:
    static constexpr int kWidth = 384;
    static constexpr int kHeight = 256;
    static constexpr int kMinFactor = 2;
    static constexpr int kMaxFactor = 16;
    static constexpr int kStartFactor = 8;
    // The magnification from which the grid is drawn.
    static constexpr int kGridFactor = 6;
    static constexpr QRgb kOutside = 0xFF808080u;
    static constexpr QRgb kFrame = 0xFFFFFF00u;

    explicit ZoomView(const SheetSession& session, QObject* parent = nullptr);

    // The magnified picture, kWidth × kHeight, drawn now if anything changed.
    const QImage& picture() const;
    // Made when read after a change.
    const QString& line() const;
    int factor() const { return m_factor; }
    // The sheet pixel in the middle of the picture, and the one the line names.
    QPoint centre() const { return m_centre; }
    QPoint namedPixel() const { return m_named; }

    // The pointer is over the sheet picture at (x, y): that pixel, kept within
    // the sheet, goes to the middle and the line names it.
    void followSheetPointer(int x, int y);
    // The pointer is over the magnified picture at (x, y): the line names the
    // sheet pixel under it; the picture keeps its middle.
    void followZoomPointer(int x, int y);
    // The sheet pixel under point (x, y) of the magnified picture; it may lie
    // outside the sheet.
    QPoint sheetPoint(int x, int y) const;
    // Changes the magnification by steps (up when positive), within 2..16.
    void zoomBy(int steps);

Q_SIGNALS:
    // The picture or the line is to be shown again.
    void changed();

private:
    void sheetChanged();
    void show(QPoint centre, QPoint named);
    void draw() const;
    void drawFrame(int x0, int y0) const;

    const SheetSession& m_session;
    int m_factor = kStartFactor;
    QPoint m_centre;
    QPoint m_named;
    mutable QString m_line;
    mutable bool m_lineStale = true;
    mutable QImage m_picture;
    mutable bool m_stale = true;
};

// The line that names pixel (x, y) of document, for example "x 12, y 40 ·
// index 35 (palette 2, entry 3) · 27 19 14 · #D89870"; empty while no sheet is
// open.
QString pixelLine(const SheetDocument& document, QPoint pixel);

} // namespace huevane
