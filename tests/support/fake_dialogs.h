// SPDX-License-Identifier: MIT
#pragma once

// Dialogs for window tests: answers queued by the test, messages and
// questions recorded. An unanswered dialog, or a null answer, counts as
// cancelled.

#include "app/dialogs.h"
// A program that is given its folders (recovery_window) keeps them.
#ifndef HUEVANE_KEEP_GIVEN_FOLDERS
#include "support/private_folders.h"
#endif

#include <QColor>
#include <QFileInfo>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

struct DialogLog
{
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::deque<QString> folderAnswers;
    QStringList messages;
    QStringList abouts;
    // Answers to "Save changes to ...?", and the questions asked.
    std::deque<SaveChangesAnswer> saveChangesAnswers;
    QStringList questions;
    // Answers to "Recover unsaved changes to ...?" (none left: Later), and
    // the questions asked.
    std::deque<RecoveryAnswer> recoveryAnswers;
    QStringList recoveryQuestions;
    // Answers to "FILE already exists. Replace it?" (true: Replace; none
    // left: Cancel), and the questions asked.
    std::deque<bool> replaceAnswers;
    QStringList replaceQuestions;
    int openCalls = 0;
    int saveCalls = 0;
    // The title of every file and folder dialog, in order.
    QStringList titles;
    QString lastOpenDir;
    QStringList lastOpenFilters;
    // The folder a save dialog showed, and the name it offered (empty when none).
    QString lastSaveDir;
    QString lastSaveName;
    QString lastFolderDir;
    QStringList lastSaveFilters;
    QString lastSaveSuffix;
    // The colour dialog's answers: a colour for OK, nullopt for Cancel.
    std::deque<std::optional<QColor>> colorAnswers;
    int colorCalls = 0;
    QColor lastColorInitial;
    // The Adjust Colours dialog: the changes a user makes in it, in order,
    // each reported as the dialog reports it, then OK (the last change's
    // values, all 0 with none) or Cancel.
    struct AdjustAnswer
    {
        std::vector<huevane::ColourAdjustment> changes;
        bool ok = true;
    };
    std::deque<AdjustAnswer> adjustAnswers;
    int adjustCalls = 0;
    // Run inside the dialog, after its changes: what a test looks at while it
    // is open.
    std::function<void()> whileAdjusting;
};

class FakeDialogs : public Dialogs
{
public:
    explicit FakeDialogs(DialogLog& log) : m_log(log) {}

    std::optional<QString> openFile(QWidget*, const QString& title, const QString& initialDir,
                                    const QStringList& nameFilters) override
    {
        m_log.titles << title;
        ++m_log.openCalls;
        m_log.lastOpenDir = initialDir;
        m_log.lastOpenFilters = nameFilters;
        return take(m_log.openAnswers);
    }

    std::optional<QString> saveFile(QWidget*, const QString& title, const QString& initial,
                                    const QStringList& nameFilters,
                                    const QString& defaultSuffix) override
    {
        m_log.titles << title;
        ++m_log.saveCalls;
        const QFileInfo offered(initial);
        m_log.lastSaveDir = offered.isDir() ? initial : offered.absolutePath();
        m_log.lastSaveName = offered.isDir() ? QString() : offered.fileName();
        m_log.lastSaveFilters = nameFilters;
        m_log.lastSaveSuffix = defaultSuffix;
        return take(m_log.saveAnswers);
    }

    std::optional<QString> chooseFolder(QWidget*, const QString& title,
                                        const QString& initialDir) override
    {
        m_log.titles << title;
        m_log.lastFolderDir = initialDir;
        return take(m_log.folderAnswers);
    }

    std::optional<QColor> chooseColor(QWidget*, const QColor& initial) override
    {
        ++m_log.colorCalls;
        m_log.lastColorInitial = initial;
        if (m_log.colorAnswers.empty())
            return std::nullopt;
        const std::optional<QColor> a = m_log.colorAnswers.front();
        m_log.colorAnswers.pop_front();
        return a;
    }

    std::optional<huevane::ColourAdjustment>
    adjustColours(QWidget*, const AdjustmentPreview& preview) override
    {
        ++m_log.adjustCalls;
        if (m_log.adjustAnswers.empty())
            return std::nullopt;
        const DialogLog::AdjustAnswer a = m_log.adjustAnswers.front();
        m_log.adjustAnswers.pop_front();
        for (const huevane::ColourAdjustment& change : a.changes)
            preview(change);
        if (m_log.whileAdjusting)
            m_log.whileAdjusting();
        if (!a.ok)
            return std::nullopt;
        return a.changes.empty() ? huevane::ColourAdjustment{} : a.changes.back();
    }

    void message(QWidget*, const QString& text) override { m_log.messages << text; }
    void about(QWidget*, const QString&, const QString& text) override { m_log.abouts << text; }

    SaveChangesAnswer askSaveChanges(QWidget*, const QString& question) override
    {
        m_log.questions << question;
        if (m_log.saveChangesAnswers.empty())
            return SaveChangesAnswer::Cancel;
        const SaveChangesAnswer a = m_log.saveChangesAnswers.front();
        m_log.saveChangesAnswers.pop_front();
        return a;
    }

    RecoveryAnswer askRecover(QWidget*, const QString& question) override
    {
        m_log.recoveryQuestions << question;
        if (m_log.recoveryAnswers.empty())
            return RecoveryAnswer::Later;
        const RecoveryAnswer a = m_log.recoveryAnswers.front();
        m_log.recoveryAnswers.pop_front();
        return a;
    }

    bool askReplace(QWidget*, const QString& question) override
    {
        m_log.replaceQuestions << question;
        if (m_log.replaceAnswers.empty())
            return false;
        const bool a = m_log.replaceAnswers.front();
        m_log.replaceAnswers.pop_front();
        return a;
    }

private:
    static std::optional<QString> take(std::deque<QString>& answers)
    {
        if (answers.empty())
            return std::nullopt;
        const QString a = answers.front();
        answers.pop_front();
        if (a.isNull())
            return std::nullopt;
        return a;
    }

    DialogLog& m_log;
};
