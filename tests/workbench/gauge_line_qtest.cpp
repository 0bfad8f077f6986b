// Gauge lines rewritten in place: only the digits of their numbers change,
// a size the line lacks is added with the line's own separator, and a line
// the host could not read is never rewritten.
#include <QTest>

#include "gauge_line.h"

using orrin::workbench::GaugeNumbers;

// Feeds single gauge lines and a small text to the functions that read and rewrite them, and
// compares the results byte for byte. The table test rewrites a line with new numbers and then
// reads the result back, so writer and reader must agree. The other tests cover reading alone and
// picking or replacing a line by its number. GaugeNumbers is made known to Qt's meta-type system
// here because it travels through a test table column.
Q_DECLARE_METATYPE(GaugeNumbers)

namespace {

// A size left out stays nullopt, which is not the same as 0: it stands for a line that names no
// width or height.
GaugeNumbers numbers(int x, int y, std::optional<int> w = {}, std::optional<int> h = {}) {
    return {x, y, w, h};
}

}  // namespace

class GaugeLineTest : public QObject {
    Q_OBJECT
   private slots:
    void rewrites_numbers_in_place_data();
    void rewrites_numbers_in_place();
    void reads_a_line_as_the_host_does();
    void lines_of_a_file();
};

void GaugeLineTest::rewrites_numbers_in_place_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<GaugeNumbers>("to");
    QTest::addColumn<QByteArray>("expected");  // empty: refused

    QTest::newRow("x moved") << QByteArray("gauge00=Orrin!Airspeed, 190, 110, 250, 250")
                             << numbers(200, 110, 250, 250)
                             << QByteArray("gauge00=Orrin!Airspeed, 200, 110, 250, 250");
    // Only the digits are exchanged: 20 becomes 30 and 110 becomes 9, while the tab, the spaces
    // and the carriage return stay where they were.
    QTest::newRow("spaces, case and CR kept")
        << QByteArray("  Gauge07 = Orrin!Clock ,20,\t110 \r") << numbers(30, 9)
        << QByteArray("  Gauge07 = Orrin!Clock ,30,\t9 \r");
    QTest::newRow("digits grow and shrink, signs too")
        << QByteArray("gauge02=Orrin!Clock, -5, 7, 90, 90") << numbers(-120, 7, 1000, 9)
        << QByteArray("gauge02=Orrin!Clock, -120, 7, 1000, 9");
    // The new fields go in before the carriage return; placed after it they would fall outside the
    // line's content.
    QTest::newRow("a size added") << QByteArray("gauge01=Orrin!Clock, 20, 110\r")
                                  << numbers(20, 110, 150, 150)
                                  << QByteArray("gauge01=Orrin!Clock, 20, 110, 150, 150\r");
    // Only the height is missing, and the line separates with a bare comma, so ",75" is added and
    // not ", 75".
    QTest::newRow("a height added with the line's separator")
        << QByteArray("gauge01=Orrin!Clock,20,110,150") << numbers(20, 110, 150, 75)
        << QByteArray("gauge01=Orrin!Clock,20,110,150,75");
    // These bytes are not valid UTF-8, so a trip through a decoded string could alter them. The
    // letter t also ends the hex escape; a letter from a to f in its place would be taken as part
    // of the number.
    QTest::newRow("bytes of another encoding kept")
        << QByteArray("gauge04=Orrin!Clock \xe9t\xe9, 1, 2") << numbers(3, 4)
        << QByteArray("gauge04=Orrin!Clock \xe9t\xe9, 3, 4");

    QTest::newRow("a number the host cannot read")
        << QByteArray("gauge02=Orrin!Clock, 3l0, 7") << numbers(10, 7) << QByteArray();
    // The new width of 10 would be fine; it is the line as it stands that rules out the rewrite.
    QTest::newRow("a width of 0") << QByteArray("gauge02=Orrin!Clock, 10, 7, 0, 5")
                                  << numbers(20, 7, 10, 5) << QByteArray();
    // The line has a width but the new numbers have none. Fields are replaced or added, not
    // removed, so this is refused.
    QTest::newRow("a size left out")
        << QByteArray("gauge02=Orrin!Clock, 10, 7, 50") << numbers(20, 7) << QByteArray();
    // Fields are told apart by position alone, so a lone 50 would be read back as the width.
    QTest::newRow("a height without a width")
        << QByteArray("gauge02=Orrin!Clock, 10, 7") << numbers(20, 7, {}, 50) << QByteArray();
    QTest::newRow("a comment") << QByteArray("; gauge02=Orrin!Clock, 10, 7") << numbers(20, 7)
                               << QByteArray();
    QTest::newRow("another key") << QByteArray("size_mm=10,7") << numbers(20, 7) << QByteArray();
    QTest::newRow("no module") << QByteArray("gauge02=Clock, 10, 7") << numbers(20, 7)
                               << QByteArray();
    QTest::newRow("six fields") << QByteArray("gauge02=Orrin!Clock, 1, 2, 3, 4, 5")
                                << numbers(20, 2, 3, 4) << QByteArray();
}

void GaugeLineTest::rewrites_numbers_in_place() {
    QFETCH(QByteArray, line);
    QFETCH(GaugeNumbers, to);
    QFETCH(QByteArray, expected);
    const auto rewritten = orrin::workbench::with_gauge_numbers(line.toStdString(), to);
    // An empty expectation marks a refusal, and the test must leave here because there is no
    // rewritten line to look into.
    if (expected.isEmpty()) {
        QVERIFY(!rewritten);
        return;
    }
    QVERIFY(rewritten.has_value());
    QCOMPARE(QByteArray::fromStdString(*rewritten), expected);
    // Reading the line back catches a rewrite that looks right but gives other numbers, a missing
    // size included.
    const auto read = orrin::workbench::read_gauge_line(*rewritten);
    QVERIFY(read.has_value());
    QCOMPARE(read->numbers, to);
}

void GaugeLineTest::reads_a_line_as_the_host_does() {
    // Blanks around the key, the module, the name and the numbers are dropped, as is the carriage
    // return, but the blank inside "KX165A Navcom1" belongs to the name.
    const auto line =
        orrin::workbench::read_gauge_line(" gauge12 = Orrin ! KX165A Navcom1 , 0,102, 500,161\r");
    QVERIFY(line.has_value());
    QCOMPARE(line->module, std::string("Orrin"));
    QCOMPARE(line->name, std::string("KX165A Navcom1"));
    QCOMPARE(line->numbers, numbers(0, 102, 500, 161));
    // A module with nothing after the exclamation mark names no gauge, so the line is not read.
    QVERIFY(!orrin::workbench::read_gauge_line("gauge12=Orrin!, 0, 0"));
}

void GaugeLineTest::lines_of_a_file() {
    using orrin::workbench::line_of;
    const std::string text = "[Window00]\r\n; a comment\r\ngauge00=Orrin!Clock, 1, 2\r\nlast";
    QCOMPARE(line_of(text, 3), std::optional<std::string_view>("gauge00=Orrin!Clock, 1, 2\r"));
    QCOMPARE(line_of(text, 4), std::optional<std::string_view>("last"));
    QCOMPARE(line_of(text, 5), std::nullopt);
    QCOMPARE(line_of(text, 0), std::nullopt);
    QCOMPARE(line_of("one\n", 2), std::nullopt);  // a final newline ends the last line

    // Since the carriage return belongs to the line, the replacement has to bring its own; without
    // it this one line would lose its CRLF ending.
    QCOMPARE(orrin::workbench::with_line(text, 3, "gauge00=Orrin!Clock, 10, 2\r"),
             std::string("[Window00]\r\n; a comment\r\ngauge00=Orrin!Clock, 10, 2\r\nlast"));
    // No newline is added to a last line that had none.
    QCOMPARE(orrin::workbench::with_line(text, 4, "end"),
             std::string("[Window00]\r\n; a comment\r\ngauge00=Orrin!Clock, 1, 2\r\nend"));
}

QTEST_MAIN(GaugeLineTest)
#include "gauge_line_qtest.moc"
