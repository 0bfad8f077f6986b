// Reading the panel again: which Panel.cfg can be used at all (a file that
// ends without a final newline can), the rule that refuses a panel read
// again and its message, and the module's private copies.
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "bitmap_store.h"
#include "host_error.h"
#include "panel_reload.h"

using orrin::workbench::panel_problems;
using orrin::workbench::PanelReload;

namespace {

// Creates the folders first, because a new Scratch has no Panel folder yet. Binary mode keeps the
// CRLF and UTF-16 rows as they are, byte for byte. The unnamed stream closes at the end of the
// statement, so the file is complete before anything reads it.
void write(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// Members are built in the order declared, each path from the one before, and destroyed in
// reverse, so reload goes before dir deletes the folder. Neither the panel nor the module exists
// until a test writes it.
struct Scratch {
    QTemporaryDir dir;
    std::filesystem::path folder = dir.path().toStdString();
    std::filesystem::path panel = folder / "Panel" / "Panel.cfg";
    std::filesystem::path module = folder / "Orrin.gau";
    PanelReload reload{module, panel};
};

const char* kMain = "[Window00]\nsize_mm=1000,800\nvisible=1\n";

}  // namespace

class PanelReloadTest : public QObject {
    Q_OBJECT
   private slots:
    // Qt Test finds this by name and runs read_panel once for each row, so the two slots must be
    // renamed together.
    void read_panel_data();
    void read_panel();
    void only_errors_refuse_a_panel();
    void module_copies_run_one_at_a_time();
};

void PanelReloadTest::read_panel_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");  // empty: read, with a clock at 20, 110
    QTest::newRow("a missing file") << false << QByteArray() << "cannot open";
    // [Window Titles] is not a numbered window section, so the file holds no window at all.
    QTest::newRow("no window") << true << QByteArray("[Window Titles]\nWindow00=Ma")
                               << "has no [WindowNN] sections";
    QTest::newRow("a main panel without a size")
        << true << QByteArray("[Window00]\nvisible=1\n") << "[Window00] has no size_mm";
    // The length is given because the text holds zero bytes, and a plain C string would end at the
    // first one. The six bytes are the byte order mark and then "[W", two bytes a letter.
    QTest::newRow("UTF-16") << true << QByteArray("\xff\xfe[\0W\0", 6)
                            << "line 1: the file is in UTF-16";
    QTest::newRow("no final newline")
        << true << QByteArray(kMain).append("gauge00=Orrin!Clock, 20, 110") << QString();
    // A carriage return left on the last value would spoil y, which must still read as 110 with no
    // finding.
    QTest::newRow("CRLF") << true
                          << QByteArray(
                                 "[Window00]\r\nsize_mm=600,300\r\nvisible=1\r\n"
                                 "gauge00=Orrin!Clock, 20, 110\r\n")
                          << QString();
}

void PanelReloadTest::read_panel() {
    QFETCH(bool, exists);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    Scratch scratch;
    // The "missing file" row skips this, so the read fails on opening the file.
    if (exists) write(scratch.panel, bytes.toStdString());
    if (!error.isEmpty()) {
        try {
            scratch.reload.read_panel();
            QFAIL("the Panel.cfg was read");
        } catch (const orrin::host::HostError& e) {
            QVERIFY2(QString(e.what()).contains(error), e.what());
        }
        // Rows that expect an error end here; going on would read the same bad file again outside
        // the try.
        return;
    }
    const auto config = scratch.reload.read_panel();
    QVERIFY(config->findings.empty());
    QCOMPARE(config->windows.size(), std::size_t{1});
    const auto& gauges = config->windows.front().gauges;
    QCOMPARE(gauges.size(), std::size_t{1});
    QCOMPARE(gauges.front().name, std::string("Clock"));
    QCOMPARE(gauges.front().x, 20);
    QCOMPARE(gauges.front().y, 110);
}

void PanelReloadTest::only_errors_refuse_a_panel() {
    Scratch scratch;
    orrin::host::PanelHost host(ORRIN_MODULE_PATH);
    const auto bitmaps = orrin::render::BitmapStore::for_module(
        host.module(), orrin::render::BitmapStore::default_folder(ORRIN_MODULE_PATH));

    // The simulator's own keys are no finding at all.
    write(scratch.panel, std::string(kMain) + "nomenu=1\nzorder=3\ngauge00=Orrin!Clock, 20, 110\n");
    auto config = scratch.reload.read_panel();
    const orrin::render::PanelLayout clean(host, *bitmaps, *config);
    // Two lists come from one layout: refusals() holds what stops a reload, panel_problems() what
    // is reported to the user. A warning shows up in the second only, as the next panel proves.
    QVERIFY(PanelReload::refusals(clean).empty());
    QVERIFY(panel_problems(clean).empty());

    // Warnings: the panel is taken, and each is listed in file order.
    write(scratch.panel, std::string(kMain) +
                             "gauge00=Orrin!Clock, 20, 110\n"
                             "gauge01=Orrin!Clok, 0, 0\n"
                             "visable=1\n");
    config = scratch.reload.read_panel();
    const orrin::render::PanelLayout warned(host, *bitmaps, *config);
    QVERIFY(PanelReload::refusals(warned).empty());
    const std::vector<std::string> expected = {
        "Panel.cfg line 5: no gauge named \"Clok\" in the module (did you mean \"Clock\"?)",
        "Panel.cfg line 6: key \"visable\" is not one the host reads (did you mean \"visible\"?); ignored",
    };
    QCOMPARE(panel_problems(warned), expected);
    // refused() only builds the text, so warnings serve as well as errors to check its layout: a
    // heading, then each problem on its own line behind two spaces.
    QCOMPARE(PanelReload::refused(expected),
             "The panel was not reloaded; the last good panel stays:\n  " + expected[0] + "\n  " +
                 expected[1] + "\n");
}

void PanelReloadTest::module_copies_run_one_at_a_time() {
    Scratch scratch;
    // There is no module file yet, so there is nothing to copy.
    QVERIFY_THROWS_EXCEPTION(orrin::host::HostError, scratch.reload.copy_module());
    // Any bytes will do, since these calls copy, delete and name files but load none.
    write(scratch.module, "the module's bytes");
    const std::filesystem::path first = scratch.reload.copy_module();
    scratch.reload.now_running(first);
    // The first copy is still the running one, so the second needs a name of its own to stand
    // beside it.
    const std::filesystem::path second = scratch.reload.copy_module();
    QVERIFY(first != second);
    QVERIFY(std::filesystem::exists(first) && std::filesystem::exists(second));

    // A copy that did not load goes; the one running stays.
    PanelReload::discard(second);
    QVERIFY(!std::filesystem::exists(second));
    QCOMPARE(scratch.reload.running_copy(), first);

    const std::filesystem::path third = scratch.reload.copy_module();
    // Only now is the first copy deleted: a caller makes the new copy, loads it, and reports it as
    // running last, so the old file lasts until its successor is in use.
    scratch.reload.now_running(third);
    QVERIFY(!std::filesystem::exists(first));
    QCOMPARE(scratch.reload.running_copy(), third);
    // The path of the copy in a loader's message is replaced by that of the module itself, the
    // file a user knows.
    QCOMPARE(scratch.reload.naming_module("cannot load " + third.string() + ": bad", third),
             "cannot load " + scratch.module.string() + ": bad");
}

QTEST_MAIN(PanelReloadTest)
#include "panel_reload_qtest.moc"
