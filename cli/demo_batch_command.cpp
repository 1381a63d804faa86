// SPDX-License-Identifier: MIT
// demo-batch: one script, many sheets, every core.

#include "cli/command.h"
#include "cli/interruption.h"
#include "cli/sheet_list.h"

#include "model/demo/demo_batch.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/sheet/sheet_document.h"

#include <chrono>
#include <exception>
#include <string>
#include <sys/stat.h>

namespace huevane::cli {

namespace {

void requireFolder(const std::string& outDir)
{
    struct stat entry = {};
    const bool exists = ::stat(outDir.c_str(), &entry) == 0;
    if (exists && S_ISDIR(entry.st_mode))
        return;
    throw HuevaneError("The output folder \"" + outDir +
                       (exists ? "\" is a file, not a folder." : "\" does not exist."));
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
        m_text = std::to_string(finished) + "/" + std::to_string(m_total) + " sheets";
        m_console.error(drawing());
        m_drawn = true;
    }

    // A line of its own, with the count drawn again below it.
    void message(const std::string& line)
    {
        if (m_drawn)
            m_console.error("\r\x1b[K" + line + drawing());
        else
            m_console.error(line);
    }

    void clear()
    {
        if (m_drawn)
            m_console.error("\r\x1b[K");
        m_drawn = false;
    }

private:
    std::string drawing() const { return "\r" + m_text + "\x1b[K"; }

    Console& m_console;
    int m_total;
    bool m_shown;
    bool m_drawn = false;
    std::string m_text;
    std::chrono::steady_clock::time_point m_last;
};

// What a sheet that an interruption kept from starting fails with: nothing is
// read or written for it, and it is counted, not reported.
struct NotStarted : std::exception
{
    const char* what() const noexcept override { return "not started: interrupted"; }
};

// ", 3 failed" in the report at the end; nothing when none failed.
std::string failedPart(int failed)
{
    return failed > 0 ? ", " + std::to_string(failed) + " failed" : std::string();
}

} // namespace

// The same for many sheets with one parse of the script. A sheet that cannot
// be read or written, or whose picture would replace a file of the batch, is
// reported and skipped; the others are still written.
int demoBatchCommand(const Invocation& inv)
{
    if (inv.args.size() < (inv.has(FilesFrom) ? 2 : 3))
        throw UsageError{"\"demo-batch\" takes SCRIPT OUTDIR SHEET..."};
    if (inv.has(NullSeparated) && !inv.has(FilesFrom))
        throw UsageError{"--null says how the names of --files-from FILE end: it needs "
                         "--files-from."};
    const std::string& outDir = inv.args[1];
    requireFolder(outDir);
    const DemoScript script = parseScript(inv.args[0]);
    std::vector<std::string> sheets(inv.args.begin() + 2, inv.args.end());
    if (inv.has(FilesFrom)) {
        const std::vector<std::string> listed =
            readSheetList(inv.values.at(FilesFrom), inv.has(NullSeparated) ? '\0' : '\n');
        sheets.insert(sheets.end(), listed.begin(), listed.end());
    }
    const PictureFormat format = inv.has(Png) ? PictureFormat::Png : PictureFormat::Bmp;
    const int jobs = inv.jobs > 0 ? inv.jobs : defaultBatchJobs();
    const std::vector<DemoBatchSheet> plan =
        planDemoBatch(sheets, outDir, inv.has(Png) ? ".png" : ".bmp", jobs);
    const int count = int(plan.size());

    Console& console = *inv.console;
    ProgressLine progress(console, count, console.errIsTerminal() && !inv.has(Quiet));
    int failed = 0;
    int notStarted = 0;
    const std::string notStartedError = NotStarted().what();
    const DemoBatch batch(script, inv.has(OldPortrait));
    const auto open = [&](int i, SheetDocument& document) {
        const DemoBatchSheet& item = plan[size_t(i)];
        if (Interruption::signal() != 0)
            throw NotStarted();
        if (!item.refusal.empty())
            throw HuevaneError(item.refusal);
        document.open(item.sheet);
    };
    const auto update = [&](int finished) { progress.update(finished); };
    const auto told = [&](int, const std::string& error) {
        if (error.empty())
            return;
        if (Interruption::signal() != 0 && error == notStartedError) {
            ++notStarted;
            return;
        }
        ++failed;
        progress.message("huevane-cli: " + error + "\n");
    };
    // A picture is drawn straight into the file's rows: a BMP's, an indexed
    // PNG's; a PNG that cannot be indexed so is composed as a picture first.
    if (format == PictureFormat::Bmp) {
        batch.runBmp(
            count, jobs, open,
            [&](int i, const BmpCanvas& file) { writeBmpFile(plan[size_t(i)].picture, file); },
            update, told);
    } else {
        batch.runIndexed(
            count, jobs, open,
            [&](int i, const IndexCanvas& file) { writePngFile(plan[size_t(i)].picture, file); },
            [&](int i, const Picture& picture) {
                writePictureFile(plan[size_t(i)].picture, picture, format);
            },
            update, told);
    }
    progress.clear();
    if (Interruption::signal() != 0) {
        // Told even with --quiet: the batch did not do what it was asked.
        console.error(std::string("huevane-cli: demo-batch: interrupted by ") +
                      Interruption::signalName() + ": " +
                      std::to_string(count - failed - notStarted) + " of " + std::to_string(count) +
                      " pictures written, " + std::to_string(notStarted) + " not started" +
                      failedPart(failed) + "\n");
        return Interruption::exitStatus();
    }
    if (!inv.has(Quiet)) {
        console.error("huevane-cli: demo-batch: " + std::to_string(count - failed) + " of " +
                      std::to_string(count) + " pictures written" + failedPart(failed) + "\n");
    }
    return failed > 0 ? 1 : 0;
}

} // namespace huevane::cli
