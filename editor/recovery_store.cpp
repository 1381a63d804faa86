// SPDX-License-Identifier: MIT
#include "editor/recovery_store.h"

#include "editor/model_text.h"
#include "editor/translated_message.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace huevane {

namespace {

// Recovery files live in one folder that only its owner may enter. scan() lists the candidates and
// hands each path to consider(), which claims it before reading it and then records a copy, a held
// file or a problem, or removes an empty leftover. Only after those claims does scan() turn to the
// lock files. newEntry() goes the other way, making the folder before it creates an entry there.
constexpr mode_t kFolderMode = 0700;

bool endsWith(const QByteArray& name, const char* tail)
{
    return name.endsWith(tail);
}

// The dot test also drops "." and "..". Leaving out ".damaged" keeps a file set aside by one scan
// from being tried again by the next.
bool isCandidate(const QByteArray& name)
{
    return !name.startsWith('.') && !endsWith(name, ".lock") && !endsWith(name, ".damaged");
}

QString shown(const QByteArray& path)
{
    return fileNameFromNative(path);
}

} // namespace

QByteArray RecoveryStore::defaultFolder()
{
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    // An unset variable reads as empty and so fails the same test as a relative path.
    const QByteArray base = state.startsWith('/') ? state : qgetenv("HOME") + "/.local/state";
    return base + "/huevane/recovery";
}

RecoveryStore::RecoveryStore(QByteArray folder) : m_folder(std::move(folder)) {}

void RecoveryStore::makeFolder() const
{
    // Makes each parent in turn: "/a/b" gives mkdir on "/a" at 2 and on "/a/b" at 4, the full
    // length. Starting at 1 skips the root's own slash, and a part that already exists is no
    // error.
    for (qsizetype at = 1; at <= m_folder.size(); ++at) {
        if (at < m_folder.size() && m_folder[at] != '/')
            continue;
        const QByteArray part = m_folder.left(at);
        if (::mkdir(part.constData(), kFolderMode) != 0 && errno != EEXIST) {
            throw HuevaneError(
                toUtf8(QCoreApplication::translate("RecoveryStore",
                                                   "Cannot make the recovery folder \"%1\": %2.")
                           .arg(shown(part), QString::fromLocal8Bit(std::strerror(errno)))));
        }
    }
    // mkdir leaves an existing folder's mode alone, so a wider one is narrowed here, but only when
    // this user owns the folder.
    struct stat info = {};
    if (::stat(m_folder.constData(), &info) == 0 && info.st_uid == ::getuid() &&
        (info.st_mode & 07777) != kFolderMode)
        ::chmod(m_folder.constData(), kFolderMode);
}

RecoveryEntry RecoveryStore::newEntry() const
{
    makeFolder();
    return RecoveryEntry::create(m_folder);
}

std::vector<QByteArray> RecoveryStore::entries(const char* ending) const
{
    std::vector<QByteArray> paths;
    // A folder that was never made gives an empty list, not an error.
    DIR* dir = ::opendir(m_folder.constData());
    if (dir == nullptr)
        return paths;
    while (const dirent* item = ::readdir(dir)) {
        const QByteArray name(item->d_name);
        struct stat info = {};
        const QByteArray path = m_folder + '/' + name;
        const bool wanted = ending != nullptr ? name.endsWith(ending) : isCandidate(name);
        // lstat looks at a link itself, so a link to a folder is listed while a real folder is
        // not.
        if (wanted && ::lstat(path.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
            paths.push_back(path);
    }
    ::closedir(dir);
    std::sort(paths.begin(), paths.end());
    return paths;
}

RecoveryStore::Scan RecoveryStore::scan() const
{
    Scan scan;
    for (const QByteArray& path : entries())
        consider(path, scan);
    for (const QByteArray& lock : entries(".lock"))
        RecoveryEntry::removeOrphanLock(lock);
    // entries() returns sorted paths and this sort is stable, so copies written in the same
    // millisecond stay in path order.
    std::stable_sort(scan.copies.begin(), scan.copies.end(), [](const Found& a, const Found& b) {
        return a.copy.writtenAt < b.copy.writtenAt;
    });
    return scan;
}

void RecoveryStore::consider(const QByteArray& path, Scan& scan)
{
    std::optional<RecoveryEntry> entry = RecoveryEntry::claim(path);
    struct stat info = {};
    const bool there = ::lstat(path.constData(), &info) == 0;
    if (!entry) {
        // A file that vanished after the listing also yields no entry, and is not counted as held.
        scan.held += there ? 1 : 0;
        return;
    }
    // A process that ended before its first copy was written leaves an
    // empty file, which holds nothing to recover.
    if (path.endsWith(".recovery") && there && S_ISREG(info.st_mode) && info.st_size == 0) {
        entry->remove();
        return;
    }
    try {
        // The copy is read before the entry is moved, so that when read() throws, the handler
        // still has the entry to set aside.
        RecoveryCopy copy = entry->read();
        scan.copies.push_back({std::move(*entry), std::move(copy)});
    } catch (const HuevaneError& e) {
        // An empty result means the file could not be renamed, which selects the first message.
        const QByteArray aside = entry->setAside();
        scan.problems << (aside.isEmpty()
                              ? QCoreApplication::translate(
                                    "RecoveryStore",
                                    "The recovery file \"%1\" cannot be used (%2); it "
                                    "could not be set aside and stays as it is.")
                                    .arg(shown(path), translatedMessage(e))
                              : QCoreApplication::translate(
                                    "RecoveryStore",
                                    "The recovery file \"%1\" cannot be used (%2); it "
                                    "was set aside as \"%3\".")
                                    .arg(shown(path), translatedMessage(e), shown(aside)));
    }
}

} // namespace huevane
