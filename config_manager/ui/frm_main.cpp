#include "frm_main.h"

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

#include "form_control.h"
#include "small_control.h"
#include "ui_messages.h"

namespace trimset::ui {
namespace {

const QString kCaption = QStringLiteral("Configuration Manager for Q580T Fennick");

// Windows colour values are 0x00BBGGRR.
QColor WindowsColour(unsigned bbggrr) {
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}
const QColor kDarkRed = WindowsColour(0x000040);
const QColor kGreen = WindowsColour(0x008000);
const QColor kRed = WindowsColour(0x0000FF);
const QColor kWhite = WindowsColour(0xFFFFFF);
// The plain ground and heading drawn when the background picture is missing.
const QColor kPlainGround(16, 28, 52);
const QColor kPlainHeading(230, 236, 245);

// Fonts keep the pixel sizes they have at 96 dpi whatever the display's
// logical resolution, so that the layout keeps matching the background:
// Tahoma 9.75 pt is 13 pixels, 8.25 pt is 11.
enum class FontKind { Body, BodyBold, Small, SmallBold };

// Where Tahoma is not installed, the nearest faces of similar width.
QFont Tahoma(FontKind kind) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    const bool small = kind == FontKind::Small || kind == FontKind::SmallBold;
    font.setPixelSize(small ? 11 : 13);
    font.setBold(kind == FontKind::BodyBold || kind == FontKind::SmallBold);
    return font;
}

struct LabelRow {
    const char* name;
    QRect geometry;
    const char* text;
    FontKind font;
    QColor colour;
    Qt::Alignment alignment;
};

const Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignTop;
const Qt::Alignment kRight = Qt::AlignRight | Qt::AlignTop;
const Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignTop;

const LabelRow kLabels[] = {
    {"Label1",
     {250, 62, 503, 44},
     "Use the 580T Fennick Configuration Manager to manage global settings for your Fennick.  You "
     "can use the Load "
     "Management section to configure the amount of passenger and baggage weight your aircraft "
     "will be carrying in "
     "Flight Simulator.",
     FontKind::Small,
     kDarkRed,
     kLeft},
    {"Label2",
     {250, 110, 503, 72},
     "Special Configuration options are available next to the Load Management section.  With these "
     "options you can "
     "choose to fly with or without wheel pants on the aircraft model, have a more stable flight "
     "model or more "
     "unstable but spinnable flight model, and select the gauge resolution for the gauges in the "
     "virtual cockpit.  "
     "The higher resolution gauges look much nicer, but you may prefer to have the lower "
     "resolution gauges to "
     "achieve higher frame rates.",
     FontKind::Small,
     kDarkRed,
     kLeft},
    {"lbl_LoadManager", {249, 229, 132, 17}, "Load Manager:", FontKind::SmallBold, kDarkRed, kLeft},
    {"lbl_Pilot", {248, 288, 116, 17}, "Pilot Weight", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Pax1", {248, 318, 116, 17}, "Passenger 1 Weight", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Pax2", {248, 348, 116, 17}, "Passenger 2 Weight", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Pax3", {248, 378, 116, 17}, "Passenger 3 Weight", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Baggage", {248, 408, 116, 17}, "Baggage Weight", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Weight1", {432, 288, 20, 17}, "lbs", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Weight2", {432, 318, 20, 17}, "lbs", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Weight3", {432, 348, 20, 17}, "lbs", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Weight4", {432, 378, 20, 17}, "lbs", FontKind::Body, kDarkRed, kLeft},
    {"lbl_Weight5", {432, 408, 20, 17}, "lbs", FontKind::Body, kDarkRed, kLeft},
    {"lbl_AEW",
     {238, 445, 134, 17},
     "Aircraft Empty Weight:",
     FontKind::SmallBold,
     kDarkRed,
     kRight},
    {"lbl_FW", {238, 463, 134, 17}, "Fuel Weight:", FontKind::SmallBold, kDarkRed, kRight},
    {"lbl_TW", {238, 482, 134, 17}, "Total Weight:", FontKind::SmallBold, kDarkRed, kRight},
    {"lbl_AircraftEmptyWeight",
     {381, 443, 62, 17},
     "1604 lbs",
     FontKind::BodyBold,
     kGreen,
     kCentre},
    {"lbl_FuelWeight", {381, 462, 62, 17}, "288 lbs", FontKind::BodyBold, kGreen, kCentre},
    {"lbl_TotalWeight", {381, 480, 62, 17}, "2052 lbs", FontKind::BodyBold, kGreen, kCentre},
    {"txt_maxweight",
     {243, 507, 197, 31},
     "Over max takeoff weight you will need to offload fuel",
     FontKind::SmallBold,
     kRed,
     kCentre},
    {"lbl_View",
     {478, 207, 215, 17},
     "Select Special Configuration Options:",
     FontKind::SmallBold,
     kDarkRed,
     kLeft},
};

struct BoxRow {
    Station station;
    QRect geometry;
    const char* placeholder;
};

const BoxRow kWeightBoxes[] = {
    {Station::Pilot, {381, 284, 42, 24}, "175"},  {Station::Pax1, {381, 314, 42, 24}, "120"},
    {Station::Pax2, {381, 344, 42, 24}, "110"},   {Station::Pax3, {381, 374, 42, 24}, "85"},
    {Station::Baggage, {381, 404, 42, 24}, "75"},
};

struct FrameRow {
    const char* name;
    QRect geometry;
    const char* title;
    const char* first_option;
    const char* first_text;
    const char* second_option;
    const char* second_text;
};

const FrameRow kFrames[] = {
    {"Frame1",
     {477, 231, 274, 79},
     "Virtual Cockpit Gauge Resolution",
     "opt_VC_High",
     "Use High Resolution VC Gauges",
     "opt_VC_Low",
     "Use Low Resolution VC Gauges"},
    {"Frame2",
     {477, 333, 274, 79},
     "Aircraft Flight Dynamics",
     "opt_Air_NoSpin",
     "Use More Stable Flight Dynamics",
     "opt_Air_Spin",
     "Use Spinnable Flight Dynamics"},
    {"Frame3",
     {477, 436, 274, 79},
     "Aircraft Visual Model",
     "opt_Model_NoPants",
     "Aircraft Model with No Wheel Pants",
     "opt_Model_Pants",
     "Aircraft Model with Wheel Pants"},
};
const QRect kFirstOption(12, 25, 251, 17);
const QRect kSecondOption(12, 48, 251, 17);

void PaintWhiteBackground(QWidget* control) {
    control->setAutoFillBackground(true);
    QPalette colours = control->palette();
    colours.setColor(QPalette::Window, kWhite);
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
    setObjectName(QStringLiteral("frm_Main"));
    setWindowTitle(kCaption);
    setWindowIcon(WindowIcon());
    setFixedSize(800, 600);
    setFont(Tahoma(FontKind::Body));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, kDarkRed);
    colours.setColor(QPalette::Text, kDarkRed);
    colours.setColor(QPalette::ButtonText, kDarkRed);
    setPalette(colours);
    exit_handler_ = [] { QCoreApplication::quit(); };

    BuildControls();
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

void FrmMain::BuildControls() {
    for (const LabelRow& row : kLabels) {
        auto* label = new QLabel(QString::fromUtf8(row.text), this);
        label->setObjectName(QString::fromUtf8(row.name));
        label->setGeometry(row.geometry);
        label->setFont(Tahoma(row.font));
        label->setAlignment(row.alignment);
        label->setWordWrap(row.geometry.height() > 17);
        SetTextColour(label, row.colour);
    }
    for (std::size_t i = 0; i < kStationCount; ++i) {
        unit_labels_[i] = findChild<QLabel*>(QString::fromUtf8(
            kStations[i].unit_name.data(), static_cast<qsizetype>(kStations[i].unit_name.size())));
    }
    lbl_AircraftEmptyWeight_ = findChild<QLabel*>(QStringLiteral("lbl_AircraftEmptyWeight"));
    lbl_FuelWeight_ = findChild<QLabel*>(QStringLiteral("lbl_FuelWeight"));
    lbl_TotalWeight_ = findChild<QLabel*>(QStringLiteral("lbl_TotalWeight"));
    txt_maxweight_ = findChild<QLabel*>(QStringLiteral("txt_maxweight"));
    txt_maxweight_->hide();

    for (const BoxRow& row : kWeightBoxes) {
        const auto index = static_cast<std::size_t>(row.station);
        auto* box = new QLineEdit(QString::fromUtf8(row.placeholder), this);
        box->setObjectName(
            QString::fromUtf8(kStations[index].box_name.data(),
                              static_cast<qsizetype>(kStations[index].box_name.size())));
        box->setGeometry(row.geometry);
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
    }

    chk_Weight_ = new QCheckBox(QStringLiteral("Check to Show/Enter Weight as kgs"), this);
    chk_Weight_->setObjectName(QStringLiteral("chk_Weight"));
    chk_Weight_->setGeometry(248, 257, 203, 16);
    chk_Weight_->setFont(Tahoma(FontKind::Small));
    chk_Weight_->setCursor(Qt::PointingHandCursor);
    PaintWhiteBackground(chk_Weight_);
    connect(chk_Weight_, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.UnitCheckBoxClicked(ticked);
        ShowLoadManager();
    });

    std::array<std::pair<QRadioButton*, QRadioButton*>, 3> pairs{};
    for (std::size_t f = 0; f < std::size(kFrames); ++f) {
        const FrameRow& row = kFrames[f];
        auto* frame = new QGroupBox(QString::fromUtf8(row.title), this);
        frame->setObjectName(QString::fromUtf8(row.name));
        frame->setGeometry(row.geometry);
        frame->setAutoFillBackground(true);
        QPalette frame_colours = frame->palette();
        frame_colours.setColor(QPalette::Window, frame_colours.color(QPalette::Base));
        frame->setPalette(frame_colours);
        auto make_option = [frame](const char* name, const char* text, const QRect& geometry) {
            auto* option = new QRadioButton(QString::fromUtf8(text), frame);
            option->setObjectName(QString::fromUtf8(name));
            option->setGeometry(geometry);
            option->setCursor(Qt::PointingHandCursor);
            PaintWhiteBackground(option);
            return option;
        };
        pairs[f] = {make_option(row.first_option, row.first_text, kFirstOption),
                    make_option(row.second_option, row.second_text, kSecondOption)};
    }
    std::tie(opt_VC_High_, opt_VC_Low_) = pairs[0];
    std::tie(opt_Air_NoSpin_, opt_Air_Spin_) = pairs[1];
    std::tie(opt_Model_NoPants_, opt_Model_Pants_) = pairs[2];
    opt_VC_High_->setChecked(true);
    opt_Air_NoSpin_->setChecked(true);
    opt_Model_Pants_->setChecked(true);
    for (const auto& [button, option] : OptionButtons()) {
        connect(button, &QRadioButton::clicked, this, [this, option = option] {
            form_.OptionPicked(option);
            ShowLoadManager();
        });
    }

    btn_Reset_ = new SmallControl(QStringLiteral("RESET"), this);
    btn_Reset_->setObjectName(QStringLiteral("btn_Reset"));
    btn_Reset_->setGeometry(10, 210, 211, 51);
    btn_Reset_->setToolTip(QStringLiteral(
        "Reset to Default Values - the Tachometer Time and Keyboard Assignments are not reset"));
    btn_Save_ = new SmallControl(QStringLiteral("SAVE"), this);
    btn_Save_->setObjectName(QStringLiteral("btn_Save"));
    btn_Save_->setGeometry(10, 280, 211, 51);
    btn_Save_->setToolTip(QStringLiteral("Save your settings"));
    btn_Exit_ = new SmallControl(QStringLiteral("EXIT"), this);
    btn_Exit_->setObjectName(QStringLiteral("btn_Exit"));
    btn_Exit_->setGeometry(10, 350, 211, 51);
    btn_Exit_->setToolTip(QStringLiteral("Exit Tune-o-Rama"));
    btn_Close_ = new FormControl(this);
    btn_Close_->setObjectName(QStringLiteral("btn_Close"));
    btn_Close_->setGeometry(776, 10, 18, 18);

    tmr_FlashWeight_ = new QTimer(this);
    tmr_FlashWeight_->setObjectName(QStringLiteral("tmr_FlashWeight"));
    tmr_FlashWeight_->setInterval(200);
    connect(tmr_FlashWeight_, &QTimer::timeout, this, [this] {
        form_.FlashTick();
        ShowFlash();
    });
}

void FrmMain::SetUpButtons() {
    btn_Close_->set_form_name(this);
    btn_Close_->set_button_type(QStringLiteral("close"));
    btn_Close_->set_picture(InFolder(folder_, media_path::kCloseButton));
    btn_Close_->set_state(QStringLiteral("up"));
    btn_Close_->init_directDraw();

    const struct {
        SmallControl* button;
        const char* type;
        std::string_view picture;
    } small_buttons[] = {
        {btn_Reset_, "reset", media_path::kResetButton},
        {btn_Save_, "save", media_path::kSaveButton},
        {btn_Exit_, "exit", media_path::kExitButton},
    };
    for (const auto& row : small_buttons) {
        row.button->set_form_name(this);
        row.button->set_button_type(QString::fromUtf8(row.type));
        row.button->set_state(QStringLiteral("enabled"));
        row.button->set_btn_enabled(true);
        row.button->set_picture(InFolder(folder_, row.picture));
        row.button->init_directDraw();
    }
    const std::initializer_list<ImageButton*> buttons = {btn_Close_, btn_Reset_, btn_Save_,
                                                         btn_Exit_};
    bool a_button_is_plain = false;
    for (ImageButton* button : buttons) {
        if (!button->picture_missing()) continue;
        a_button_is_plain = true;
        missing_pictures_ << button->picture();
        missing_picture_paths_.emplace_back(button->picture().toStdU16String());
    }
    // One missing picture puts every button in the plain look, so that no
    // plain button stands beside picture buttons.
    if (a_button_is_plain) {
        for (ImageButton* button : buttons) button->set_plain_look(true);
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
    SetTextColour(lbl_TotalWeight_, form_.total_over_limit() ? kRed : kGreen);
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

std::array<std::pair<QRadioButton*, FormOption>, 6> FrmMain::OptionButtons() const {
    return {{{opt_VC_High_, FormOption::VcHigh},
             {opt_VC_Low_, FormOption::VcLow},
             {opt_Air_NoSpin_, FormOption::AirNoSpin},
             {opt_Air_Spin_, FormOption::AirSpin},
             {opt_Model_NoPants_, FormOption::ModelNoPants},
             {opt_Model_Pants_, FormOption::ModelPants}}};
}

void FrmMain::ShowOptions() {
    chk_Weight_->setChecked(form_.kilograms_ticked());
    for (const auto& [button, option] : OptionButtons()) {
        if (form_.option_selected(option)) button->setChecked(true);
    }
}

void FrmMain::ExitProgram() {
    form_.Exit();
    for (ImageButton* button :
         std::initializer_list<ImageButton*>{btn_Close_, btn_Reset_, btn_Save_, btn_Exit_}) {
        button->end_sub_class();
    }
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
    painter.fillRect(rect(), kPlainGround);
    painter.setPen(kPlainHeading);
    QFont heading = Tahoma(FontKind::BodyBold);
    heading.setPixelSize(26);
    painter.setFont(heading);
    painter.drawText(QRect(236, 8, 530, 34), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("TRIMSET"));
    painter.setPen(QColor(120, 96, 64));
    painter.setBrush(QColor(244, 238, 222));
    painter.drawRoundedRect(QRectF(234.5, 50.5, 530, 500), 10, 10);
    painter.setPen(QColor(60, 80, 120));
    painter.setBrush(QColor(16, 28, 52));
    painter.drawRoundedRect(QRectF(4.5, 200.5, 222, 212), 8, 8);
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
