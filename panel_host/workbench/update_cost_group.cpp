#include "update_cost_group.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace orrin::workbench {

UpdateCostGroup::UpdateCostGroup(PanelSession& session, QWidget* parent)
    : QGroupBox("Update cost per gauge", parent), session_(session) {
    auto* layout = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setToolTip("Median time of one panel update over the last second, slowest first");
    layout->addWidget(list_);
    session_.host().set_update_profile(profile_);
    connect(&timer_, &QTimer::timeout, this, [this] { refresh(); });
    timer_.start(kRefreshIntervalMs);
}

void UpdateCostGroup::refresh() {
    // A reloaded module comes with a host of its own and without our profile:
    // time that one afresh, since the old gauges' records went with the old module.
    if (session_.host().update_profile() != profile_) {
        profile_ = std::make_shared<host::UpdateProfile>();
        session_.host().set_update_profile(profile_);
    }
    const QString loader = QString::fromStdString(host::loader_name(session_.host().module()));
    setTitle("Update cost per gauge (" + loader + ")");
    list_->clear();
    for (const host::UpdateProfile::GaugeCost& cost :
         profile_->costs(host::UpdateProfile::Clock::now()))
        list_->addItem(QString("%1 µs  %2")
                           .arg(cost.median_us, 8, 'f', 1)
                           .arg(QString::fromUtf8(cost.gauge->name)));
}

}  // namespace orrin::workbench
