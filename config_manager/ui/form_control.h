// The window's close button: 18 x 18 pixels, its bitmap the three states
// "up", "move" and "down", 20 pixels apart. It always reacts to the mouse.
#pragma once

#include "image_button.h"

namespace trimset::ui {

class FormControl : public ImageButton {
    Q_OBJECT

   public:
    explicit FormControl(QWidget* parent = nullptr);

   protected:
    QRect BandOf(const QString& state) const override;
    bool LooksHovered() const override { return state() == QStringLiteral("move"); }
    bool LooksPressed() const override { return state() == QStringLiteral("down"); }
    QColor PlainFace() const override { return QColor(170, 30, 30); }
    void OnMouseLeave() override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

   private:
    bool pressed_here_ = false;
};

}  // namespace trimset::ui
