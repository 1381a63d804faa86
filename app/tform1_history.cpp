// The History panel, Undo and Redo, the caption that shows the file's state,
// Save As, and the question before unsaved changes would be lost: on Exit and
// the close button, before File › Open's dialog, and for a sheet dropped on
// the window.

#include "app/dialogs.h"
#include "app/tform1.h"
#include "model/huevane_error.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QStyle>
#include <QTimer>
#include <QUndoView>

namespace {

// The one local .bmp file that a drop carries; anything else is no sheet.
std::optional<QString> droppedSheet(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return std::nullopt;
    const QUrl& url = data->urls().constFirst();
    if (!url.isLocalFile() ||
        !url.toLocalFile().endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return std::nullopt;
    return url.toLocalFile();
}

} // namespace

void TForm1::buildHistoryPanel()
{
    ListBox3 = new QUndoView(&m_session.history().stack(), Panel8);
    ListBox3->setObjectName(QStringLiteral("ListBox3"));
    ListBox3->setGeometry(2, 18, 213, 217);
    ListBox3->setUniformItemSizes(true);
    ListBox3->setIconSize(QSize(13, 13));
    // The saved state's row carries the save icon.
    ListBox3->setCleanIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    Panel8->hide();
}

void TForm1::wireHistory()
{
    on(Undo1, &QAction::triggered, &TForm1::Undo1Click);
    on(Redo1, &QAction::triggered, &TForm1::Redo1Click);
    on(History1, &QAction::triggered, &TForm1::History1Click);
    m_panelDragger.attach(Label10, Panel8);
    setAcceptDrops(true);

    const QUndoStack& stack = m_session.history().stack();
    connect(&stack, &QUndoStack::indexChanged, this, &TForm1::showUndoState);
    connect(&stack, &QUndoStack::cleanChanged, this, &TForm1::showUndoState);
    connect(&m_session.history(), &huevane::EditHistory::baseLabelChanged, ListBox3,
            &QUndoView::setEmptyLabel);
    connect(&m_session, &huevane::SheetSession::fileStateChanged, this, &TForm1::showFileState);
    showUndoState();
}

void TForm1::showUndoState()
{
    const QUndoStack& stack = m_session.history().stack();
    const auto name = [](const QString& verb, const QString& step) {
        return step.isEmpty() ? verb : verb + QLatin1Char(' ') + step;
    };
    Undo1->setEnabled(stack.canUndo());
    Undo1->setText(name(QStringLiteral("Undo"), stack.undoText()));
    Redo1->setEnabled(stack.canRedo());
    Redo1->setText(name(QStringLiteral("Redo"), stack.redoText()));
}

void TForm1::showFileState()
{
    QString caption = QString::fromLatin1(kCaption);
    if (m_session.isOpen()) {
        // A name's odd bytes and control characters shown as messages show them.
        const QString name = QFileInfo(m_session.document().path()).fileName();
        caption += QStringLiteral(" - ") + huevane::HuevaneError::escapeControls(name) +
                   (m_session.isModified() ? QStringLiteral("*") : QString());
    }
    setWindowTitle(caption);
}

void TForm1::Undo1Click()
{
    m_session.undo();
}

void TForm1::Redo1Click()
{
    m_session.redo();
}

void TForm1::History1Click()
{
    togglePanel(History1, Panel8);
}

void TForm1::SaveAs1Click()
{
    m_session.requireOpen(QStringLiteral("Save As"));
    const QString folder = QFileInfo(m_session.document().path()).absolutePath();
    const std::optional<QString> path = m_dialogs->saveFile(
        this, folder, {QStringLiteral("Bitmaps (*.bmp)")}, QStringLiteral("bmp"));
    if (path)
        m_session.saveAs(*path);
}

bool TForm1::mayDropDocument()
{
    if (!m_session.isModified())
        return true;
    const QString name = QFileInfo(m_session.document().path()).fileName();
    switch (m_dialogs->askSaveChanges(this, QStringLiteral("Save changes to %1?").arg(name))) {
    case SaveChangesAnswer::Save:
        handle(&TForm1::SaveClick);
        return !m_session.isModified();
    case SaveChangesAnswer::Discard:
        return true;
    case SaveChangesAnswer::Cancel:
        break;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // Whatever goes wrong while asking keeps the window and the document.
    bool canClose = false;
    handle(&TForm1::FormCloseQuery, canClose);
    event->setAccepted(canClose);
}

void TForm1::FormCloseQuery(bool& canClose)
{
    canClose = mayDropDocument();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedSheet(event->mimeData()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    const std::optional<QString> path = droppedSheet(event->mimeData());
    if (!path)
        return;
    event->acceptProposedAction();
    // The drop ends first, so that the program the sheet came from is not
    // kept waiting while the question is open.
    QTimer::singleShot(0, this, [this, sheet = *path] { handle(&TForm1::FormDragDrop, sheet); });
}

void TForm1::FormDragDrop(const QString& path)
{
    if (mayDropDocument())
        openSheet(path);
}
