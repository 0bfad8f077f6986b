// Drawing only what changed since the last frame must give the pixels of a
// full redraw: the sample panel in cruise, its needles and texts moved, a
// window shown, and a screen drawn on by someone else in between.
#include <gtest/gtest.h>

#include <QPainter>
#include <filesystem>

#include "bitmap_store.h"
#include "panel_config.h"
#include "panel_host.h"
#include "panel_layout.h"
#include "panel_renderer.h"
#include "render_support.h"
#include "simulator_variables.h"

namespace orrin::test {
namespace {

struct SamplePanel {
    host::PanelHost host{ORRIN_MODULE_PATH};
    render::BitmapStore bitmaps{render::BitmapStore::default_folder(ORRIN_MODULE_PATH)};
    host::PanelConfig config = host::read_panel_config(
        std::filesystem::path(ORRIN_SAMPLE_AIRCRAFT) / "Panel" / "Panel.cfg");
    render::PanelLayout layout{host, bitmaps, config};
    render::PanelRenderer renderer{host, bitmaps, layout};
    render::PanelRenderer reference{host, bitmaps, layout};  // always draws everything

    SamplePanel() {
        layout.seed_windows();
        move(0);
    }

    void move(int step) {
        host.tokens().set_float64(ORRIN_TOKEN_INDICATED_AIRSPEED_KT, 90.0 + 7 * step);
        host.tokens().set_float64(ORRIN_TOKEN_INDICATED_ALTITUDE_FT, 2500.0 + 130 * step);
        host.tokens().set_float64(ORRIN_TOKEN_ENGINE_RPM, 2100.0 + 90 * step);
        for (GAUGEHDR* g : layout.shown_gauges()) host.update(g);
    }

    QImage full() {
        QImage image(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
        reference.render_into(image);
        return image;
    }
};

TEST(ChangedRedraw, GivesThePixelsOfAFullRedraw) {
    SamplePanel panel;
    QImage screen(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
    panel.renderer.render_changes_into(screen);  // first frame: everything
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        panel.move(step);
        if (step == 2) panel.host.set_window_visible(30, !panel.host.window_visible(30));
        panel.renderer.render_changes_into(screen);
        const QImage expected = panel.full();
        EXPECT_TRUE(screen == expected);
    }
}

TEST(ChangedRedraw, AScreenDrawnOnSinceIsDrawnAgainWhole) {
    SamplePanel panel;
    QImage screen(QSize(1920, 1080), QImage::Format_ARGB32_Premultiplied);
    panel.renderer.render_changes_into(screen);
    {
        QPainter scribble(&screen);
        scribble.fillRect(QRect(0, 0, 1920, 1080), Qt::magenta);
    }
    panel.renderer.render_changes_into(screen);  // nothing moved, but the screen is not ours
    EXPECT_TRUE(screen == panel.full());
}

}  // namespace
}  // namespace orrin::test
