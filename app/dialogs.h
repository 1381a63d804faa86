// SPDX-License-Identifier: MIT
#pragma once

#include "model/palette/colour_adjust.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The answers to the question asked before unsaved changes would be lost.
enum class SaveChangesAnswer { Save, Discard, Cancel };
// The answers to the question asked at start about a recovery copy.
enum class RecoveryAnswer { Recover, Discard, Later };

// What the Adjust Colours dialog reports of each change while it is open.
using AdjustmentPreview = std::function<void(const huevane::ColourAdjustment&)>;

// Every modal window the main window opens goes through this interface, so
// tests can answer the dialogs and read the messages without any window
// waiting for a user.
class Dialogs
{
public:
    virtual ~Dialogs() = default;

    // A file-open dialog titled title ("Open Sheet") that accepts only
    // existing files; nullopt on cancel.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& title,
                                            const QString& initialDir,
                                            const QStringList& nameFilters) = 0;
    // A save dialog titled title that does not ask before replacing a file and
    // appends defaultSuffix to a name typed without one; nullopt on cancel.
    // initial is the folder it shows, or a file there whose name it offers.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& title,
                                            const QString& initial, const QStringList& nameFilters,
                                            const QString& defaultSuffix) = 0;
    // A dialog titled title that chooses an existing folder; nullopt on cancel.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& title,
                                                const QString& initialDir) = 0;
    // A colour dialog on initial, with a field for the colour's hexadecimal
    // (HTML) code; nullopt on cancel.
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    // The Adjust Colours dialog, all three values 0 at first: preview gets
    // every change at once; the values on OK, nullopt on Cancel.
    virtual std::optional<huevane::ColourAdjustment>
    adjustColours(QWidget* parent, const AdjustmentPreview& preview) = 0;
    // A modal message box with an OK button, for errors.
    virtual void message(QWidget* parent, const QString& text) = 0;
    // The About box.
    virtual void about(QWidget* parent, const QString& title, const QString& text) = 0;
    // Asks question ("Save changes to sample.bmp?") with the buttons Save,
    // Discard and Cancel; closing the box is Cancel.
    virtual SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& question) = 0;
    // Asks question ("Recover unsaved changes to sample.bmp from 14:32?")
    // with the buttons Recover, Discard and Later; closing the box is Later.
    virtual RecoveryAnswer askRecover(QWidget* parent, const QString& question) = 0;
    // Asks question ("demo.bmp already exists. Replace it?") with the buttons
    // Replace and Cancel, Cancel the default; true for Replace. Closing the
    // box is Cancel.
    virtual bool askReplace(QWidget* parent, const QString& question) = 0;
};

// The real dialogs: QFileDialog, QColorDialog, AdjustColoursDialog and QMessageBox.
class QtDialogs : public Dialogs
{
public:
    std::optional<QString> openFile(QWidget* parent, const QString& title,
                                    const QString& initialDir,
                                    const QStringList& nameFilters) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& title, const QString& initial,
                                    const QStringList& nameFilters,
                                    const QString& defaultSuffix) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& title,
                                        const QString& initialDir) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<huevane::ColourAdjustment>
    adjustColours(QWidget* parent, const AdjustmentPreview& preview) override;
    void message(QWidget* parent, const QString& text) override;
    void about(QWidget* parent, const QString& title, const QString& text) override;
    SaveChangesAnswer askSaveChanges(QWidget* parent, const QString& question) override;
    RecoveryAnswer askRecover(QWidget* parent, const QString& question) override;
    bool askReplace(QWidget* parent, const QString& question) override;
};
