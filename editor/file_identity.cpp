// SPDX-License-Identifier: MIT
#include "editor/file_identity.h"

#include <sys/stat.h>

namespace huevane {

FileIdentity FileIdentity::of(const QByteArray& path)
{
    struct stat info = {};
    // Any failure of stat, not only a missing file, gives the default identity with exists false,
    // so two such results compare equal.
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return {};
    return {true,
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec),
            quint64(info.st_dev),
            quint64(info.st_ino)};
}

} // namespace huevane
