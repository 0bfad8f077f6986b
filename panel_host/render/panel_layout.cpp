#include "panel_layout.h"

#include <algorithm>
#include <cmath>

namespace orrin::render {

QRectF window_rect(const PanelWindow& window, QSize screen) {
    const QSizeF size(window.width, window.height);
    if (window.window_pos)
        return QRectF(QPointF(window.window_pos->first * screen.width(),
                              window.window_pos->second * screen.height()),
                      size);
    const int column = window.position % 3, row = window.position / 3;
    return QRectF(QPointF(column * (screen.width() - size.width()) / 2.0,
                          row * (screen.height() - size.height()) / 2.0),
                  size);
}

QRectF gauge_box(const PanelGauge& gauge, QSize natural, QPointF window_origin) {
    const double width = gauge.width.value_or(natural.width());
    const double height = gauge.height  ? *gauge.height
                          : gauge.width ? width * natural.height() / natural.width()
                                        : natural.height();
    return QRectF(window_origin + QPointF(gauge.x, gauge.y), QSizeF(width, height));
}

QRect whole_pixels(const QRectF& r) {
    // Held far inside int so that a wild Panel.cfg line stays defined.
    const auto edge = [](double v) {
        return std::isnan(v) ? 0 : static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
    };
    return QRect(QPoint(edge(r.left()), edge(r.top())),
                 QPoint(edge(r.right()) - 1, edge(r.bottom()) - 1));
}

}  // namespace orrin::render
