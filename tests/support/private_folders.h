// SPDX-License-Identifier: MIT
#pragma once

// Window tests run with folders of their own for the settings file and the
// recovery copies: XDG_CONFIG_HOME and XDG_STATE_HOME point into a temporary
// folder made for the test program when it starts and removed when it ends,
// so that no test reads what another run left nor writes the home folder.

#include <QFile>
#include <QTemporaryDir>

namespace testsupport {

struct PrivateFolders
{
    PrivateFolders()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
        qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));
    }
    QTemporaryDir dir;
};

inline const PrivateFolders privateFolders;

} // namespace testsupport
