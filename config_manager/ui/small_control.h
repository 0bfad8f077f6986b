// The push button of Reset, Save and Exit: 211 x 51 pixels, its bitmap the
// three states "enabled", "highlight" and "mouse_down" stacked without gaps.
// After a press and release it shows "enabled" although the pointer stays;
// "highlight" comes back only after the pointer has left and returned.
#pragma once

#include "image_button.h"

namespace trimset::ui {

class SmallControl : public ImageButton {
    Q_OBJECT

   public:
    explicit SmallControl(const QString& plain_label, QWidget* parent = nullptr);

    bool btn_enabled() const { return btn_enabled_; }
    void set_btn_enabled(bool enabled);
    QString button_function() const { return button_function_; }
    void set_button_function(const QString& function) { button_function_ = function; }

    void end_sub_class() override;

   protected:
    QRect BandOf(const QString& state) const override;
    bool LooksHovered() const override { return state() == QStringLiteral("highlight"); }
    bool LooksPressed() const override { return state() == QStringLiteral("mouse_down"); }
    QColor PlainFace() const override { return QColor(50, 78, 130); }
    void OnMouseLeave() override;

    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

   private:
    void Click();

    bool btn_enabled_ = false;
    bool pressed_here_ = false;
    QString button_function_;
};

}  // namespace trimset::ui
