// SPDX-License-Identifier: MIT
// The editor as a whole: the input is a sequence of operations on one open
// sheet, made through the editor layer as the window makes them (presses and
// releases on the grid in each edit mode, sliders, the picker, the Palette
// panel's commands, band moves, palette imports from bytes of the input,
// undo, redo, jumps to a History row, Save As and reopen, the portrait
// setting, the live demo). After every operation, with no press held:
// - undo back to the start gives the bytes as opened (or, once older steps
//   were dropped, the bytes of the step the history now starts at), every
//   row of the history keeps the bytes it had, and redo to the end and back
//   gives the bytes before;
// - the history keeps no more than its budget;
// - the headers, before the colour table, never change, nor does the size;
// - a composition of the live demo is the same whatever lies around the sheet
//   in memory, so it never reads outside it.

#include "editor/demo_runner.h"
#include "editor/model_text.h"
#include "editor/palette_editor.h"
#include "editor/sheet_session.h"
#include "model/demo/demo_composer.h"
#include "model/demo/script_parser.h"
#include "model/huevane_error.h"
#include "model/palette/palette_format.h"
#include "model/sheet/geometry.h"
#include "support/sheet_builder.h"
#include "tools/sample_sheet.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using namespace huevane;

// A failed check names its line before it stops.
void checkAt(bool ok, int line)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_editor: check failed at line %d\n", line);
        __builtin_trap();
    }
}
#define check(ok) checkAt((ok), __LINE__)

// The operations, one byte each, followed by their arguments.
enum Op : std::uint8_t {
    kSelect,
    kMode,
    kPressGrid,
    kReleaseGrid,
    kPressSlider,
    kMoveSlider,
    kReleaseSlider,
    kPressPicker,
    kMovePicker,
    kReleasePicker,
    kCopySingle,
    kCopyRow,
    kNullPalette,
    kConvert,
    kRevert,
    kImport,
    kUndo,
    kRedo,
    kJump,
    kSaveAsReopen,
    kTogglePortrait,
    kComposeLive,
    kPickFromSheet,
    kEnterColour,
    kOpCount
};

// No input runs more operations: every one walks the whole history.
constexpr int kMaxOperations = 160;
// Small enough that long inputs drop older steps; larger than any one step.
constexpr qint64 kBudget = qint64(1) << 20;

class Reader
{
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    int byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    QByteArray bytes(std::size_t n)
    {
        n = std::min(n, m_size - m_at);
        QByteArray b(reinterpret_cast<const char*>(m_data + m_at), qsizetype(n));
        m_at += n;
        return b;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// The sheets an input may open: the sample, a patterned standard sheet, one
// just tall enough for the band moves, and a small odd one with trailing
// bytes that refuses them.
QByteArray drawSheet(int choice)
{
    switch (choice) {
    case 0:
        return sample::makeSampleSheet();
    case 1:
        return testsupport::patternedSheet();
    case 2: {
        QByteArray b = testsupport::patternedSheet();
        b = b.left(geo::kBandDocumentMinimum);
        testsupport::putU32(b, 2, quint32(b.size()));
        testsupport::putU32(b, 22, 232);
        testsupport::putU32(b, 34, quint32(b.size() - geo::kPixelOffset));
        return b;
    }
    default: {
        QByteArray b = testsupport::blankSheet(37, 21, 3);
        for (int e = 0; e < 256; ++e)
            testsupport::setEntry(b, e, e, 255 - e, (e * 29) & 0xFF, e & 7);
        for (qsizetype i = geo::kPixelOffset; i < b.size(); ++i)
            b[i] = char(i * 13);
        return b;
    }
    }
}

// The scripts the live demo may compose: cells of frames at two sizes, a
// portrait, copies beyond the sheet, and a sheet-covering copy.
const char* const kScripts[] = {
    R"(Col(4)
XPadding(8)
Background(303030)
Copy(0,0,32,40,0,0,2)
Copy(32, 0, 32, 40, 64, 0, 2)
Portrait(128,0,1)
)",
    R"(Palettes(6)
Copy(200,440,100,100,0,0,2)
Copy(2147483647,2147483647,10,10,0,0,1)
)",
    R"(Col(2)
Portrait(0,0,2)
Copy(250,480,40,40,64,0,1)
)",
    R"(Col(3)
Copy(0,0,256,600,0,0,1)
)",
};

const QByteArray& sheetFor(int choice)
{
    static const std::array<QByteArray, 4> sheets = {drawSheet(0), drawSheet(1), drawSheet(2),
                                                     drawSheet(3)};
    return sheets[size_t(choice % 4)];
}

const PaletteFormat& formatFor(int choice)
{
    switch (choice % 4) {
    case 0:
        return gplPaletteFormat();
    case 1:
        return jascPalPaletteFormat();
    case 2:
        return actPaletteFormat();
    default:
        return hexPaletteFormat();
    }
}

struct Composition
{
    DemoResult result;
    QString error;

    bool operator==(const Composition& o) const
    {
        return error == o.error && result.picture == o.result.picture &&
               result.layout.width == o.result.layout.width &&
               result.layout.height == o.result.layout.height &&
               result.layout.cellOrigin == o.result.layout.cellOrigin;
    }
};

template <class Compose> Composition composition(Compose&& compose)
{
    Composition c;
    try {
        c.result = compose();
    } catch (const HuevaneError& e) {
        c.error = toQString(e.text());
    }
    return c;
}

// The composition of script on a copy of sheet that lies between guard bytes
// of fill.
Composition guarded(const SheetDocument& sheet, const DemoScript& script, bool oldMode, char fill)
{
    constexpr qsizetype kGuard = 1 << 16;
    const std::span<const std::uint8_t> bytes = sheet.bytes();
    const auto memory =
        std::make_shared<std::vector<std::uint8_t>>(bytes.size() + 2 * kGuard, std::uint8_t(fill));
    std::memcpy(memory->data() + kGuard, bytes.data(), bytes.size());
    SheetDocument copy;
    copy.replace(SharedBytes(std::shared_ptr<const std::uint8_t>(memory, memory->data() + kGuard),
                             bytes.size()),
                 sheet.header(), sheet.path());
    DemoComposer composer;
    return composition([&] { return composer.compose(copy, script, oldMode); });
}

class Run
{
public:
    Run(const QString& folder, int sheetChoice, int scriptChoice)
        : m_folder(folder), m_editor(m_session), m_runner(m_session)
    {
        m_session.history().setByteBudget(kBudget);
        connect();
        const QByteArray& bytes = sheetFor(sheetChoice);
        m_session.setOldPortraitLayout((scriptChoice & 0x80) != 0);
        m_session.openDocument(testsupport::documentOf(bytes, m_folder + "/opened.bmp"));
        opened();
        const QString script = m_folder + QStringLiteral("/live%1.script").arg(scriptChoice % 4);
        m_runner.runScript(script);
        m_script = parseScript(toUtf8(script));
    }

    void operate(Reader& in);
    void checkHistory();

private:
    void connect()
    {
        QObject::connect(&m_session.history(), &EditHistory::baseLabelChanged, [this] {
            if (m_session.history().baseLabel() != m_label)
                m_dropped = true;
        });
    }
    void opened()
    {
        m_opened = toQByteArray(m_session.document().bytes());
        m_states = {m_opened};
        m_label = m_session.history().baseLabel();
        m_dropped = false;
        m_low = 0;
        m_edited = false;
    }
    QByteArray bytes() const { return toQByteArray(m_session.document().bytes()); }
    QUndoStack& stack() { return m_session.history().stack(); }
    void cellGesture(EditMode mode, Reader& in);
    void importFrom(Reader& in);
    void saveAsAndReopen();
    void composeLive();
    void checkBytes(const QByteArray& b) const;

    QString m_folder;
    SheetSession m_session;
    PaletteEditor m_editor;
    DemoRunner m_runner;
    DemoScript m_script;
    QByteArray m_opened;
    QString m_label;
    // The bytes at every index of the history when it was last walked.
    std::vector<QByteArray> m_states;
    bool m_dropped = false;
    // The lowest index of the history since the last walk, and whether an
    // operation that may edit ran since.
    int m_low = 0;
    bool m_edited = false;
};

void Run::cellGesture(EditMode mode, Reader& in)
{
    const int from = in.byte();
    const int to = in.byte();
    m_editor.setMode(mode);
    m_editor.pressGrid((from % 16) * 12 + 3, (from / 16) * 12 + 3);
    m_editor.releaseGrid((to % 16) * 12 + 8, (to / 16) * 12 + 8);
}

void Run::importFrom(Reader& in)
{
    const PaletteFormat& format = formatFor(in.byte());
    const QByteArray file = in.bytes(size_t(in.byte()) * 4);
    QList<ColorValue> colours;
    try {
        colours = toQList(format.read(toBytes(file)));
    } catch (const HuevaneError&) {
        return;
    }
    const QByteArray before = bytes();
    try {
        m_editor.importPalette(colours);
    } catch (const HuevaneError&) {
        check(bytes() == before);
    }
}

void Run::saveAsAndReopen()
{
    const QString path = m_folder + QStringLiteral("/saved.bmp");
    m_session.saveAs(path);
    check(!m_session.isModified());
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    check(file.readAll() == bytes());
    file.close();
    // The open selects entry 0, which writes it back in 5-bit precision.
    QByteArray expected = bytes();
    setEntryColor(reinterpret_cast<quint8*>(expected.data()) + geo::colorEntryOffset(0),
                  quantisedColor(m_session.document().color(0)));
    m_session.openSheet(path);
    check(bytes() == expected);
    opened();
}

void Run::composeLive()
{
    m_runner.setLive(true);
    const Composition live = composition([&] { return m_runner.composeLive(); });
    const bool oldMode = m_session.oldPortraitLayout();
    check(live == guarded(m_session.document(), m_script, oldMode, '\0'));
    check(live == guarded(m_session.document(), m_script, oldMode, '\xff'));
    check(live.error.isEmpty() == m_runner.isLive());
}

void Run::operate(Reader& in)
{
    const int op = in.byte() % kOpCount;
    const auto channel = [&] { return Channel(in.byte() % 3); };
    const auto point = [&] { return std::pair{in.byte() - 16, in.byte() - 16}; };
    const auto tryCommand = [&](auto&& command) {
        const QByteArray before = bytes();
        try {
            command();
        } catch (const HuevaneError&) {
            check(bytes() == before);
            check(m_session.document().size() < geo::kBandDocumentMinimum);
        }
    };
    m_edited = m_edited || (op != kUndo && op != kRedo && op != kJump && op != kComposeLive);
    switch (Op(op)) {
    case kSelect:
        m_editor.selectEntry(in.byte());
        break;
    case kMode:
        m_editor.setMode(EditMode(in.byte() % 3));
        break;
    case kPressGrid: {
        const auto [x, y] = point();
        m_editor.pressGrid(x, y);
        break;
    }
    case kReleaseGrid: {
        const auto [x, y] = point();
        m_editor.releaseGrid(x, y);
        break;
    }
    case kPressSlider:
        m_editor.pressSlider(channel());
        break;
    case kMoveSlider: {
        const Channel c = channel();
        m_editor.setChannel(c, in.byte() % 32);
        break;
    }
    case kReleaseSlider:
        m_editor.releaseSlider(channel());
        break;
    case kPressPicker: {
        const auto [x, y] = point();
        m_editor.pressPicker(x, y);
        break;
    }
    case kMovePicker: {
        const auto [x, y] = point();
        m_editor.movePicker(x, y);
        break;
    }
    case kReleasePicker: {
        const auto [x, y] = point();
        m_editor.releasePicker(x, y);
        break;
    }
    case kCopySingle:
        cellGesture(EditMode::CopySingle, in);
        break;
    case kCopyRow:
        cellGesture(EditMode::CopyRow, in);
        break;
    case kNullPalette:
        m_session.nullPalette();
        break;
    case kConvert:
        tryCommand([&] { m_session.convertToNewLayout(); });
        break;
    case kRevert:
        tryCommand([&] { m_session.revertToOldLayout(); });
        break;
    case kImport:
        importFrom(in);
        break;
    case kUndo:
        m_session.undo();
        break;
    case kRedo:
        m_session.redo();
        break;
    case kJump:
        stack().setIndex(in.byte() % (stack().count() + 1));
        break;
    case kSaveAsReopen:
        saveAsAndReopen();
        break;
    case kTogglePortrait:
        m_session.setOldPortraitLayout(!m_session.oldPortraitLayout());
        break;
    case kComposeLive:
        composeLive();
        break;
    case kPickFromSheet: {
        const int x = in.byte();
        const int y = in.byte() * 2;
        m_editor.pickFromSheet(QPoint(x, y));
        break;
    }
    case kEnterColour: {
        const int r = in.byte();
        const int g = in.byte();
        m_editor.enterColor(makeColor(r, g, in.byte()));
        break;
    }
    case kOpCount:
        break;
    }
    m_low = std::min(m_low, stack().index());
    checkBytes(bytes());
    check(m_session.history().keptBytes() <= m_session.history().byteBudget());
}

void Run::checkBytes(const QByteArray& b) const
{
    check(b.size() == m_opened.size());
    check(std::memcmp(b.constData(), m_opened.constData(), geo::kColorTableOffset) == 0);
}

// Undo to the first row and redo to the last, keeping the bytes of each row,
// then back to where the history was.
void Run::checkHistory()
{
    if (m_session.history().inStep())
        return;
    const QByteArray now = bytes();
    const int index = stack().index();
    const int count = stack().count();
    std::vector<QByteArray> walk(size_t(count) + 1);
    walk[size_t(index)] = now;
    for (int i = index - 1; i >= 0; --i) {
        stack().setIndex(i);
        walk[size_t(i)] = bytes();
        checkBytes(walk[size_t(i)]);
    }
    for (int i = 1; i <= count; ++i) {
        stack().setIndex(i);
        if (i > index)
            walk[size_t(i)] = bytes();
        else
            check(bytes() == walk[size_t(i)]);
        checkBytes(bytes());
    }
    stack().setIndex(index);
    check(bytes() == now);

    if (!m_dropped)
        check(walk[0] == m_opened);
    if (!m_edited) {
        // Undo, redo and jumps keep every row.
        check(walk == m_states);
    } else if (!m_dropped) {
        // Rows up to the lowest index an edit could start from keep their bytes.
        for (int j = 0; j < m_low && j < int(walk.size()); ++j)
            check(walk[size_t(j)] == m_states[size_t(j)]);
    }
    m_states = std::move(walk);
    m_low = index;
    m_edited = false;
}

QString folder()
{
    static QTemporaryDir dir;
    static const bool written = [] {
        for (int i = 0; i < 4; ++i) {
            QFile f(dir.path() + QStringLiteral("/live%1.script").arg(i));
            check(f.open(QIODevice::WriteOnly) && f.write(kScripts[i]) > 0);
        }
        return true;
    }();
    check(written && dir.isValid());
    return dir.path();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_editor";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    Reader in(data, size);
    const int sheet = in.byte();
    const int script = in.byte();
    Run run(folder(), sheet, script);
    for (int i = 0; i < kMaxOperations && !in.done(); ++i) {
        run.operate(in);
        run.checkHistory();
    }
    return 0;
}
