#include "model/demo/script_catalogue.h"

#include "model/sheet/sheet_format.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <algorithm>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace huevane {

namespace {

// Name order ignoring case; names that differ only in case keep a fixed order.
void sortByName(QFileInfoList& entries)
{
    std::sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        const int folded = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.fileName() < b.fileName();
    });
}

// What tells a folder apart however it is reached: its device and inode
// (one stat, whatever the depth). Empty when it is not a folder one can
// look at.
QString folderKey(const QString& folder)
{
#if defined(Q_OS_UNIX)
    struct stat info = {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QString();
    return QString::number(std::uint64_t(info.st_dev)) + u':' +
           QString::number(std::uint64_t(info.st_ino));
#else
    const QFileInfo info(folder);
    return info.isDir() ? info.canonicalFilePath() : QString();
#endif
}

class Search
{
public:
    Search(const QString& mask, const ScriptSearchLimits& limits) : m_mask(mask), m_limits(limits)
    {}

    ScriptSearch search(const QString& top)
    {
        const QString key = folderKey(top);
        if (!key.isEmpty()) {
            m_searched.insert(key);
            searchFolder(top, 0);
        }
        return std::move(m_result);
    }

private:
    void searchFolder(const QString& folder, int depth);
    // Counts one more entry; false (and the list marked cut) once there is no room.
    bool take();

    const QString m_mask;
    const ScriptSearchLimits m_limits;
    ScriptSearch m_result;
    QSet<QString> m_searched;
    std::ptrdiff_t m_taken = 0;
};

bool Search::take()
{
    if (m_taken >= m_limits.maxEntries) {
        m_result.tooMany = true;
        return false;
    }
    ++m_taken;
    return true;
}

void Search::searchFolder(const QString& folder, int depth)
{
    QDir dir(folder);
    // Without QDir::CaseSensitive the mask ignores case on every platform.
    QFileInfoList files = dir.entryInfoList({m_mask}, QDir::Files | QDir::Hidden, QDir::NoSort);
    sortByName(files);
    for (const QFileInfo& file : files) {
        if (!take())
            return;
        QString name = file.fileName();
        name.remove(QStringLiteral(".script"), Qt::CaseInsensitive);
        m_result.entries.append({name, file.filePath()});
    }

    QFileInfoList folders = dir.entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    sortByName(folders);
    for (const QFileInfo& sub : folders) {
        if (sub.fileName().startsWith(QLatin1Char('.')))
            continue;
        const QString key = folderKey(sub.filePath());
        if (key.isEmpty() || m_searched.contains(key))
            continue;
        if (depth >= m_limits.maxDepth) {
            m_result.tooDeep = true;
            continue;
        }
        if (!take())
            return;
        m_searched.insert(key);
        searchFolder(sub.filePath(), depth + 1);
        if (m_result.tooMany)
            return;
    }
}

} // namespace

QString ScriptSearch::cutNotice(const ScriptSearchLimits& limits) const
{
    QStringList why;
    if (tooMany)
        why << QStringLiteral("the search stops after %1 scripts and folders")
                   .arg(QString::fromStdString(groupedNumber(limits.maxEntries)));
    if (tooDeep)
        why << QStringLiteral("folders more than %1 levels down are not searched")
                   .arg(limits.maxDepth);
    return why.isEmpty() ? QString()
                         : QStringLiteral("(list cut: %1)").arg(why.join(QStringLiteral("; ")));
}

QString scriptFolder(const QString& startDir)
{
    return QDir::toNativeSeparators(QDir(startDir).filePath(QStringLiteral("scripts")) +
                                    QLatin1Char('/'));
}

ScriptSearch searchScripts(const QString& folder, const QString& mask,
                           const ScriptSearchLimits& limits)
{
    return Search(mask, limits).search(QDir::fromNativeSeparators(folder));
}

void FindFiles(QList<ScriptEntry>& list, const QString& folder, const QString& mask)
{
    list.append(searchScripts(folder, mask).entries);
}

ScriptSearch searchDemoScripts(const QString& startDir)
{
    return searchScripts(scriptFolder(startDir), QStringLiteral("*.script"));
}

QList<ScriptEntry> findDemoScripts(const QString& startDir)
{
    return searchDemoScripts(startDir).entries;
}

} // namespace huevane
