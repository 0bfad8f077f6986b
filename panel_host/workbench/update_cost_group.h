// update_cost_group.h - the side panel's list of what each shown gauge's
// panel update costs: the median over the last second, slowest first,
// refreshed once a second, for the module as it runs (native or emulated).
#pragma once

#include <QGroupBox>
#include <QTimer>

#include "panel_session.h"
#include "update_profile.h"

class QListWidget;

namespace orrin::workbench {

class UpdateCostGroup : public QGroupBox {
   public:
    static constexpr int kRefreshIntervalMs = 1000;

    UpdateCostGroup(PanelSession& session, QWidget* parent);
    ~UpdateCostGroup() override;

    // Lists the costs now (the timer calls it; tests may too).
    void refresh();
    const QListWidget* list() const { return list_; }

   private:
    PanelSession& session_;
    host::UpdateProfile profile_;
    QListWidget* list_ = nullptr;
    QTimer timer_;
};

}  // namespace orrin::workbench
