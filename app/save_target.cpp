// SPDX-License-Identifier: MIT
#include "app/save_target.h"

#include "app/dialogs.h"
#include "editor/file_identity.h"
#include "editor/model_text.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace huevane {

namespace {

// stat() follows symbolic links, so a link to a regular file counts. A missing path, a directory
// or a device gives false.
bool isRegularFile(const QByteArray& path)
{
    struct stat info = {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// An inode number is unique only within its device, so both must match. A file that does not exist
// is never the same as another.
bool sameFile(const FileIdentity& a, const FileIdentity& b)
{
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

} // namespace

// With sheet a.bmp and b.bmp a link to it, choosing b.bmp throws under Refused and is returned
// without a question under Allowed.
std::optional<QString> confirmedSaveTarget(Dialogs& dialogs, QWidget* parent,
                                           const std::optional<QString>& chosen,
                                           const QString& sheetPath, OverOpenSheet over)
{
    if (!chosen)
        return std::nullopt;
    const QByteArray target = nativeFileName(*chosen);
    // An empty sheetPath means there is no file to compare with.
    const bool isSheet =
        !sheetPath.isEmpty() &&
        sameFile(FileIdentity::of(target), FileIdentity::of(nativeFileName(sheetPath)));
    if (isSheet && over == OverOpenSheet::Refused) {
        throw HuevaneError(toUtf8(
            QCoreApplication::translate(
                "SaveTarget", "Cannot save \"%1\": it is the open sheet; choose another name.")
                .arg(*chosen)));
    }
    // A new name has nothing to replace, so it passes without a question.
    if (isSheet || !isRegularFile(target))
        return chosen;
    const QString question =
        QCoreApplication::translate("SaveTarget", "%1 already exists. Replace it?")
            .arg(QFileInfo(*chosen).fileName());
    // Declining gives the same answer as a cancelled dialog, so the caller has one case to handle.
    if (!dialogs.askReplace(parent, question))
        return std::nullopt;
    return chosen;
}

} // namespace huevane
