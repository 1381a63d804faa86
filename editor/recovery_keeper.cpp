// SPDX-License-Identifier: MIT
#include "editor/recovery_keeper.h"

#include "editor/model_text.h"
#include "editor/sheet_session.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <QDateTime>
#include <cstdio>

namespace huevane {

// Session signals and a timer drive one recovery entry through its life. changed() starts the
// timer and writeNow() fills the entry, creating it at the first write and reusing it afterwards,
// until drop() removes it. The origin recorded by sheetOpened(), sheetSaved() or adopt() goes into
// each copy written later.
RecoveryKeeper::RecoveryKeeper(SheetSession& session, RecoveryStore store, QObject* parent)
    : QObject(parent), m_session(session), m_store(std::move(store))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryKeeper::writeNow);
    connect(&session, &SheetSession::opened, this, &RecoveryKeeper::sheetOpened);
    connect(&session, &SheetSession::saved, this, &RecoveryKeeper::sheetSaved);
    connect(&session, &SheetSession::fileStateChanged, this, &RecoveryKeeper::stateChanged);
    connect(&session, &SheetSession::documentChanged, this, &RecoveryKeeper::changed);
}

RecoveryKeeper::~RecoveryKeeper()
{
    drop();
}

void RecoveryKeeper::adopt(RecoveryStore::Found found)
{
    // An entry already kept is removed first, since assigning the found one would otherwise
    // replace it with its file left behind.
    drop();
    m_entry = std::move(found.entry);
    m_origin = found.copy.origin;
    writeNow();
}

std::optional<QByteArray> RecoveryKeeper::currentFile() const
{
    if (!m_entry)
        return std::nullopt;
    return m_entry->path();
}

void RecoveryKeeper::sheetOpened()
{
    drop();
    m_origin = FileIdentity::of(QByteArray::fromStdString(m_session.document().path()));
}

void RecoveryKeeper::sheetSaved()
{
    // Saving changes the file itself, so the identity is taken again; with the old one, later
    // copies would report the user's own save as a change on disk.
    m_origin = FileIdentity::of(QByteArray::fromStdString(m_session.document().path()));
    stateChanged();
}

void RecoveryKeeper::stateChanged()
{
    if (m_session.isModified())
        changed();
    else
        drop();
}

void RecoveryKeeper::changed()
{
    if (m_session.isModified() && !m_timer.isActive())
        m_timer.start();
}

void RecoveryKeeper::writeNow()
{
    // adopt() calls this directly, so a timer still running would write a second time.
    m_timer.stop();
    if (!m_session.isModified())
        return;
    const SheetDocument& document = m_session.document();
    RecoveryCopy copy{toQByteArray(document.bytes()), QByteArray::fromStdString(document.path()),
                      m_origin, QDateTime::currentMSecsSinceEpoch()};
    try {
        // Creating the entry can throw as well, so it stays inside the try.
        if (!m_entry)
            m_entry = m_store.newEntry();
        m_entry->write(copy);
        // A success arms the report again, so a later failure is printed once more.
        m_reported = false;
    } catch (const HuevaneError& e) {
        if (!m_reported)
            std::fprintf(stderr, "huevane: no recovery copy kept: %s\n", e.what());
        m_reported = true;
    }
}

void RecoveryKeeper::drop()
{
    m_timer.stop();
    if (m_entry)
        m_entry->remove();
    m_entry.reset();
}

} // namespace huevane
