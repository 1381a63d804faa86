// SPDX-License-Identifier: MIT
#pragma once

#include "editor/file_identity.h"
#include "editor/recovery_store.h"

#include <QObject>
#include <QTimer>
#include <optional>

namespace huevane {

class SheetSession;

// Keeps a recovery copy of a session's sheet while it has unsaved changes.
//
// A change starts a single-shot timer of a second, which later changes do
// not restart: the copy is at most a second older than the newest change, and
// a burst of changes (a drag) is one write. The copy goes when the sheet has
// no unsaved changes any more (saved, or undone back to the saved state), when
// another sheet is opened and when the keeper is destroyed at a clean exit.
//
// A copy that cannot be written is reported once on standard error and
// tried again at the next change; editing goes on.
class RecoveryKeeper : public QObject
{
    Q_OBJECT
public:
    static constexpr int kDelayMs = 1000;

    RecoveryKeeper(SheetSession& session, RecoveryStore store, QObject* parent = nullptr);
    ~RecoveryKeeper() override;

    // Continues a copy found at start in place of a new one, once the sheet
    // it holds is open: the file's identity stays the one the copy has, and
    // the copy is written again at once.
    void adopt(RecoveryStore::Found found);
    // The recovery file now kept, or nothing.
    std::optional<QByteArray> currentFile() const;
    // Writes the copy now, when one is due.
    void writeNow();

private:
    void sheetOpened();
    void sheetSaved();
    void stateChanged();
    void changed();
    void drop();

    SheetSession& m_session;
    RecoveryStore m_store;
    std::optional<RecoveryEntry> m_entry;
    FileIdentity m_origin;
    QTimer m_timer;
    bool m_reported = false;
};

} // namespace huevane
