// SPDX-License-Identifier: MIT
#include "model/demo/demo_batch.h"

#include "model/demo/demo_composer.h"
#include "model/demo/worker_threads.h"
#include "model/huevane_error.h"
#include "model/io/bmp_canvas.h"
#include "model/io/file_name.h"
#include "model/io/index_canvas.h"
#include "model/sheet/geometry.h"
#include "model/sheet/sheet_document.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include <sched.h>
#include <sys/stat.h>

namespace huevane {

namespace {

// The memory that the pictures of the sheets in work at one time may take.
constexpr std::int64_t kBatchMemory = std::int64_t(2) << 30;

// How often the calling thread looks at what is finished: waking it for
// every sheet would take the processors from the sheets.
constexpr std::chrono::milliseconds kTellInterval(20);

// The files of a batch, found by path (made absolute) and by what they lead
// to (device and inode, where they are there), with the first sheet of each.
class FileIndex
{
public:
    explicit FileIndex(const std::string& folder) : m_folder(folder) {}

    struct Key
    {
        std::string path;
        std::optional<std::pair<dev_t, ino_t>> file;
    };

    Key keyOf(const std::string& name) const
    {
        Key key{cleanFileName(name.starts_with('/') ? name : m_folder + "/" + name), std::nullopt};
        struct stat entry = {};
        if (::stat(name.c_str(), &entry) == 0)
            key.file = std::pair{entry.st_dev, entry.st_ino};
        return key;
    }

    // The sheet of the first file that is the same as key, or -1.
    std::ptrdiff_t find(const Key& key) const
    {
        const auto byPath = m_paths.find(key.path);
        std::ptrdiff_t found = byPath == m_paths.end() ? -1 : byPath->second;
        if (key.file) {
            const auto byFile = m_files.find(*key.file);
            if (byFile != m_files.end() && (found < 0 || byFile->second < found))
                found = byFile->second;
        }
        return found;
    }

    void add(const Key& key, std::ptrdiff_t sheet)
    {
        const auto [at, added] = m_paths.emplace(key.path, sheet);
        if (!added)
            at->second = std::min(at->second, sheet);
        if (key.file)
            m_files.emplace(*key.file, sheet); // keeps the first
    }

private:
    std::string m_folder;
    std::unordered_map<std::string, std::ptrdiff_t> m_paths;
    std::map<std::pair<dev_t, ino_t>, std::ptrdiff_t> m_files;
};

// Fewer names than this to a thread, and starting it costs more than it saves.
constexpr std::ptrdiff_t kNamesPerThread = 64;

// look(i) for every i in 0 .. count - 1, in even shares on up to jobs threads,
// this one among them.
template <class Look> void forEachIndex(std::ptrdiff_t count, int jobs, const Look& look)
{
    const std::ptrdiff_t threads =
        std::clamp<std::ptrdiff_t>(count / kNamesPerThread, 1, std::max(1, jobs));
    const auto share = [&](std::ptrdiff_t t) {
        for (std::ptrdiff_t i = count * t / threads; i < count * (t + 1) / threads; ++i)
            look(i);
    };
    std::vector<std::jthread> helpers;
    for (std::ptrdiff_t t = 1; t < threads; ++t)
        helpers.emplace_back(share, t);
    share(0);
}

// The file name in folder: "out/a.bmp" of "out/" or "out" and "a.bmp".
std::string inFolder(std::string folder, const std::string& name)
{
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    if (folder.empty())
        folder = std::string("."); // not = ".": GCC 12 warns of an overlap (-Wrestrict)
    return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// What a sheet that failed tells, from the exception in flight.
std::string sheetError()
{
    try {
        throw;
    } catch (const HuevaneError& e) {
        return e.text();
    } catch (const std::bad_alloc&) {
        return HuevaneError(HUEVANE_MESSAGE("Demos", "Out of memory.")).text();
    } catch (const std::exception& e) {
        // Nothing else is thrown here; should it be, the sheet fails, not the batch.
        return e.what();
    }
}

// The refusal of a picture that would be written over sheet other, or over
// the sheet itself for nullptr. The command line, which alone runs batches,
// says it in English.
std::string overSheet(const std::string& sheet, const std::string& picture,
                      const std::string* other)
{
    if (other == nullptr) {
        return Message(HUEVANE_MESSAGE("Demos", "Skipped \"%1\": its picture \"%2\" would be "
                                                "written over the sheet itself."),
                       {sheet, picture})
            .text();
    }
    return Message(HUEVANE_MESSAGE("Demos", "Skipped \"%1\": its picture \"%2\" would be "
                                            "written over the sheet \"%3\"."),
                   {sheet, picture, *other})
        .text();
}

} // namespace

std::vector<DemoBatchSheet> planDemoBatch(const std::vector<std::string>& sheets,
                                          const std::string& outDir, const std::string& extension,
                                          int jobs)
{
    // Relative names are taken from the working directory once.
    FileIndex inputs(absoluteFileName("."));
    FileIndex pictures = inputs;
    const auto count = std::ptrdiff_t(sheets.size());
    std::vector<DemoBatchSheet> plan(sheets.size());
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        plan[i].sheet = sheets[i];
        plan[i].picture = inFolder(outDir, std::string(baseNameOf(sheets[i])) + extension);
    }
    // What every name leads to, looked up on the batch's threads: a batch of
    // thousands of sheets would otherwise wait for that many pairs of look-ups
    // before the first sheet is begun.
    std::vector<FileIndex::Key> sheetKeys(static_cast<size_t>(count));
    std::vector<FileIndex::Key> pictureKeys(static_cast<size_t>(count));
    const std::vector<DemoBatchSheet>& planned = plan;
    forEachIndex(count, jobs, [&](std::ptrdiff_t i) {
        sheetKeys[size_t(i)] = inputs.keyOf(planned[size_t(i)].sheet);
        pictureKeys[size_t(i)] = inputs.keyOf(planned[size_t(i)].picture);
    });

    for (std::ptrdiff_t i = 0; i < count; ++i)
        inputs.add(sheetKeys[size_t(i)], i);
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        DemoBatchSheet& item = plan[size_t(i)];
        const std::string& sheet = sheets[size_t(i)];
        const FileIndex::Key& picture = pictureKeys[size_t(i)];
        const std::ptrdiff_t input = inputs.find(picture);
        const std::ptrdiff_t earlier = pictures.find(picture);
        if (input >= 0) {
            item.refusal =
                overSheet(sheet, item.picture, input == i ? nullptr : &sheets[size_t(input)]);
        } else if (earlier >= 0) {
            item.refusal = Message(HUEVANE_MESSAGE("Demos", "Skipped \"%1\": its picture would "
                                                            "replace the one of \"%2\"."),
                                   {sheet, sheets[size_t(earlier)]})
                               .text();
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

struct DemoBatch::Canvases
{
    BmpCanvas bmp;
    IndexCanvas indexed;
};

DemoBatch::DemoBatch(const DemoScript& script, bool oldPortraitLayout)
    : m_script(script), m_oldPortraitLayout(oldPortraitLayout),
      // The picture, its encoded file and the sheet's two copies.
      m_bytesPerSheet(largestDemoPixelCount(script) * 8 + 2 * geo::kMaxDocumentSize)
{}

int DemoBatch::threadsFor(int count, int jobs) const
{
    const std::int64_t fit = std::max<std::int64_t>(1, kBatchMemory / m_bytesPerSheet);
    return int(std::max<std::int64_t>(1, std::min({std::int64_t(jobs), std::int64_t(count), fit})));
}

void DemoBatch::run(int count, int jobs, const Open& open, const Deliver& deliver,
                    const Progress& progress, const Outcome& outcome) const
{
    runEach(
        count, jobs, open,
        [&](int index, const SheetDocument& document, DemoComposer& composer, Canvases&) {
            deliver(index, composer.compose(document, m_script, m_oldPortraitLayout).picture);
        },
        progress, outcome);
}

void DemoBatch::runBmp(int count, int jobs, const Open& open, const DeliverBmp& deliver,
                       const Progress& progress, const Outcome& outcome) const
{
    runEach(
        count, jobs, open,
        [&](int index, const SheetDocument& document, DemoComposer& composer, Canvases& canvases) {
            composer.composeBmp(document, m_script, m_oldPortraitLayout, canvases.bmp);
            deliver(index, canvases.bmp);
        },
        progress, outcome);
}

void DemoBatch::runIndexed(int count, int jobs, const Open& open,
                           const DeliverIndexed& deliverIndexed, const Deliver& deliver,
                           const Progress& progress, const Outcome& outcome) const
{
    runEach(
        count, jobs, open,
        [&](int index, const SheetDocument& document, DemoComposer& composer, Canvases& canvases) {
            IndexCanvas& canvas = canvases.indexed;
            if (composer.composeIndexed(document, m_script, m_oldPortraitLayout, canvas))
                deliverIndexed(index, canvas);
            else
                deliver(index, composer.compose(document, m_script, m_oldPortraitLayout).picture);
        },
        progress, outcome);
}

void DemoBatch::runEach(int count, int jobs, const Open& open, const Work& compose,
                        const Progress& progress, const Outcome& outcome) const
{
    if (count <= 0)
        return;
    // What the workers share, under the lock: the errors of finished sheets.
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::optional<std::string>> errors;
    errors.resize(size_t(count));
    int finished = 0;
    int next = 0;

    const auto work = [&] {
        DemoComposer composer;
        SheetDocument document;
        Canvases canvases;
        for (;;) {
            int index = 0;
            {
                const std::lock_guard<std::mutex> guard(lock);
                if (next == count)
                    return;
                index = next++;
            }
            std::string error = [&]() -> std::string {
                try {
                    open(index, document);
                    compose(index, document, composer, canvases);
                    return {};
                } catch (...) {
                    return sheetError();
                }
            }();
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

    // Made after what they share, so that they are joined before it goes.
    const WorkerThreads threads(work, threadsFor(count, jobs));

    int told = 0;  // outcomes told, in order
    int shown = 0; // finished sheets last told to progress
    while (told < count) {
        std::vector<std::pair<int, std::string>> ready;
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
