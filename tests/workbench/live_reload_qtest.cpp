// The watcher behind the workbench's live reload: a Panel.cfg written afresh
// in pieces is answered once, after its last piece, and a module rebuilt is
// told apart from a Panel.cfg saved.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <iterator>

#include "live_reload.h"

using orrin::workbench::LiveReload;

namespace {

// Long enough that a busy machine does not stall the test's writes by as much.
constexpr int kSettleMs = 700;
constexpr int kPieceMs = 50;

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

class LiveReloadTest : public QObject {
    Q_OBJECT
   private slots:
    void a_file_written_in_pieces_is_read_once_whole();
    void a_rebuilt_module_is_named();
};

void LiveReloadTest::a_file_written_in_pieces_is_read_once_whole() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    const std::filesystem::path panel = folder / "Panel.cfg";
    write(panel, "[Window00]\n");
    write(folder / "Orrin.gau", "module");
    LiveReload watcher(panel, folder / "Orrin.gau", kSettleMs);
    std::vector<std::string> read_at_signal;
    connect(&watcher, &LiveReload::changed, this,
            [&](bool) { read_at_signal.push_back(read(panel)); });

    // Removed and written anew, a piece at a time, over more than the settle
    // time; the last piece ends without a newline.
    std::filesystem::remove(panel);
    std::string whole;
    {
        std::ofstream out(panel, std::ios::binary);
        for (int i = 0; i < 2 * kSettleMs / kPieceMs; ++i) {
            const std::string piece = "gauge" + std::to_string(i) + "=Orrin!Clock, 0, 0\n";
            out << piece << std::flush;
            whole += piece;
            QTest::qWait(kPieceMs);
        }
        out << "gauge99=Orrin!Clock, 0, 0" << std::flush;
        whole += "gauge99=Orrin!Clock, 0, 0";
    }
    QTRY_COMPARE_WITH_TIMEOUT(read_at_signal.size(), std::size_t{1}, 10 * kSettleMs);
    QCOMPARE(read_at_signal.front(), whole);
    QTest::qWait(2 * kSettleMs);
    QCOMPARE(read_at_signal.size(), std::size_t{1});
}

void LiveReloadTest::a_rebuilt_module_is_named() {
    QTemporaryDir dir;
    const std::filesystem::path folder = dir.path().toStdString();
    write(folder / "Panel.cfg", "[Window00]\n");
    write(folder / "Orrin.gau", "module");
    LiveReload watcher(folder / "Panel.cfg", folder / "Orrin.gau", kSettleMs);
    QSignalSpy changed(&watcher, &LiveReload::changed);

    write(folder / "Orrin.gau", "module, rebuilt");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10 * kSettleMs);
    QCOMPARE(changed.front().front().toBool(), true);
    write(folder / "Panel.cfg", "[Window00]\nsize_mm=10,10\n");
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, 10 * kSettleMs);
    QCOMPARE(changed.back().front().toBool(), false);
}

QTEST_MAIN(LiveReloadTest)
#include "live_reload_qtest.moc"
