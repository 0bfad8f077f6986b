// The weight-over-CG envelope drawn with Qt's painter over the window's
// panel: the plot, the limit box with its weights and percentages, and the
// current loading as a dot in the CG line's colour. It shows what the core
// describes and nothing of its own.
#pragma once

#include <QWidget>
#include <optional>

#include "label_view.h"

namespace trimset::ui {

class CgEnvelopeView : public QWidget {
    Q_OBJECT

   public:
    explicit CgEnvelopeView(QWidget* parent = nullptr);

    void Show(const CgDescription& cg);

   protected:
    void paintEvent(QPaintEvent* event) override;

   private:
    std::optional<EnvelopeView> view_;
};

}  // namespace trimset::ui
