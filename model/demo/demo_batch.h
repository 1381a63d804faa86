// SPDX-License-Identifier: MIT
#pragma once

// One script composed for many sheets, on several threads. The sheets are
// independent: each picture depends on its sheet and the script alone, so the
// pictures are the same whatever the number of threads and whatever order the
// sheets finish in, and the outcomes are told in the order of the sheets.

#include "model/demo/demo_script.h"
#include "model/io/picture.h"

#include <functional>
#include <string>
#include <vector>

namespace huevane {

class BmpCanvas;
class DemoComposer;
class IndexCanvas;
class SheetDocument;

// Where one sheet's picture goes, decided before anything is written.
struct DemoBatchSheet
{
    std::string sheet;
    std::string picture;
    // Why the sheet is skipped without being read (its picture would replace
    // an input or another picture), or empty.
    std::string refusal;
};

// Each sheet's picture goes into outDir under the sheet's name with extension
// (".bmp", ".png") in place of its own. A picture that would be the same file
// as any sheet of the batch (the same device and inode, or the same path) is
// refused, and so is one that would be the same file as the picture of a
// sheet before it: nothing a batch reads, and no picture it writes, is ever
// written over. The names are looked up on up to jobs threads; the plan is
// the same for any number.
std::vector<DemoBatchSheet> planDemoBatch(const std::vector<std::string>& sheets,
                                          const std::string& outDir, const std::string& extension,
                                          int jobs = 1);

// How many threads a batch uses by default: the processors that this
// process may run on.
int defaultBatchJobs();

class DemoBatch
{
public:
    // Gives sheet index's document (on a worker thread). Throws HuevaneError.
    using Open = std::function<void(int index, SheetDocument& document)>;
    // Takes sheet index's picture (on a worker thread): writes it, for
    // example. Throws HuevaneError.
    using Deliver = std::function<void(int index, const Picture& picture)>;
    // Takes sheet index's picture drawn straight into the 24-bit BMP file it
    // is saved as (on a worker thread). Throws HuevaneError.
    using DeliverBmp = std::function<void(int index, const BmpCanvas& file)>;
    // Takes sheet index's picture drawn straight into the rows of the
    // indexed PNG it is saved as (on a worker thread). Throws HuevaneError.
    using DeliverIndexed = std::function<void(int index, const IndexCanvas& file)>;
    // On the calling thread, a few times a second and at the end: how many
    // sheets are finished, in whatever order.
    using Progress = std::function<void(int finished)>;
    // On the calling thread, in the order of the sheets, as soon as the
    // sheets before are told too (within a fraction of a second): an empty
    // error when sheet index's picture was delivered, else what went wrong.
    using Outcome = std::function<void(int index, const std::string& error)>;

    // The batch reads script, which must outlive it.
    DemoBatch(const DemoScript& script, bool oldPortraitLayout);

    // The threads a run of count sheets uses when asked for jobs: at most
    // jobs and count, and fewer when the script's pictures are so large that
    // so many at once would not fit in memory.
    int threadsFor(int count, int jobs) const;

    // Composes sheets 0 .. count - 1 on threadsFor(count, jobs) threads and
    // returns when every one is finished.
    void run(int count, int jobs, const Open& open, const Deliver& deliver,
             const Progress& progress, const Outcome& outcome) const;

    // The same with each picture drawn as a BMP file (DemoComposer::composeBmp).
    void runBmp(int count, int jobs, const Open& open, const DeliverBmp& deliver,
                const Progress& progress, const Outcome& outcome) const;

    // The same with each picture drawn into the rows of an indexed PNG
    // (DemoComposer::composeIndexed), and given to deliver as a picture
    // where it cannot be.
    void runIndexed(int count, int jobs, const Open& open, const DeliverIndexed& deliverIndexed,
                    const Deliver& deliver, const Progress& progress, const Outcome& outcome) const;

private:
    // The canvases a worker thread keeps from one sheet to the next.
    struct Canvases;
    // Composes and delivers sheet index's picture, opened as document, with a
    // worker thread's composer and canvases.
    using Work = std::function<void(int index, const SheetDocument& document,
                                    DemoComposer& composer, Canvases& canvases)>;
    void runEach(int count, int jobs, const Open& open, const Work& work, const Progress& progress,
                 const Outcome& outcome) const;

    const DemoScript& m_script;
    bool m_oldPortraitLayout;
    std::int64_t m_bytesPerSheet;
};

} // namespace huevane
