#include "palette/palette_editor.h"

#include "sheet/sheet_session.h"

#include <QPainter>

namespace huevane {

PaletteEditor::PaletteEditor(SheetSession& session)
    : m_session(session), m_preview(32, 32, QImage::Format_RGB32)
{
    m_preview.fill(Qt::white);
}

void PaletteEditor::FormCreate()
{
    EditMode = QStringLiteral("none");
    SelectedIndex = 0;
    PreviousIndex = 0;
    // A 16-pixel pen around (0, 0)-(32, 32) leaves a black frame; the white
    // square around (10, 10)-(23, 23) covers the inside from 2 to 29.
    m_preview.fill(Qt::black);
    QPainter painter(&m_preview);
    painter.fillRect(2, 2, 28, 28, Qt::white);
}

} // namespace huevane
