/*
 * Walks a folder tree and lists the files whose names match a mask. findDemoScripts builds the
 * scripts path and hands it to FindFiles, which starts an empty set of searched folders; the
 * recursive findFilesIn then fills the caller's list and that set as it descends. A folder's own
 * files come before those of its subfolders.
 */
#include "model/script_catalogue.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace huevane {

namespace {

// Name order ignoring case; names that differ only in case keep a fixed order.
void sortByName(QFileInfoList& entries)
{
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        // Names equal but for case, such as A.script and a.script, need this exact comparison
        // because std::sort is not stable.
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
}

void findFilesIn(QList<ScriptEntry>& list, const QString& folder, const QString& mask,
                 QSet<QString>& searched)
{
    const QFileInfo info(folder);
    // Links are resolved here, so two routes to one folder give the same key; a path that does not
    // exist gives an empty one.
    const QString canonical = info.canonicalFilePath();
    if (canonical.isEmpty() || !info.isDir() || searched.contains(canonical))
        return;
    // Entered before the descent, so that a link further down leading back here is stopped.
    searched.insert(canonical);

    QDir dir(folder);
    // Without QDir::CaseSensitive the mask ignores case on every platform.
    QFileInfoList files = dir.entryInfoList({mask}, QDir::Files | QDir::Hidden, QDir::NoSort);
    sortByName(files);
    for (const QFileInfo& file : files) {
        QString name = file.fileName();
        name.remove(QStringLiteral(".script"), Qt::CaseInsensitive);
        list.append({name, file.filePath()});
    }

    QFileInfoList folders = dir.entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    sortByName(folders);
    for (const QFileInfo& sub : folders) {
        if (!sub.fileName().startsWith(QLatin1Char('.')))
            findFilesIn(list, sub.filePath(), mask, searched);
    }
}

} // namespace

QString scriptFolder(const QString& startDir)
{
    return QDir::toNativeSeparators(QDir(startDir).filePath(QStringLiteral("scripts")) +
                                    QLatin1Char('/'));
}

void FindFiles(QList<ScriptEntry>& list, const QString& folder, const QString& mask)
{
    QSet<QString> searched;
    findFilesIn(list, QDir::fromNativeSeparators(folder), mask, searched);
}

QList<ScriptEntry> findDemoScripts(const QString& startDir)
{
    QList<ScriptEntry> list;
    FindFiles(list, scriptFolder(startDir), QStringLiteral("*.script"));
    return list;
}

} // namespace huevane
