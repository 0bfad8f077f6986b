// update_cost_group.h - the side panel's list of what each shown gauge's
// panel update costs: the median over the last second, slowest first,
// refreshed once a second, for the module as it runs (native or emulated).
#pragma once

#include <QGroupBox>
#include <QTimer>
#include <memory>

#include "panel_session.h"
#include "update_profile.h"

class QListWidget;

namespace orrin::workbench {

class UpdateCostGroup : public QGroupBox {
   public:
    static constexpr int kRefreshIntervalMs = 1000;

    // The session outlives the group.
    UpdateCostGroup(PanelSession& session, QWidget* parent);

    // Lists the costs now (the timer calls it; tests may too).
    void refresh();
    const QListWidget* list() const { return list_; }

   private:
    PanelSession& session_;
    // Shared with the host, which may outlive the group.
    std::shared_ptr<host::UpdateProfile> profile_ = std::make_shared<host::UpdateProfile>();
    QListWidget* list_ = nullptr;
    QTimer timer_;
};

}  // namespace orrin::workbench
