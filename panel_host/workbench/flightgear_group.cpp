/*
 * Shows the state of a FlightGear link as text in a group box. The constructor builds the labels
 * and fills the list of tokens that are not carried, once, from the link table. refresh then takes
 * one status snapshot from the link and rewrites the three labels; nothing here changes the link.
 */
#include "flightgear_group.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "link_table.h"
#include "simulator_variables.h"

namespace orrin::workbench {

FlightGearGroup::FlightGearGroup(const flightgear::FlightGearLink& link, QWidget* parent)
    : QGroupBox("FlightGear", parent), link_(link) {
    // The layout and widgets have this group as parent, so Qt deletes them with it.
    auto* layout = new QVBoxLayout(this);
    state_ = new QLabel(this);
    QFont bold = state_->font();
    bold.setBold(true);
    state_->setFont(bold);
    stream_ = new QLabel(this);
    writes_ = new QLabel(this);
    writes_->setWordWrap(true);
    not_carried_ = new QListWidget(this);
    not_carried_->setWordWrap(true);
    not_carried_->setToolTip("Tokens FlightGear has no value for: the simulator model keeps them");
    for (const flightgear::LinkRow& row : flightgear::link_rows()) {
        if (row.back != flightgear::Back::not_carried) continue;
        const OrrinTokenVariable* variable = find_token_variable(row.token);
        // A token without a known variable keeps its number and note, with the meaning left empty.
        // The note is passed with its length, so it needs no terminating zero.
        not_carried_->addItem(
            QString("%1 %2: %3")
                .arg(row.token)
                .arg(variable != nullptr ? QString::fromUtf8(variable->meaning) : QString())
                .arg(QString::fromUtf8(row.note.data(), static_cast<int>(row.note.size()))));
    }
    layout->addWidget(state_);
    layout->addWidget(stream_);
    layout->addWidget(writes_);
    layout->addWidget(new QLabel("Not carried:", this));
    layout->addWidget(not_carried_);
    // Comes last because it writes through the label pointers set above.
    refresh();
}

QString FlightGearGroup::state_text() const { return state_->text(); }

void FlightGearGroup::refresh() {
    const flightgear::LinkStatus status = link_.status();
    state_->setText(QString::fromStdString(flightgear::state_text(status)));
    QString stream = QString("%1 packets/s").arg(status.packets_per_second, 0, 'f', 0);
    // A negative age means there is none to show, so that part is left out.
    if (status.last_packet_age_s >= 0)
        stream += QString(", last %1 s ago").arg(status.last_packet_age_s, 0, 'f', 2);
    if (status.counts.bad() > 0) stream += QString(", %1 bad dropped").arg(status.counts.bad());
    stream_->setText(stream);
    QString writes = QString("%1 changes sent").arg(status.writes_sent);
    if (status.writes_failed > 0)
        writes += QString(", %1 not delivered: %2")
                      .arg(status.writes_failed)
                      .arg(QString::fromStdString(status.write_error));
    writes_->setText(writes);
}

}  // namespace orrin::workbench
