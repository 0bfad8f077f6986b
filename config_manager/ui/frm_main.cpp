/*
 * Builds the main window from the layout tables and keeps its controls in step with form_, which
 * holds the state. User actions go to form_ first, and then ShowLoadManager, ShowLabels or
 * ShowOptions copy the result back into the controls. Main gives the order of a start: construct,
 * read the aircraft, show, then MarkShown. The window has no frame, so it handles its own
 * dragging, and it paints a plain ground when the background picture cannot be loaded.
 */
#include "frm_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "cg_envelope_view.h"
#include "form_layout.h"
#include "icon_pixels.h"
#include "image_button.h"
#include "label_view.h"
#include "ui_messages.h"
#include "windows_colour.h"

namespace trimset::ui {
namespace {

QString Text(std::string_view text) {
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect At(const layout::Rect& at) { return QRect(at.left, at.top, at.width, at.height); }

// Fonts keep the pixel sizes they have at 96 dpi whatever the display's
// logical resolution, so that the layout keeps matching the background.
// Where Tahoma is not installed, the nearest faces of similar width.
QFont Tahoma(layout::Font kind) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(layout::PixelSize(kind));
    font.setBold(layout::IsBold(kind));
    return font;
}

// The vertical part is always given, because a QLabel would otherwise centre its text vertically.
Qt::Alignment Alignment(layout::Align align) {
    switch (align) {
        case layout::Align::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case layout::Align::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case layout::Align::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

void PaintWhiteBackground(QWidget* control) {
    // A child widget normally lets its parent show through; filling it keeps the background
    // picture from appearing behind the text.
    control->setAutoFillBackground(true);
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, WindowsColour(layout::kWhite));
    control->setPalette(colours);
}

void SetTextColour(QWidget* control, const QColor& colour) {
    QPalette colours = control->palette();
    colours.setColor(QPalette::WindowText, colour);
    control->setPalette(colours);
}

QString InFolder(const AircraftFolder& folder, std::string_view relative) {
    return QString::fromStdString((folder / relative).string());
}

QIcon WindowIcon() {
    const IconPixels pixels = WindowIconPixels();
    QImage icon(kIconPixels, kIconPixels, QImage::Format_ARGB32);
    for (int y = 0; y < kIconPixels; ++y) {
        // The pixels are stored row by row from the top: x = 3, y = 2 is element 2 * kIconPixels +
        // 3.
        for (int x = 0; x < kIconPixels; ++x)
            icon.setPixel(x, y, pixels[static_cast<std::size_t>(y * kIconPixels + x)]);
    }
    return QIcon(QPixmap::fromImage(icon));
}

}  // namespace

FrmMain::FrmMain(AircraftFolder folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), folder_(folder), form_(folder) {
    setObjectName(Text(layout::kWindowName));
    setWindowTitle(Text(layout::kWindowCaption));
    setWindowIcon(WindowIcon());
    setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
    // Child controls that set no font of their own, such as the weight boxes and the radio
    // buttons, inherit this one.
    setFont(Tahoma(layout::Font::Body));
    const QColor dark_red = WindowsColour(layout::kDarkRed);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, dark_red);
    colours.setColor(QPalette::Text, dark_red);
    colours.setColor(QPalette::ButtonText, dark_red);
    setPalette(colours);
    // The default way to end; ExitProgram calls it as its last step.
    exit_handler_ = [] { QCoreApplication::quit(); };

    // The order matters: siblings stack in the order they are made, so the envelope comes above
    // the rest. SetUpButtons and ShowOptions use the pointers stored by the Build methods and must
    // follow them.
    BuildLabels();
    BuildWeightBoxes();
    BuildUnitCheckBox();
    BuildOptionFrames();
    BuildImageButtons();
    BuildFlashTimer();
    BuildCgEnvelope();
    if (!background_.load(InFolder(folder_, media_path::kBackground)))
        missing_pictures_.push_back(folder_ / media_path::kBackground);
    SetUpButtons();
    ShowOptions();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

// Each label shows the table's text until the aircraft is read.
void FrmMain::BuildLabels() {
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const layout::Label& row = layout::kLabels[i];
        auto* label = new QLabel(Text(row.text), this);
        label->setObjectName(Text(row.name));
        label->setGeometry(At(row.at));
        label->setFont(Tahoma(row.font));
        label->setAlignment(Alignment(row.align));
        // A label up to 17 pixels high stays on one line; from 18 pixels its text may wrap.
        label->setWordWrap(row.at.height > 17);
        SetTextColour(label, WindowsColour(row.colour));
        label->setVisible(ViewOf(row, form_).visible);
        labels_[i] = label;
    }
}

void FrmMain::BuildWeightBoxes() {
    for (const layout::WeightBox& row : layout::kWeightBoxes) {
        // Boxes are stored by station number, not by table row, because ShowLoadManager and
        // eventFilter turn the index back into a Station.
        const auto index = static_cast<std::size_t>(row.station);
        auto* box = new QLineEdit(Text(row.placeholder), this);
        box->setObjectName(Text(row.name));
        box->setGeometry(At(row.at));
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);
        const Station station = row.station;
        // textEdited reports typing but not setText, so the text written back by ShowLoadManager
        // does not come round here again.
        connect(box, &QLineEdit::textEdited, this, [this, station](const QString& text) {
            form_.BoxTextChanged(station, text.toStdString());
            ShowLoadManager();
        });
        // Return ends an entry just as leaving the box does in eventFilter.
        connect(box, &QLineEdit::returnPressed, this, [this, station] {
            form_.EntryFinished(station);
            ShowLoadManager();
        });
        weight_boxes_[index] = box;
    }
}

void FrmMain::BuildUnitCheckBox() {
    chk_Weight_ = new QCheckBox(Text(layout::kUnitCheckBoxText), this);
    chk_Weight_->setObjectName(Text(layout::kUnitCheckBoxName));
    chk_Weight_->setGeometry(At(layout::kUnitCheckBoxAt));
    chk_Weight_->setFont(Tahoma(layout::Font::Small));
    chk_Weight_->setCursor(Qt::PointingHandCursor);
    PaintWhiteBackground(chk_Weight_);
    // clicked, unlike toggled, is not sent by setChecked, so ShowOptions can set the tick without
    // switching the units again.
    connect(chk_Weight_, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.UnitCheckBoxClicked(ticked);
        ShowLoadManager();
    });
}

void FrmMain::BuildOptionFrames() {
    // Counts on across the frames: if the first frame has two options, the second frame's begin at
    // index 2.
    std::size_t next_option = 0;
    for (const layout::OptionFrame& row : layout::kOptionFrames) {
        auto* frame = new QGroupBox(Text(row.title), this);
        frame->setObjectName(Text(row.name));
        frame->setGeometry(At(row.at));
        frame->setAutoFillBackground(true);
        QPalette frame_colours = frame->palette();
        frame_colours.setColor(QPalette::Window, frame_colours.color(QPalette::Base));
        frame->setPalette(frame_colours);
        for (const layout::OptionButton& option : row.options) {
            // The frame is the parent, so Qt makes the buttons exclusive within their own frame,
            // and their positions are relative to it.
            auto* button = new QRadioButton(Text(option.text), frame);
            button->setObjectName(Text(option.name));
            button->setGeometry(At(option.in_frame));
            button->setCursor(Qt::PointingHandCursor);
            PaintWhiteBackground(button);
            option_buttons_[next_option++] = {button, option.option};
            connect(button, &QRadioButton::clicked, this, [this, picked = option.option] {
                form_.OptionPicked(picked);
                ShowLoadManager();
            });
        }
    }
}

void FrmMain::BuildImageButtons() {
    for (std::size_t i = 0; i < layout::kImageButtons.size(); ++i) {
        const layout::ImageButton& row = layout::kImageButtons[i];
        auto* button = new ImageButton(KindOf(row), Text(row.plain_label), this);
        button->setObjectName(Text(row.name));
        button->setGeometry(At(row.at));
        if (!row.tool_tip.empty()) button->setToolTip(Text(row.tool_tip));
        connect(button, &ImageButton::clicked, this,
                [this, command = row.command] { RunCommand(command); });
        image_buttons_[i] = button;
    }
}

void FrmMain::BuildFlashTimer() {
    // Not started here: ShowLoadManager starts and stops it as form_ requires.
    tmr_FlashWeight_ = new QTimer(this);
    tmr_FlashWeight_->setObjectName(Text(layout::kFlashTimerName));
    tmr_FlashWeight_->setInterval(layout::kFlashIntervalMs);
    connect(tmr_FlashWeight_, &QTimer::timeout, this, [this] {
        // A tick refreshes the labels alone and leaves the weight boxes untouched while someone
        // types.
        form_.FlashTick();
        ShowLabels();
    });
}

void FrmMain::BuildCgEnvelope() {
    cg_envelope_ = new CgEnvelopeView(this);
    // Gives the view the form's present state, before any aircraft has been read.
    cg_envelope_->Show(form_.cg());
}

void FrmMain::SetUpButtons() {
    bool a_button_is_plain = false;
    for (std::size_t i = 0; i < layout::kImageButtons.size(); ++i) {
        ImageButton* button = image_buttons_[i];
        // The path must be set before init_directDraw, and picture_missing is asked after both.
        button->set_picture(InFolder(folder_, layout::kImageButtons[i].picture));
        button->init_directDraw();
        if (!button->picture_missing()) continue;
        a_button_is_plain = true;
        missing_pictures_.push_back(folder_ / layout::kImageButtons[i].picture);
    }
    // One missing picture puts every button in the plain look, so that no
    // plain button stands beside picture buttons.
    if (a_button_is_plain) {
        for (ImageButton* button : image_buttons_) button->set_plain_look(true);
    }
}

void FrmMain::ReadAircraft() {
    form_.ReadAircraft();
    ShowOptions();
    ShowLoadManager();
}

void FrmMain::MarkShown() {
    form_.MarkShown();
    // missing_pictures_ was filled by the constructor, the background first and then the buttons
    // in table order.
    const auto message = MissingPicturesMessage(folder_, missing_pictures_);
    if (!message) return;
    // A zero timer holds the message back until the event loop runs, so Main can return first.
    // With this as its context, the call is dropped if the window is destroyed before then.
    QTimer::singleShot(0, this, [this, message = *message] { ShowFormMessage(message); });
}

void FrmMain::ShowLoadManager() {
    for (std::size_t i = 0; i < kStationCount; ++i) {
        const QString text = QString::fromStdString(form_.box_text(static_cast<Station>(i)));
        // setText moves the cursor to the end even when the text is the same, so an unchanged box
        // is skipped; otherwise typing in the middle of a number would lose its place.
        if (weight_boxes_[i]->text() != text) weight_boxes_[i]->setText(text);
    }
    if (!form_.flash_timer_running()) {
        tmr_FlashWeight_->stop();
    } else if (!tmr_FlashWeight_->isActive()) {
        // Started only when idle, because start() on a running timer begins the interval anew, and
        // steady typing would keep putting off the flash.
        tmr_FlashWeight_->start();
    }
    cg_envelope_->Show(form_.cg());
    ShowLabels();
}

void FrmMain::ShowLabels() {
    for (std::size_t i = 0; i < layout::kLabels.size(); ++i) {
        const LabelView view = ViewOf(layout::kLabels[i], form_);
        QLabel* label = labels_[i];
        label->setText(QString::fromStdString(view.text));
        SetTextColour(label, WindowsColour(view.colour));
        label->setToolTip(QString::fromStdString(view.tool_tip));
        label->setVisible(view.visible);
    }
}

void FrmMain::ShowOptions() {
    chk_Weight_->setChecked(form_.kilograms_ticked());
    for (const auto& [button, option] : option_buttons_) {
        // Only the selected button is set. Checking it clears the others in its frame, whereas Qt
        // does not let the checked button of an exclusive group be unchecked directly.
        if (form_.option_selected(option)) button->setChecked(true);
    }
}

// The controls are refreshed before the message, so they already show the command's result when it
// appears. Ending the program comes last, after the message and the beep.
void FrmMain::RunCommand(ButtonCommand command) {
    const CommandAnswer answer = form_.Run(command);
    ShowOptions();
    ShowLoadManager();
    if (answer.message) ShowFormMessage(*answer.message);
    if (answer.beep) QApplication::beep();
    if (answer.end_program) ExitProgram();
}

void FrmMain::ExitProgram() {
    // The buttons and the timer are shut down before the window is hidden and the handler runs, so
    // no flash tick follows.
    for (ImageButton* button : image_buttons_) button->end_sub_class();
    tmr_FlashWeight_->stop();
    hide();
    exit_handler_();
}

void FrmMain::ShowFormMessage(const FormMessage& message) {
    ShowMessage(QString::fromStdString(message.caption), QString::fromStdString(message.text),
                message.kind == FormMessage::Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::Information);
}

void FrmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull()) {
        // Drawn at its own size from the top left corner, without scaling.
        painter.drawPixmap(0, 0, background_);
        return;
    }
    // Without its picture the window draws a plain one of its own: the dark
    // ground, the heading, the light page behind the texts and the options,
    // the column of the buttons and the panel of the envelope.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ground = WindowsColour(layout::kPlainGround);
    // The ground covers the whole window and so has to come first; the page, the button column and
    // the panel are laid over it.
    painter.fillRect(rect(), ground);
    painter.setPen(WindowsColour(layout::kPlainHeadingColour));
    QFont heading = Tahoma(layout::Font::BodyBold);
    heading.setPixelSize(layout::kPlainHeadingPixels);
    painter.setFont(heading);
    painter.drawText(At(layout::kPlainHeadingAt), Qt::AlignLeft | Qt::AlignVCenter,
                     Text(layout::kPlainHeading));
    painter.setPen(WindowsColour(layout::kPlainPageEdge));
    painter.setBrush(WindowsColour(layout::kPlainPage));
    // With antialiasing, a one-pixel line on a whole coordinate is smeared over two pixels. Half a
    // pixel puts it on a pixel's centre: an edge at 10 moves to 10.5 and fills pixel 10 exactly.
    painter.drawRoundedRect(QRectF(At(layout::kPlainPageAt)).translated(0.5, 0.5), 10, 10);
    painter.setPen(WindowsColour(layout::kPlainButtonColumnEdge));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(At(layout::kPlainButtonColumnAt)).translated(0.5, 0.5), 8, 8);
    painter.setPen(WindowsColour(layout::kCgPanelEdge));
    painter.setBrush(WindowsColour(layout::kCgPanelFace));
    painter.drawRoundedRect(QRectF(At(layout::kCgPanelAt)).translated(0.5, 0.5), 8, 8);
}

// The envelope lets the mouse through, so a press on it counts as one on the window's surface; a
// press on a label does not.
void FrmMain::mousePressEvent(QMouseEvent* event) {
    // Only the window's own surface drags it, not a control on it.
    drag_armed_ =
        event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    // The distance from the window's corner to the pointer. With the window at (400, 250) and a
    // press at (500, 300) it is (100, 50), so a pointer at (520, 310) puts the window at (420,
    // 260).
    drag_offset_ = event->globalPosition().toPoint() - pos();
}

void FrmMain::mouseMoveEvent(QMouseEvent* event) {
    // The left button must be the only one held; the window stays put while another is down too.
    if (!drag_armed_ || event->buttons() != Qt::LeftButton) return;
    // The window system is asked to do the move first. If it agrees, the drag is disarmed so that
    // the two do not compete; if it refuses, the window follows the pointer by the stored offset.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        drag_armed_ = false;
        return;
    }
    move(event->globalPosition().toPoint() - drag_offset_);
}

void FrmMain::mouseReleaseEvent(QMouseEvent*) { drag_armed_ = false; }

void FrmMain::closeEvent(QCloseEvent* event) {
    form_.Exit();
    QWidget::closeEvent(event);
}

bool FrmMain::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box ends its entry, and the stored result is shown in it again.
    if (event->type() == QEvent::FocusOut) {
        for (std::size_t i = 0; i < kStationCount; ++i) {
            if (watched != weight_boxes_[i]) continue;
            form_.EntryFinished(static_cast<Station>(i));
            ShowLoadManager();
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            // After the click that gave the focus has placed the cursor.
            QTimer::singleShot(
                0, box, [box] { box->setSelection(0, static_cast<int>(box->text().size())); });
        }
    }
    // The event is passed on, so the box still does its own focus handling.
    return QWidget::eventFilter(watched, event);
}

// Reading before show() means the first paint already has the aircraft's values. The caller owns
// the window and must keep the pointer while the program runs, since destroying it destroys the
// controls too.
std::unique_ptr<FrmMain> Main(const AircraftFolder& folder) {
    auto window = std::make_unique<FrmMain>(folder);
    window->ReadAircraft();
    window->show();
    window->MarkShown();
    return window;
}

}  // namespace trimset::ui
