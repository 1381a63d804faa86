// SPDX-License-Identifier: MIT
#include "app/recovery_prompt.h"

#include "app/dialogs.h"
#include "editor/model_text.h"
#include "editor/recovery_keeper.h"
#include "editor/sheet_session.h"
#include "model/io/file_name.h"

using huevane::RecoveryStore;

// Shows the problems first, then asks about the copies in the order of the scan. The result is
// empty when there was no copy or none was recovered.
std::optional<RecoveryStore::Found>
askAboutRecoveryCopies(Dialogs& dialogs, const RecoveryStore& store, QWidget* parent)
{
    RecoveryStore::Scan scan = store.scan();
    for (const QString& problem : std::as_const(scan.problems))
        dialogs.message(parent, problem);
    for (RecoveryStore::Found& found : scan.copies) {
        switch (dialogs.askRecover(parent, found.copy.question())) {
        case RecoveryAnswer::Recover:
            // Returning here leaves the remaining copies unasked and untouched.
            return std::move(found);
        case RecoveryAnswer::Discard:
            // Of the three answers only this one removes a copy.
            found.entry.remove();
            break;
        case RecoveryAnswer::Later:
            break;
        }
    }
    return std::nullopt;
}

// Asks nothing and removes nothing. Each problem is appended to problems as a line, so the pointer
// must not be null and text already there stays.
QString listRecoveryCopies(const RecoveryStore& store, QString* problems)
{
    const RecoveryStore::Scan scan = store.scan();
    for (const QString& problem : scan.problems)
        *problems += problem + QLatin1Char('\n');
    // Copies in use by a running program are only counted, and the line is added whether or not
    // others were found.
    const QString running =
        scan.held > 0
            ? QStringLiteral("%1 more belong to a Huevane that is running.\n").arg(scan.held)
            : QString();
    if (scan.copies.empty())
        return QStringLiteral("No unsaved changes to recover.\n") + running;
    QString text;
    for (const RecoveryStore::Found& found : scan.copies) {
        // All three values go into one arg() call, which fills the places in a single pass: a "%2"
        // inside a file name stays as it is. Chained calls would replace it.
        text += QStringLiteral("%1\n  sheet: %2\n  copy:  %3\n")
                    .arg(found.copy.question(), huevane::fileNameFromNative(found.copy.path),
                         huevane::fileNameFromNative(found.entry.path()));
    }
    return text + running + QStringLiteral("Start huevane to recover or discard them.\n");
}

// When nothing is recovered, session and keeper are left as they were.
bool recoverAtStart(Dialogs& dialogs, huevane::SheetSession& session,
                    huevane::RecoveryKeeper& keeper, QWidget* parent)
{
    std::optional<RecoveryStore::Found> found =
        askAboutRecoveryCopies(dialogs, RecoveryStore(), parent);
    if (!found)
        return false;
    // The session must read the copy before the next line moves it into the keeper.
    session.openRecovered(found->copy.sheet, huevane::fileNameFromNative(found->copy.path));
    keeper.adopt(std::move(*found));
    return true;
}
