// Gauge placements written into a Panel.cfg: only the line's numbers change,
// the file is replaced whole (nothing left beside it, its permissions kept),
// each move is undone byte for byte, and a file or line changed by someone
// else is left alone.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>

#include "placement_edits.h"

using orrin::workbench::GaugeNumbers;
using orrin::workbench::PlacedLine;
using orrin::workbench::PlacementEdits;

namespace {

// CRLF, a UTF-8 mark, comments and a byte of another encoding: all kept.
const std::string kPanel =
    "\xef\xbb\xbf[Window00]\r\n"
    "size_mm=1000,800\r\n"
    "; the main panel \xe9\r\n"
    "visible=1\r\n"
    "gauge00=Orrin!Airspeed,  190, 110, 250, 250 \r\n"
    "gauge01=Orrin!Clock, 20, 110\r\n";

const PlacedLine kAirspeed{5, {"Orrin", "Airspeed", {190, 110, 250, 250}}};

// Binary, so that CR LF pairs reach the comparisons unchanged on every platform.
std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the whole content. The temporary stream closes at the end of the statement, so the
// bytes are in the file before the next call reads it.
void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Changes the first match only. The searched text must occur, or std::string::replace throws
// out_of_range; the two leading spaces in "  190," are part of the match.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

// Each member is initialised from the one above it, so their order matters. The editor is built
// before the constructor body writes Panel.cfg, and the directory, declared first, is removed
// last.
struct Scratch {
    QTemporaryDir dir;
    std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::path panel = folder / "Panel.cfg";
    PlacementEdits edits{panel};
    Scratch() { write(panel, kPanel); }
    // Lists the folder so that a leftover temporary file would show up. The order is unspecified,
    // which is harmless while one name is expected.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

}  // namespace

// Every test builds its own Scratch, so none depends on the order in which they run.
class PlacementEditsTest : public QObject {
    Q_OBJECT
   private slots:
    void moves_are_written_in_place_and_undone_byte_for_byte();
    void a_line_changed_meanwhile_is_left_alone();
    void an_undo_after_someone_elses_save_is_refused();
    void the_line_for_the_clipboard();
};

void PlacementEditsTest::moves_are_written_in_place_and_undone_byte_for_byte() {
    Scratch scratch;
    using std::filesystem::perms;
    // A mode unlike the one a new file usually gets, so a replacement that did not copy the
    // permissions would show.
    const perms own = perms::owner_read | perms::owner_write | perms::group_read;
    std::filesystem::permissions(scratch.panel, own);
    // An empty string means success; otherwise place() and undo() return the message to show.
    QCOMPARE(scratch.edits.place(kAirspeed, {200, 110, 250, 250}), std::string());
    QCOMPARE(std::filesystem::status(scratch.panel).permissions(), own);
    const std::string moved = replaced(kPanel, "  190,", "  200,");
    QCOMPARE(read(scratch.panel), moved);
    QCOMPARE(scratch.files(), std::vector<std::string>{"Panel.cfg"});

    // Moved again before the panel was read again: the running panel still
    // has the old numbers, the file the ones just written.
    QCOMPARE(scratch.edits.place(kAirspeed, {200, 110, 300, 300}), std::string());
    // The trailing space before the line end belongs to the match, so this also checks that it
    // survives.
    QCOMPARE(read(scratch.panel), replaced(moved, "250, 250 ", "300, 300 "));

    // Steps come back newest first: the size returns to 250, 250 while x stays 200, and the second
    // undo restores 190.
    QCOMPARE(scratch.edits.undo(), std::string());
    QCOMPARE(read(scratch.panel), moved);
    QCOMPARE(scratch.edits.undo(), std::string());
    QCOMPARE(read(scratch.panel), kPanel);
    QVERIFY(!scratch.edits.can_undo());
}

void PlacementEditsTest::a_line_changed_meanwhile_is_left_alone() {
    Scratch scratch;
    // 195 is neither the number the running panel has nor one this editor wrote, so the line
    // counts as someone else's.
    const std::string edited = replaced(kPanel, "  190,", "  195,");
    write(scratch.panel, edited);
    const std::string error = scratch.edits.place(kAirspeed, {200, 110, 250, 250});
    QVERIFY2(error.find("Panel.cfg line 5 is no longer the gauge line") == 0, error.c_str());
    QCOMPARE(read(scratch.panel), edited);

    // Nor is a line the host could not read rewritten.
    const std::string unreadable = replaced(kPanel, "  190,", "  1x0,");
    write(scratch.panel, unreadable);
    QVERIFY(!scratch.edits.place(kAirspeed, {200, 110, 250, 250}).empty());
    QCOMPARE(read(scratch.panel), unreadable);
    // Refused placements record no step; otherwise an undo could write back a text that was never
    // replaced.
    QVERIFY(!scratch.edits.can_undo());

    std::filesystem::remove(scratch.panel);
    QVERIFY(scratch.edits.place(kAirspeed, {200, 110, 250, 250}).find("cannot read") == 0);
}

void PlacementEditsTest::an_undo_after_someone_elses_save_is_refused() {
    Scratch scratch;
    QCOMPARE(scratch.edits.place(kAirspeed, {200, 110, 250, 250}), std::string());
    // The added line leaves the moved gauge alone, yet the undo is still refused: it compares the
    // whole file, since putting the old bytes back would lose gauge02.
    const std::string saved = read(scratch.panel) + "gauge02=Orrin!Clock, 400, 110\r\n";
    write(scratch.panel, saved);
    const std::string error = scratch.edits.undo();
    QVERIFY2(error.find("was changed since") != std::string::npos, error.c_str());
    QCOMPARE(read(scratch.panel), saved);
    // The refused step is dropped as well, so undo is not offered again for it.
    QVERIFY(!scratch.edits.can_undo());
}

void PlacementEditsTest::the_line_for_the_clipboard() {
    Scratch scratch;
    // The text comes as it stands in the file, double space and trailing space included, but
    // without the CR LF.
    QCOMPARE(scratch.edits.text(kAirspeed),
             std::optional<std::string>("gauge00=Orrin!Airspeed,  190, 110, 250, 250 "));
    const PlacedLine clock{6, {"Orrin", "Clock", {20, 110, {}, {}}}};
    QCOMPARE(scratch.edits.text(clock), std::optional<std::string>("gauge01=Orrin!Clock, 20, 110"));
    const PlacedLine elsewhere{4, {"Orrin", "Clock", {20, 110, {}, {}}}};
    QCOMPARE(scratch.edits.text(elsewhere), std::nullopt);
}

QTEST_MAIN(PlacementEditsTest)
#include "placement_edits_qtest.moc"
