// SPDX-License-Identifier: MIT
#pragma once

#include "editor/recovery_entry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace huevane {

// The recovery folder, $XDG_STATE_HOME/huevane/recovery (~/.local/state when
// the variable is unset or not an absolute path), made for its owner only
// (0700) the first time a copy is kept.
//
// Every regular file in it whose name does not begin with a dot and does not
// end in ".lock" or ".damaged" counts as a recovery file. The hidden ones are
// the safe writer's temporaries.
class RecoveryStore
{
public:
    // A copy found that no living process holds, and the entry that now
    // holds it for this process.
    struct Found
    {
        RecoveryEntry entry;
        RecoveryCopy copy;
    };
    struct Scan
    {
        // Oldest first.
        std::vector<Found> copies;
        // One line for each damaged or foreign file set aside.
        QStringList problems;
        // The copies that living processes hold.
        int held = 0;
    };

    // The folder as the environment gives it.
    static QByteArray defaultFolder();
    explicit RecoveryStore(QByteArray folder = defaultFolder());

    const QByteArray& folder() const { return m_folder; }
    // A new entry in the folder, which is made when it is missing. Throws
    // HuevaneError when it cannot be.
    RecoveryEntry newEntry() const;
    // The copies that belong to no living process, claimed for this one. A
    // file that is not a copy is renamed with ".damaged" and named in the
    // problems; a copy that another process holds is left alone.
    Scan scan() const;

private:
    void makeFolder() const;
    // The paths of the entries in the folder whose names end in ending, or
    // of the recovery files when ending is null.
    std::vector<QByteArray> entries(const char* ending = nullptr) const;
    // Claims, reads or sets aside the recovery file at path.
    static void consider(const QByteArray& path, Scan& scan);

    QByteArray m_folder;
};

} // namespace huevane
