/*
 * Ties the edit check box, grid box, line field and buttons to the view and to the file edits. The
 * view reports a new selection or a finished drag by signal; the group answers by reading the
 * picked line from the file again and setting which buttons work. Results of a drag, a copy or an
 * undo go through tell, which shows them here and passes them on as message.
 */
#include "placement_group.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>

namespace orrin::workbench {

PlacementGroup::PlacementGroup(PanelView& view, PlacementEdits& edits, QWidget* window,
                               QWidget* parent)
    : QGroupBox("Place gauges", parent), view_(view), edits_(edits) {
    auto* form = new QFormLayout(this);
    edit_ = new QCheckBox("Move and resize gauges (F3)", this);
    edit_->setToolTip(
        "Drag a gauge to move it, its corner to resize it (Shift: any proportions); "
        "its Panel.cfg line is written when the button is released");
    grid_ = new QSpinBox(this);
    grid_->setRange(0, kMaxGrid);
    grid_->setSuffix(" units");
    // Qt shows this text in place of the number at the minimum, here 0.
    grid_->setSpecialValueText("none");
    line_ = new QLineEdit(this);
    line_->setReadOnly(true);
    note_ = new QLabel(this);
    note_->setWordWrap(true);
    copy_ = new QPushButton("Copy line", this);
    undo_ = new QPushButton("Undo move (Ctrl+Z)", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(undo_);
    form->addRow(edit_);
    form->addRow("Grid", grid_);
    form->addRow("Line", line_);
    form->addRow(buttons);
    form->addRow(note_);

    // Slots run in the order they were connected, so the view has switched mode before refresh
    // asks it for its selected line.
    connect(edit_, &QCheckBox::toggled, &view_, &PanelView::set_editing);
    connect(edit_, &QCheckBox::toggled, this, &PlacementGroup::refresh);
    connect(grid_, &QSpinBox::valueChanged, &view_, &PanelView::set_grid);
    connect(copy_, &QPushButton::clicked, this, &PlacementGroup::copy_line);
    connect(undo_, &QPushButton::clicked, this, &PlacementGroup::undo);
    connect(&view_, &PanelView::selection_changed, this, &PlacementGroup::refresh);
    connect(&view_, &PanelView::placed, this, &PlacementGroup::placed);
    // The key flips the check box and not the view, so box and view cannot disagree: toggled
    // carries the change on.
    connect(new QShortcut(QKeySequence(kEditKey), window), &QShortcut::activated, edit_,
            &QCheckBox::toggle);
    connect(new QShortcut(QKeySequence::Undo, window), &QShortcut::activated, this,
            &PlacementGroup::undo);
    // Sets the buttons and the line field for the start, before any signal has come.
    refresh();
}

void PlacementGroup::refresh() {
    const auto line = view_.selected_line();
    const auto text = line ? edits_.text(*line) : std::nullopt;
    line_->setText(text ? QString::fromStdString(*text) : QString());
    line_->setPlaceholderText(edit_->isChecked() ? "press a gauge to pick its line" : QString());
    line_->setToolTip(text ? QString("Panel.cfg line %1").arg(line->number) : QString());
    copy_->setEnabled(text.has_value());
    undo_->setEnabled(edits_.can_undo());
}

void PlacementGroup::copy_line() {
    const auto line = view_.selected_line();
    // Read again at the click, so the clipboard gets the file's present text even if the field
    // shows an older one.
    const auto text = line ? edits_.text(*line) : std::nullopt;
    if (!text) return;
    QGuiApplication::clipboard()->setText(QString::fromStdString(*text));
    tell("Copied: " + QString::fromStdString(*text));
}

void PlacementGroup::undo() {
    // The shortcut stays active while the button is disabled, so an empty undo list has to be
    // caught here.
    if (!edits_.can_undo()) return;
    const std::string error = edits_.undo();
    tell(error.empty() ? QString("Move undone; the panel is read again")
                       : QString::fromStdString(error));
}

void PlacementGroup::placed(int line, const QString& error) {
    tell(error.isEmpty() ? QString("Panel.cfg line %1 written; the panel is read again").arg(line)
                         : error);
}

void PlacementGroup::tell(const QString& text) {
    note_->setText(text);
    // Needed after failures too: an undo refused because the file changed empties the undo list,
    // and the button must follow.
    refresh();
    emit message(text);
}

}  // namespace orrin::workbench
