// SPDX-License-Identifier: MIT
#include "app/dialogs.h"

#include "app/adjust_colours_dialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

// Shows the program's modal dialogs and turns the way each was closed into a plain value. Every
// dialog lives on the stack for one call, and exec() blocks until the user has answered, so
// results are read before the function returns. The file, folder, colour and adjustment dialogs
// give nullopt when cancelled. The questions map closing or Esc to the answer that changes
// nothing: Cancel, Later or false.
std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& title,
                                           const QString& initialDir,
                                           const QStringList& nameFilters)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDirectory(initialDir);
    dialog.setNameFilters(nameFilters);
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    dialog.selectNameFilter(nameFilters.value(0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& title,
                                           const QString& initial, const QStringList& nameFilters,
                                           const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog accepts the name of an existing file without a question, so the caller has to ask
    // before writing over it; askReplace puts such a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QFileInfo offered(initial);
    // initial may be a folder to start in or a full file name. "/tmp/a.gpl", if it is no folder,
    // opens "/tmp" with "a.gpl" filled in.
    if (offered.isDir()) {
        dialog.setDirectory(initial);
    } else {
        dialog.setDirectory(offered.absolutePath());
        dialog.selectFile(offered.fileName());
    }
    dialog.setNameFilters(nameFilters);
    dialog.setDefaultSuffix(defaultSuffix);
    // A filter of one extension ("GIMP palette (*.gpl)") gives a name typed
    // without one that extension.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        // For "GIMP palette (*.gpl)" this captures "gpl". A filter with several patterns, such as
        // "(*.gpl *.pal)", does not match, and the suffix set before stays in force.
        const QRegularExpressionMatch one =
            QRegularExpression(QStringLiteral("\\(\\*\\.(\\w+)\\)$")).match(filter);
        if (one.hasMatch())
            dialog.setDefaultSuffix(one.captured(1));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& title,
                                               const QString& initialDir)
{
    QFileDialog dialog(parent, title, initialDir);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QColor> QtDialogs::chooseColor(QWidget* parent, const QColor& initial)
{
    // Qt's own dialog, which has the HTML field for a hexadecimal code.
    QColorDialog dialog(initial, parent);
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

// Calls preview on each change while the dialog is open. Cancelling gives nullopt but undoes
// nothing that preview did, so the caller must restore the earlier colours itself.
std::optional<huevane::ColourAdjustment> QtDialogs::adjustColours(QWidget* parent,
                                                                  const AdjustmentPreview& preview)
{
    AdjustColoursDialog dialog(parent);
    // With the dialog as context, the connection ends when the dialog does and preview is not
    // called afterwards.
    QObject::connect(&dialog, &AdjustColoursDialog::adjustmentChanged, &dialog, preview);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.adjustment();
}

void QtDialogs::message(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.exec();
}

void QtDialogs::about(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

SaveChangesAnswer QtDialogs::askSaveChanges(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    // Esc and the window's close button count as Cancel, so unsaved work is not dropped by closing
    // the box.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return SaveChangesAnswer::Discard;
    default:
        return SaveChangesAnswer::Cancel;
    }
}

RecoveryAnswer QtDialogs::askRecover(QWidget* parent, const QString& question)
{
    // No standard buttons, as the three answers have their own captions. What exec() returns is
    // therefore of no use here, and the answer is found by comparing clickedButton() with the
    // buttons added.
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::NoButton, parent);
    QPushButton* recover =
        box.addButton(QCoreApplication::translate("QtDialogs", "Recover"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QCoreApplication::translate("QtDialogs", "Discard"),
                                         QMessageBox::DestructiveRole);
    QPushButton* later =
        box.addButton(QCoreApplication::translate("QtDialogs", "Later"), QMessageBox::RejectRole);
    box.setDefaultButton(recover);
    // Closing the box must not throw the kept changes away, so it counts as Later.
    box.setEscapeButton(later);
    // Without a window manager nobody else gives the box the keyboard.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    if (box.clickedButton() == recover)
        return RecoveryAnswer::Recover;
    if (box.clickedButton() == discard)
        return RecoveryAnswer::Discard;
    return RecoveryAnswer::Later;
}

bool QtDialogs::askReplace(QWidget* parent, const QString& question)
{
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), question,
                    QMessageBox::Cancel, parent);
    QPushButton* replace =
        box.addButton(QCoreApplication::translate("QtDialogs", "Replace"), QMessageBox::AcceptRole);
    // Enter and Esc both cancel; replacing takes a deliberate choice of the other button.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    // Waits for the event loop that exec() starts, because the box is not shown before then. As
    // the timer's context, the box also cancels the call if it is destroyed first.
    QTimer::singleShot(0, &box, [&box] { box.activateWindow(); });
    box.exec();
    return box.clickedButton() == replace;
}
