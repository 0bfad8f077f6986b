// Gauges dragged in their window's Panel.cfg units: moves and resizes, with
// and without a grid, keeping the aspect or not, and drags that run away.
#include <QTest>
#include <limits>

#include "placement_drag.h"

using orrin::workbench::DragKind;
using orrin::workbench::DragRule;
using orrin::workbench::DragStart;
using orrin::workbench::GaugeNumbers;

// QVariant holds the values of a test's data table, so a type used in addColumn or QFETCH has to
// be known to Qt's meta-type system. Without these two lines the drag table would not compile.
Q_DECLARE_METATYPE(GaugeNumbers)
Q_DECLARE_METATYPE(DragKind)

class PlacementDragTest : public QObject {
    Q_OBJECT
   private slots:
    // Qt Test pairs slots by name: the one ending in _data fills a table, then the slot without
    // the suffix runs once for each row. Renaming one of a pair means renaming the other.
    void snapping_data();
    void snapping();
    void drags_data();
    void drags();
    void drawn_box_follows_the_numbers();
};

void PlacementDragTest::snapping_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("grid");
    QTest::addColumn<int>("snapped");
    QTest::newRow("no grid: the nearest unit") << 9.6 << 0 << 10;
    QTest::newRow("down to a grid line") << 37.0 << 25 << 25;
    QTest::newRow("up to a grid line") << 38.0 << 25 << 50;
    QTest::newRow("half way goes up") << 12.5 << 25 << 25;
    // -13 / 10 is -1.3, so the nearest line is -10; cutting toward negative infinity would give
    // -20.
    QTest::newRow("below zero") << -13.0 << 10 << -10;
    // Far beyond what an int holds, so the value has to be limited before it is converted. The
    // result is the limit itself, grid or not.
    QTest::newRow("a runaway value") << 1e300 << 10 << orrin::workbench::kMaxDraggedUnits;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 10 << 0;
}

void PlacementDragTest::snapping() {
    QFETCH(double, value);
    QFETCH(int, grid);
    QFETCH(int, snapped);
    QCOMPARE(orrin::workbench::snapped(value, grid), snapped);
}

void PlacementDragTest::drags_data() {
    QTest::addColumn<GaugeNumbers>("line");
    QTest::addColumn<double>("drawn_width");
    QTest::addColumn<double>("drawn_height");
    QTest::addColumn<DragKind>("kind");
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("grid");
    QTest::addColumn<bool>("keep_aspect");
    QTest::addColumn<GaugeNumbers>("expected");
    // Twice as wide as high, so with the aspect kept each height below is half the width.
    const GaugeNumbers sized{190, 110, 250, 125};
    // A line that gives no width or height. The drawn size, 139 by 238 in the rows that use it,
    // then stands in as the size the drag starts from.
    const GaugeNumbers own_size{20, 110, {}, {}};

    QTest::newRow("moved 10 right") << sized << 250.0 << 125.0 << DragKind::move << 10.2 << -0.3
                                    << 0 << true << GaugeNumbers{200, 110, 250, 125};
    // The new position is snapped, not the distance moved: 190 + 37 = 227 goes to 225, and 110 + 3
    // = 113 goes to 125.
    QTest::newRow("moved onto the grid") << sized << 250.0 << 125.0 << DragKind::move << 37.0 << 3.0
                                         << 25 << true << GaugeNumbers{225, 125, 250, 125};
    QTest::newRow("moved, its own size kept")
        << own_size << 139.0 << 238.0 << DragKind::move << -30.0 << 5.0 << 0 << true
        << GaugeNumbers{-10, 115, {}, {}};
    QTest::newRow("widened, the height following")
        << sized << 250.0 << 125.0 << DragKind::resize << 50.0 << 0.0 << 0 << true
        << GaugeNumbers{190, 110, 300, 150};
    // The right edge, 190 + 250 + 30 = 470, snaps to 475, which leaves a width of 285. The height
    // follows from the aspect, 142.5 rounded up to 143, so the bottom edge need not lie on the
    // grid.
    QTest::newRow("widened on the grid: the right edge snaps")
        << sized << 250.0 << 125.0 << DragKind::resize << 30.0 << 0.0 << 25 << true
        << GaugeNumbers{190, 110, 285, 143};
    // 139 + 61 = 200. The vertical 90 is ignored and the height stays unset, as the proportions
    // already give it.
    QTest::newRow("a gauge at its own size gets a width only")
        << own_size << 139.0 << 238.0 << DragKind::resize << 61.0 << 90.0 << 0 << true
        << GaugeNumbers{20, 110, 200, {}};
    QTest::newRow("free resize: both edges")
        << sized << 250.0 << 125.0 << DragKind::resize << 10.0 << -25.0 << 0 << false
        << GaugeNumbers{190, 110, 260, 100};
    // The edges snap separately: right 450 to 460, bottom 245 to 240, less the origin 190, 110.
    QTest::newRow("free resize on the grid")
        << sized << 250.0 << 125.0 << DragKind::resize << 10.0 << 10.0 << 20 << false
        << GaugeNumbers{190, 110, 270, 130};
    QTest::newRow("shrunk past nothing: one unit")
        << sized << 250.0 << 125.0 << DragKind::resize << -900.0 << -900.0 << 0 << false
        << GaugeNumbers{190, 110, 1, 1};
    // The smallest width is the grid step itself, 25, although the right edge at 215 is then off
    // the grid. The height is 12.5, rounded up to 13.
    QTest::newRow("shrunk past nothing on the grid: one step")
        << sized << 250.0 << 125.0 << DragKind::resize << -900.0 << 0.0 << 25 << true
        << GaugeNumbers{190, 110, 25, 13};
}

void PlacementDragTest::drags() {
    QFETCH(GaugeNumbers, line);
    QFETCH(double, drawn_width);
    QFETCH(double, drawn_height);
    QFETCH(DragKind, kind);
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, grid);
    QFETCH(bool, keep_aspect);
    QFETCH(GaugeNumbers, expected);
    const DragStart start{line, drawn_width, drawn_height};
    QCOMPARE(orrin::workbench::dragged(start, kind, dx, dy, DragRule{grid, keep_aspect}), expected);
}

void PlacementDragTest::drawn_box_follows_the_numbers() {
    using orrin::workbench::drawn_box;
    // The drawn size is what the box falls back on when the numbers carry no size.
    const DragStart own{{20, 110, {}, {}}, 139.0, 238.0};
    auto box = drawn_box(own, {30, 120, {}, {}});
    QCOMPARE(box.x, 30.0);
    QCOMPARE(box.width, 139.0);
    QCOMPARE(box.height, 238.0);
    box = drawn_box(own, {30, 120, 278, {}});
    // 278 is twice the drawn width of 139, so the height doubles as well, from 238 to 476.
    QCOMPARE(box.height, 476.0);  // the gauge's proportions
    box = drawn_box(own, {30, 120, 278, 100});
    QCOMPARE(box.height, 100.0);
}

// A Q_OBJECT class defined in a .cpp needs its generated code included in that same file, after
// the class; without the include below the program does not link.
QTEST_MAIN(PlacementDragTest)
#include "placement_drag_qtest.moc"
