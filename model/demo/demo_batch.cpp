#include "model/demo/demo_batch.h"

#include "model/demo/demo_composer.h"
#include "model/huevane_error.h"
#include "model/io/file_name.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>
#include <sys/stat.h>

namespace huevane {

namespace {

// The memory that the pictures of the sheets in work at one time may take.
constexpr qint64 kBatchMemory = qint64(2) << 30;

// How often the calling thread looks at what is finished: waking it for
// every sheet would take the processors from the sheets.
constexpr std::chrono::milliseconds kTellInterval(20);

// The files of a batch, found by path (made absolute) and by what they lead
// to (device and inode, where they are there), with the first sheet of each.
class FileIndex
{
public:
    explicit FileIndex(const QString& folder) : m_folder(folder) {}

    struct Key
    {
        QString path;
        std::optional<std::pair<dev_t, ino_t>> file;
    };

    Key keyOf(const QString& name) const
    {
        Key key{QDir::cleanPath(
                    name.startsWith(QLatin1Char('/')) ? name : m_folder + QLatin1Char('/') + name),
                std::nullopt};
        struct stat entry = {};
        if (::stat(nativeFileName(name).constData(), &entry) == 0)
            key.file = std::pair{entry.st_dev, entry.st_ino};
        return key;
    }

    // The sheet of the first file that is the same as key, or -1.
    qsizetype find(const Key& key) const
    {
        const auto byPath = m_paths.constFind(key.path);
        qsizetype found = byPath == m_paths.cend() ? -1 : *byPath;
        if (key.file) {
            const auto byFile = m_files.find(*key.file);
            if (byFile != m_files.end() && (found < 0 || byFile->second < found))
                found = byFile->second;
        }
        return found;
    }

    void add(const Key& key, qsizetype sheet)
    {
        m_paths.insert(key.path, std::min(sheet, m_paths.value(key.path, sheet)));
        if (key.file)
            m_files.emplace(*key.file, sheet); // keeps the first
    }

private:
    QString m_folder;
    QHash<QString, qsizetype> m_paths;
    std::map<std::pair<dev_t, ino_t>, qsizetype> m_files;
};

// Fewer names than this to a thread, and starting it costs more than it saves.
constexpr qsizetype kNamesPerThread = 64;

// look(i) for every i in 0 .. count - 1, in even shares on up to jobs threads,
// this one among them.
template <class Look> void forEachIndex(qsizetype count, int jobs, const Look& look)
{
    const qsizetype threads = std::clamp<qsizetype>(count / kNamesPerThread, 1, std::max(1, jobs));
    const auto share = [&](qsizetype t) {
        for (qsizetype i = count * t / threads; i < count * (t + 1) / threads; ++i)
            look(i);
    };
    std::vector<std::jthread> helpers;
    for (qsizetype t = 1; t < threads; ++t)
        helpers.emplace_back(share, t);
    share(0);
}

} // namespace

QList<DemoBatchSheet> planDemoBatch(const QStringList& sheets, const QString& outDir,
                                    const QString& extension, int jobs)
{
    const QDir folder(outDir);
    // Relative names are taken from the working directory once.
    FileIndex inputs(absoluteFileName(QStringLiteral(".")));
    FileIndex pictures = inputs;
    const qsizetype count = sheets.size();
    QList<DemoBatchSheet> plan(count);
    for (qsizetype i = 0; i < count; ++i) {
        plan[i].sheet = sheets[i];
        plan[i].picture = folder.filePath(QFileInfo(sheets[i]).completeBaseName() + extension);
    }
    // What every name leads to, looked up on the batch's threads: a batch of
    // thousands of sheets would otherwise wait for that many pairs of look-ups
    // before the first sheet is begun.
    std::vector<FileIndex::Key> sheetKeys(static_cast<size_t>(count));
    std::vector<FileIndex::Key> pictureKeys(static_cast<size_t>(count));
    const QList<DemoBatchSheet>& planned = plan;
    forEachIndex(count, jobs, [&](qsizetype i) {
        sheetKeys[size_t(i)] = inputs.keyOf(planned[i].sheet);
        pictureKeys[size_t(i)] = inputs.keyOf(planned[i].picture);
    });

    for (qsizetype i = 0; i < count; ++i)
        inputs.add(sheetKeys[size_t(i)], i);
    for (qsizetype i = 0; i < count; ++i) {
        DemoBatchSheet& item = plan[i];
        const FileIndex::Key& picture = pictureKeys[size_t(i)];
        const qsizetype input = inputs.find(picture);
        const qsizetype earlier = pictures.find(picture);
        if (input >= 0) {
            item.refusal =
                input == i ? QStringLiteral("Skipped \"%1\": its picture \"%2\" would be written "
                                            "over the sheet itself.")
                                 .arg(sheets[i], item.picture)
                           : QStringLiteral("Skipped \"%1\": its picture \"%2\" would be written "
                                            "over the sheet \"%3\".")
                                 .arg(sheets[i], item.picture, sheets[input]);
        } else if (earlier >= 0) {
            item.refusal = QStringLiteral("Skipped \"%1\": its picture would replace the one of "
                                          "\"%2\".")
                               .arg(sheets[i], sheets[earlier]);
        } else {
            pictures.add(picture, i);
        }
    }
    return plan;
}

int defaultBatchJobs()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

DemoBatch::DemoBatch(const DemoScript& script, bool oldPortraitLayout)
    : m_script(script), m_oldPortraitLayout(oldPortraitLayout),
      // The picture, its encoded file and the sheet's two copies.
      m_bytesPerSheet(largestDemoPixelCount(script) * 8 + 2 * geo::kMaxDocumentSize)
{}

int DemoBatch::threadsFor(int count, int jobs) const
{
    const qint64 fit = std::max<qint64>(1, kBatchMemory / m_bytesPerSheet);
    return int(std::max<qint64>(1, std::min({qint64(jobs), qint64(count), fit})));
}

void DemoBatch::run(int count, int jobs, const Open& open, const Deliver& deliver,
                    const Progress& progress, const Outcome& outcome) const
{
    if (count <= 0)
        return;
    // What the workers share, under the lock: the errors of finished sheets.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::optional<QString>> errors;
    errors.resize(size_t(count));
    int finished = 0;
    int next = 0;

    const auto work = [&] {
        DemoComposer composer;
        SheetDocument document;
        for (;;) {
            int index = 0;
            {
                const std::lock_guard<std::mutex> guard(lock);
                if (next == count)
                    return;
                index = next++;
            }
            QString error;
            try {
                open(index, document);
                const DemoResult result = composer.compose(document, m_script, m_oldPortraitLayout);
                deliver(index, result.picture);
            } catch (const HuevaneError& e) {
                error = e.text();
            } catch (const std::bad_alloc&) {
                error = QStringLiteral("Out of memory.");
            } catch (const std::exception& e) {
                // Nothing else is thrown here; should it be, the sheet fails, not the batch.
                error = QString::fromLocal8Bit(e.what());
            }
            bool last = false;
            {
                const std::lock_guard<std::mutex> guard(lock);
                errors[size_t(index)] = std::move(error);
                last = ++finished == count;
            }
            if (last)
                changed.notify_one();
        }
    };

    // Declared after what they share, so that they are joined before it goes.
    std::vector<std::jthread> threads;
    const int threadCount = threadsFor(count, jobs);
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back(work);

    int told = 0;  // outcomes told, in order
    int shown = 0; // finished sheets last told to progress
    while (told < count) {
        std::vector<std::pair<int, QString>> ready;
        int now = 0;
        {
            std::unique_lock<std::mutex> guard(lock);
            changed.wait_for(guard, kTellInterval, [&] { return finished == count; });
            now = finished;
            for (; told < count && errors[size_t(told)]; ++told)
                ready.emplace_back(told, *std::exchange(errors[size_t(told)], std::nullopt));
        }
        if (progress && now > shown)
            progress(now);
        shown = now;
        for (const auto& [index, error] : ready)
            outcome(index, error);
    }
}

} // namespace huevane
