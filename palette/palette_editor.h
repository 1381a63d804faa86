#pragma once

#include "palette/color_value.h"

#include <QImage>
#include <QString>
#include <array>

namespace huevane {

class SheetSession;

// The colour editor of the Palette panel: the selected entry and its marker on
// the grid, the preview swatch, the three slider positions with their labels,
// and the edit mode. It edits the document through the session.
class PaletteEditor
{
public:
    explicit PaletteEditor(SheetSession& session);

    // Start-up: mode "none", selection 0, the empty preview (white inside a
    // black frame).
    void FormCreate();

    const QImage& previewPicture() const { return m_preview; }
    int trackBarPosition(int slider) const { return m_positions[size_t(slider)]; }
    const QString& labelText(int slider) const { return m_labels[size_t(slider)]; }

    quint8 SelectedIndex = 0;
    quint8 PreviousIndex = 0;
    QString EditMode = QStringLiteral("none");

private:
    SheetSession& m_session;
    QImage m_preview;
    std::array<int, 3> m_positions{};
    std::array<QString, 3> m_labels{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
};

} // namespace huevane
