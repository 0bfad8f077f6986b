// flightgear_group.h - the side panel's view of the link to FlightGear: its
// state ("waiting for FlightGear on 127.0.0.1:5500", "live", "link lost"),
// the packets a second, the last packet's age, the packets dropped, what the
// panel sent, and the tokens FlightGear cannot carry.
#pragma once

#include <QGroupBox>

#include "flightgear_link.h"

class QLabel;
class QListWidget;

namespace orrin::workbench {

class FlightGearGroup : public QGroupBox {
   public:
    // The link outlives the group.
    FlightGearGroup(const flightgear::FlightGearLink& link, QWidget* parent);

    // Shows the link as it is now (each workbench step calls it).
    void refresh();
    QString state_text() const;

   private:
    const flightgear::FlightGearLink& link_;
    QLabel* state_ = nullptr;
    QLabel* stream_ = nullptr;
    QLabel* writes_ = nullptr;
    QListWidget* not_carried_ = nullptr;
};

}  // namespace orrin::workbench
