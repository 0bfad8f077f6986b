#include "frm_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "form_layout.h"
#include "image_button.h"
#include "ui_messages.h"
#include "windows_colour.h"

namespace trimset::ui {
namespace {

QString Text(std::string_view text) {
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

// The window's 32 x 32 icon: a trainer's silhouette on a blue disc.
QIcon WindowIcon() {
    QPixmap icon(32, 32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(30, 60, 120));
    painter.setPen(QColor(200, 210, 230));
    painter.drawEllipse(QRectF(1, 1, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(6, 12, 20, 3));    // wing
    painter.drawRect(QRectF(14.5, 6, 3, 20));  // fuselage
    painter.drawRect(QRectF(11, 23, 10, 2));   // tail
    return QIcon(icon);
}

}  // namespace

FrmMain::FrmMain(AircraftFolder folder, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), folder_(folder), form_(folder) {
    setObjectName(Text(layout::kWindowName));
    setWindowTitle(Text(layout::kWindowCaption));
    setWindowIcon(WindowIcon());
    setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
    setFont(Tahoma(layout::Font::Body));
    const QColor dark_red = WindowsColour(layout::kDarkRed);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, dark_red);
    colours.setColor(QPalette::Text, dark_red);
    colours.setColor(QPalette::ButtonText, dark_red);
    setPalette(colours);
    exit_handler_ = [] { QCoreApplication::quit(); };

    BuildLabels();
    BuildWeightBoxes();
    BuildUnitCheckBox();
    BuildOptionFrames();
    BuildImageButtons();
    BuildFlashTimer();
    const QString background = InFolder(folder_, media_path::kBackground);
    if (!background_.load(background)) {
        missing_pictures_ << background;
        missing_picture_paths_.push_back(folder_ / media_path::kBackground);
    }
    SetUpButtons();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void FrmMain::BuildLabels() {
    for (const layout::Label& row : layout::kLabels) {
        auto* label = new QLabel(Text(row.text), this);
        label->setObjectName(Text(row.name));
        label->setGeometry(At(row.at));
        label->setFont(Tahoma(row.font));
        label->setAlignment(Alignment(row.align));
        label->setWordWrap(row.at.height > 17);
        SetTextColour(label, WindowsColour(row.colour));
    }
    lbl_AircraftEmptyWeight_ = findChild<QLabel*>(QStringLiteral("lbl_AircraftEmptyWeight"));
    lbl_FuelWeight_ = findChild<QLabel*>(QStringLiteral("lbl_FuelWeight"));
    lbl_TotalWeight_ = findChild<QLabel*>(QStringLiteral("lbl_TotalWeight"));
    txt_maxweight_ = findChild<QLabel*>(QStringLiteral("txt_maxweight"));
    txt_maxweight_->hide();
}

void FrmMain::BuildWeightBoxes() {
    for (const layout::WeightBox& row : layout::kWeightBoxes) {
        const auto index = static_cast<std::size_t>(row.station);
        auto* box = new QLineEdit(Text(row.placeholder), this);
        box->setObjectName(Text(row.name));
        box->setGeometry(At(row.at));
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);
        const Station station = row.station;
        connect(box, &QLineEdit::textEdited, this, [this, station](const QString& text) {
            form_.BoxTextChanged(station, text.toStdString());
            ShowLoadManager();
        });
        connect(box, &QLineEdit::returnPressed, this, [this, station] {
            form_.EntryFinished(station);
            ShowLoadManager();
        });
        weight_boxes_[index] = box;
        unit_labels_[index] = findChild<QLabel*>(Text(row.unit_label));
    }
}

void FrmMain::BuildUnitCheckBox() {
    chk_Weight_ = new QCheckBox(Text(layout::kUnitCheckBoxText), this);
    chk_Weight_->setObjectName(Text(layout::kUnitCheckBoxName));
    chk_Weight_->setGeometry(At(layout::kUnitCheckBoxAt));
    chk_Weight_->setFont(Tahoma(layout::Font::Small));
    chk_Weight_->setCursor(Qt::PointingHandCursor);
    PaintWhiteBackground(chk_Weight_);
    connect(chk_Weight_, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.UnitCheckBoxClicked(ticked);
        ShowLoadManager();
    });
}

void FrmMain::BuildOptionFrames() {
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
    for (const FormOption option :
         {FormOption::VcHigh, FormOption::AirNoSpin, FormOption::ModelPants}) {
        for (const auto& [button, its_option] : option_buttons_) {
            if (its_option == option) button->setChecked(true);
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
        image_buttons_[i] = button;
    }
    // What each button runs when clicked.
    const auto on_click = [this](const char* name, void (FrmMain::*command)()) {
        connect(findChild<ImageButton*>(QString::fromLatin1(name)), &ImageButton::clicked, this,
                command);
    };
    on_click("btn_Reset", &FrmMain::ResetToDefaults);
    on_click("btn_Save", &FrmMain::SaveSettings);
    on_click("btn_Exit", &FrmMain::ExitProgram);
    on_click("btn_Close", &FrmMain::ExitProgram);
}

void FrmMain::BuildFlashTimer() {
    tmr_FlashWeight_ = new QTimer(this);
    tmr_FlashWeight_->setObjectName(Text(layout::kFlashTimerName));
    tmr_FlashWeight_->setInterval(layout::kFlashIntervalMs);
    connect(tmr_FlashWeight_, &QTimer::timeout, this, [this] {
        form_.FlashTick();
        ShowFlash();
    });
}

void FrmMain::SetUpButtons() {
    bool a_button_is_plain = false;
    for (std::size_t i = 0; i < layout::kImageButtons.size(); ++i) {
        ImageButton* button = image_buttons_[i];
        button->set_picture(InFolder(folder_, layout::kImageButtons[i].picture));
        button->set_state(ButtonState::Normal);
        button->init_directDraw();
        if (!button->picture_missing()) continue;
        a_button_is_plain = true;
        missing_pictures_ << button->picture();
        missing_picture_paths_.emplace_back(button->picture().toStdU16String());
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
    const auto message = MissingPicturesMessage(folder_, missing_picture_paths_);
    if (!message) return;
    QTimer::singleShot(0, this, [this, message = *message] { ShowFormMessage(message); });
}

void FrmMain::ShowLoadManager() {
    for (std::size_t i = 0; i < kStationCount; ++i) {
        const QString text = QString::fromStdString(form_.box_text(static_cast<Station>(i)));
        if (weight_boxes_[i]->text() != text) weight_boxes_[i]->setText(text);
        unit_labels_[i]->setText(QString::fromStdString(form_.unit_text()));
    }
    lbl_AircraftEmptyWeight_->setText(QString::fromStdString(form_.empty_weight_text()));
    lbl_FuelWeight_->setText(QString::fromStdString(form_.fuel_weight_text()));
    lbl_TotalWeight_->setText(QString::fromStdString(form_.total_weight_text()));
    SetTextColour(lbl_TotalWeight_,
                  WindowsColour(form_.total_over_limit() ? layout::kRed : layout::kGreen));
    if (!form_.flash_timer_running()) {
        tmr_FlashWeight_->stop();
    } else if (!tmr_FlashWeight_->isActive()) {
        tmr_FlashWeight_->start();
    }
    ShowFlash();
}

void FrmMain::ShowFlash() {
    lbl_TotalWeight_->setVisible(form_.total_visible());
    txt_maxweight_->setVisible(form_.warning_visible());
}

void FrmMain::ShowOptions() {
    chk_Weight_->setChecked(form_.kilograms_ticked());
    for (const auto& [button, option] : option_buttons_) {
        if (form_.option_selected(option)) button->setChecked(true);
    }
}

void FrmMain::ExitProgram() {
    form_.Exit();
    for (ImageButton* button : image_buttons_) button->end_sub_class();
    tmr_FlashWeight_->stop();
    hide();
    exit_handler_();
}

void FrmMain::SaveSettings() {
    const FormMessage message = form_.Save();
    ShowLoadManager();
    ShowFormMessage(message);
}

void FrmMain::ResetToDefaults() {
    const FormMessage message = form_.Reset();
    ShowOptions();
    ShowLoadManager();
    ShowFormMessage(message);
    QApplication::beep();
}

void FrmMain::ShowFormMessage(const FormMessage& message) {
    ShowMessage(QString::fromStdString(message.caption), QString::fromStdString(message.text),
                message.kind == FormMessage::Kind::Warning ? QMessageBox::Warning
                                                           : QMessageBox::Information);
}

void FrmMain::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!background_.isNull()) {
        painter.drawPixmap(0, 0, background_);
        return;
    }
    // Without its picture the window draws a plain one of its own: the dark
    // ground, the heading, the light page behind the texts and the options,
    // and the column of the buttons.
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ground = WindowsColour(layout::kPlainGround);
    painter.fillRect(rect(), ground);
    painter.setPen(WindowsColour(layout::kPlainHeadingColour));
    QFont heading = Tahoma(layout::Font::BodyBold);
    heading.setPixelSize(layout::kPlainHeadingPixels);
    painter.setFont(heading);
    painter.drawText(At(layout::kPlainHeadingAt), Qt::AlignLeft | Qt::AlignVCenter,
                     Text(layout::kPlainHeading));
    painter.setPen(WindowsColour(layout::kPlainPageEdge));
    painter.setBrush(WindowsColour(layout::kPlainPage));
    painter.drawRoundedRect(QRectF(At(layout::kPlainPageAt)).translated(0.5, 0.5), 10, 10);
    painter.setPen(WindowsColour(layout::kPlainButtonColumnEdge));
    painter.setBrush(ground);
    painter.drawRoundedRect(QRectF(At(layout::kPlainButtonColumnAt)).translated(0.5, 0.5), 8, 8);
}

void FrmMain::mousePressEvent(QMouseEvent* event) {
    // Only the window's own surface drags it, not a control on it.
    drag_armed_ =
        event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    drag_offset_ = event->globalPosition().toPoint() - pos();
}

void FrmMain::mouseMoveEvent(QMouseEvent* event) {
    if (!drag_armed_ || event->buttons() != Qt::LeftButton) return;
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
    return QWidget::eventFilter(watched, event);
}

std::unique_ptr<FrmMain> Main(const AircraftFolder& folder) {
    auto window = std::make_unique<FrmMain>(folder);
    window->ReadAircraft();
    window->show();
    window->MarkShown();
    return window;
}

}  // namespace trimset::ui
