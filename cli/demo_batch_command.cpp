// SPDX-License-Identifier: MIT
// demo-batch: one script, many sheets, every core.

#include "cli/command.h"
#include "cli/interruption.h"
#include "cli/sheet_list.h"

#include "editor/model_text.h"
#include "model/demo/demo_batch.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/sheet/sheet_document.h"

#include <QDir>

#include <chrono>
#include <exception>
#include <sys/stat.h>

namespace huevane::cli {

namespace {

void requireFolder(const QString& outDir)
{
    struct stat entry = {};
    const bool exists = ::stat(toUtf8(outDir).c_str(), &entry) == 0;
    if (exists && S_ISDIR(entry.st_mode))
        return;
    const QString text = exists
                             ? QStringLiteral("The output folder \"%1\" is a file, not a folder.")
                             : QStringLiteral("The output folder \"%1\" does not exist.");
    throw HuevaneError(toUtf8(text.arg(outDir)));
}

// The line on a terminal that counts the sheets done: written over in place,
// and cleared before anything else is written to standard error.
class ProgressLine
{
public:
    ProgressLine(Console& console, int total, bool shown)
        : m_console(console), m_total(total), m_shown(shown)
    {}

    void update(int finished)
    {
        if (!m_shown)
            return;
        // A terminal need not be told more than 25 times a second.
        const auto now = std::chrono::steady_clock::now();
        if (finished < m_total && m_drawn && now - m_last < std::chrono::milliseconds(40))
            return;
        m_last = now;
        m_text = QStringLiteral("%1/%2 sheets").arg(finished).arg(m_total);
        m_console.error(drawing());
        m_drawn = true;
    }

    // A line of its own, with the count drawn again below it.
    void message(const QString& line)
    {
        if (m_drawn)
            m_console.error(QStringLiteral("\r\x1b[K") + line + drawing());
        else
            m_console.error(line);
    }

    void clear()
    {
        if (m_drawn)
            m_console.error(QStringLiteral("\r\x1b[K"));
        m_drawn = false;
    }

private:
    QString drawing() const { return QStringLiteral("\r") + m_text + QStringLiteral("\x1b[K"); }

    Console& m_console;
    int m_total;
    bool m_shown;
    bool m_drawn = false;
    QString m_text;
    std::chrono::steady_clock::time_point m_last;
};

// What a sheet that an interruption kept from starting fails with: nothing is
// read or written for it, and it is counted, not reported.
struct NotStarted : std::exception
{
    const char* what() const noexcept override { return "not started: interrupted"; }
};

} // namespace

// The same for many sheets with one parse of the script. A sheet that cannot
// be read or written, or whose picture would replace a file of the batch, is
// reported and skipped; the others are still written.
int demoBatchCommand(const Invocation& inv)
{
    if (inv.args.size() < (inv.has(FilesFrom) ? 2 : 3))
        throw UsageError{QStringLiteral("\"demo-batch\" takes SCRIPT OUTDIR SHEET...")};
    if (inv.has(NullSeparated) && !inv.has(FilesFrom))
        throw UsageError{QStringLiteral("--null says how the names of --files-from FILE end: it "
                                        "needs --files-from.")};
    const QString outDir = inv.args[1];
    requireFolder(outDir);
    const DemoScript script = parseScript(toUtf8(inv.args[0]));
    std::vector<std::string> sheets;
    for (const QString& sheet : inv.args.mid(2))
        sheets.push_back(toUtf8(sheet));
    if (inv.has(FilesFrom)) {
        const std::vector<std::string> listed = readSheetList(toUtf8(inv.values.value(FilesFrom)),
                                                              inv.has(NullSeparated) ? '\0' : '\n');
        sheets.insert(sheets.end(), listed.begin(), listed.end());
    }
    const PictureFormat format = inv.has(Png) ? PictureFormat::Png : PictureFormat::Bmp;
    const int jobs = inv.jobs > 0 ? inv.jobs : defaultBatchJobs();
    const std::vector<DemoBatchSheet> plan =
        planDemoBatch(sheets, toUtf8(outDir), inv.has(Png) ? ".png" : ".bmp", jobs);
    const int count = int(plan.size());

    Console& console = *inv.console;
    ProgressLine progress(console, count, console.errIsTerminal() && !inv.has(Quiet));
    int failed = 0;
    int notStarted = 0;
    const std::string notStartedError = NotStarted().what();
    const DemoBatch batch(script, inv.has(OldPortrait));
    batch.run(
        count, jobs,
        [&](int i, SheetDocument& document) {
            const DemoBatchSheet& item = plan[size_t(i)];
            if (Interruption::signal() != 0)
                throw NotStarted();
            if (!item.refusal.empty())
                throw HuevaneError(item.refusal);
            document.open(item.sheet);
        },
        [&](int i, const Picture& picture) {
            writePictureFile(plan[size_t(i)].picture, picture, format);
        },
        [&](int finished) { progress.update(finished); },
        [&](int, const std::string& error) {
            if (error.empty())
                return;
            if (Interruption::signal() != 0 && error == notStartedError) {
                ++notStarted;
                return;
            }
            ++failed;
            progress.message(QStringLiteral("huevane-cli: ") + toQString(error) +
                             QLatin1Char('\n'));
        });
    progress.clear();
    if (Interruption::signal() != 0) {
        // Told even with --quiet: the batch did not do what it was asked.
        console.error(
            QStringLiteral(
                "huevane-cli: demo-batch: interrupted by %1: %2 of %3 pictures written, %4 "
                "not started%5\n")
                .arg(QLatin1String(Interruption::signalName()))
                .arg(count - failed - notStarted)
                .arg(count)
                .arg(notStarted)
                .arg(failed > 0 ? QStringLiteral(", %1 failed").arg(failed) : QString()));
        return Interruption::exitStatus();
    }
    if (!inv.has(Quiet)) {
        console.error(QStringLiteral("huevane-cli: demo-batch: %1 of %2 pictures written%3\n")
                          .arg(count - failed)
                          .arg(count)
                          .arg(failed > 0 ? QStringLiteral(", %1 failed").arg(failed) : QString()));
    }
    return failed > 0 ? 1 : 0;
}

} // namespace huevane::cli
