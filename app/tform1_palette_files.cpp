/*
 * Lets the user set the selected colour by dialog, import and export palette files, and read the
 * channel values as slider tooltips. Each click handler asks through m_dialogs first and touches
 * the palette or session only when a choice comes back, so a cancelled dialog changes nothing. A
 * colour change in m_palette comes back through its colorChanged signal, which rewrites the
 * tooltips.
 */
#include "app/dialogs.h"
#include "app/image_view.h"
#include "app/pointer_relay.h"
#include "app/tform1.h"
#include "app/track_bar_widget.h"
#include "model/palette/palette_file.h"

#include <QAction>
#include <QDir>

namespace {

const QStringList& paletteFilesToOpen()
{
    // The combined filter must stay first: paletteFilesToSave() drops exactly that entry and keeps
    // the four single formats.
    static const QStringList filters = {
        QStringLiteral("Palette files (*.gpl *.pal *.act *.hex)"),
        QStringLiteral("GIMP palette (*.gpl)"), QStringLiteral("JASC palette (*.pal)"),
        QStringLiteral("Adobe color table (*.act)"), QStringLiteral("Hex colours (*.hex)")};
    return filters;
}

// For a save, one format a filter.
QStringList paletteFilesToSave()
{
    return paletteFilesToOpen().mid(1);
}

QColor toQColor(huevane::ColorValue c)
{
    return QColor(huevane::redOf(c), huevane::greenOf(c), huevane::blueOf(c));
}

} // namespace

void TForm1::wirePaletteFiles()
{
    auto* swatch = new PointerRelay(Image4);
    on(swatch, &PointerRelay::doubleClick, &TForm1::Image4DblClick);
    on(Importpalette1, &QAction::triggered, &TForm1::Importpalette1Click);
    on(Exportpalette1, &QAction::triggered, &TForm1::Exportpalette1Click);
    connect(&m_palette, &huevane::PaletteEditor::colorChanged, this, &TForm1::showSliderTips);
    // Run once by hand, since the tips must have text before the first colorChanged arrives.
    showSliderTips();
}

void TForm1::Image4DblClick()
{
    const std::optional<QColor> chosen =
        m_dialogs->chooseColor(this, toQColor(m_palette.selectedColor()));
    if (chosen)
        m_palette.enterColor(huevane::makeColor(chosen->red(), chosen->green(), chosen->blue()));
}

void TForm1::Importpalette1Click()
{
    // Checked before the dialog opens, not after a file has been picked.
    m_session.requireOpen(QStringLiteral("Import palette"));
    const std::optional<QString> path =
        m_dialogs->openFile(this, QDir::currentPath(), paletteFilesToOpen());
    if (path)
        m_palette.importPalette(huevane::readPaletteFile(*path));
}

void TForm1::Exportpalette1Click()
{
    m_session.requireOpen(QStringLiteral("Export palette"));
    const std::optional<QString> path =
        m_dialogs->saveFile(this, QDir::currentPath(), paletteFilesToSave(), QStringLiteral("gpl"));
    // The selected row is read after the dialog closes, not when it opens.
    if (path)
        m_session.exportPalette(m_palette.selectedRow(), *path);
}

void TForm1::showSliderTips()
{
    const std::pair<TrackBarWidget*, const char*> sliders[3] = {
        {TrackBar1, "Red"}, {TrackBar2, "Green"}, {TrackBar3, "Blue"}};
    // The index doubles as the huevane::Channel value, so the order of the table must match that
    // enum.
    for (int i = 0; i < 3; ++i) {
        const auto [slider, channel] = sliders[i];
        const QString tip = QStringLiteral("%1 %2 (8-bit): drag to change the selected colour")
                                .arg(QString::fromLatin1(channel))
                                .arg(huevane::fromFiveBit(m_palette.position(huevane::Channel(i))));
        if (slider->toolTip() != tip)
            slider->setToolTip(tip);
    }
}
