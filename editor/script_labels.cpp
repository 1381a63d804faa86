// SPDX-License-Identifier: MIT
#include "editor/script_labels.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace huevane {

namespace {

// Makes labels distinct in two passes, each counting the labels it is given and replacing only
// those that occur more than once. Counts come from the unchanged input, so every member of a
// shared group is replaced, the first included.
template <class Label> QStringList relabelShared(const QStringList& labels, Label label)
{
    QHash<QString, int> counts;
    for (const QString& l : labels)
        ++counts[l];
    QStringList result = labels;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (counts.value(labels[i]) > 1)
            result[i] = label(i);
    }
    return result;
}

} // namespace

QStringList scriptLabels(const QStringList& names, const QStringList& filePaths,
                         const QString& folder)
{
    const QDir top(folder);
    const auto below = [&](qsizetype i) { return top.relativeFilePath(filePaths[i]); };
    const QStringList withFolder = relabelShared(names, [&](qsizetype i) {
        const QString sub = QFileInfo(below(i)).path();
        // QFileInfo gives "." as the path of a file directly in the folder.
        return sub == QLatin1String(".") ? names[i] : sub + QLatin1Char('/') + names[i];
    });
    return relabelShared(withFolder, below);
}

} // namespace huevane
