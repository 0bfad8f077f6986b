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
#include "form_controls.h"
#include "small_control.h"
#include "ui_messages.h"

namespace trimset::ui {
namespace {

// Windows colour values are 0x00BBGGRR.
QColor WindowsColour(unsigned bbggrr) {
    return QColor(bbggrr & 0xFF, (bbggrr >> 8) & 0xFF, (bbggrr >> 16) & 0xFF);
}
const QColor kDarkRed = WindowsColour(kDarkRedBgr);
const QColor kGreen = WindowsColour(kGreenBgr);
const QColor kRed = WindowsColour(kRedBgr);
const QColor kWhite = WindowsColour(kWhiteBgr);
// The plain ground and heading drawn when the background picture is missing.
const QColor kPlainGround(16, 28, 52);
const QColor kPlainHeading(230, 236, 245);

// Fonts keep the pixel sizes they have at 96 dpi whatever the display's
// logical resolution, so that the layout keeps matching the background.
// Where Tahoma is not installed, the nearest faces of similar width.
QFont Tahoma(FontKind kind) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans Condensed")});
    font.setPixelSize(FontPixelsAt96Dpi(kind));
    font.setBold(FontIsBold(kind));
    return font;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The row of a control the window is known to have.
const trimset::FormControlRow& Row(std::string_view name) { return *FindFormControl(name); }

// A control's place on its parent (the window, or its frame).
QRect Geometry(const trimset::FormControlRow& row) {
    return QRect(row.place.left, row.place.top, row.place.width, row.place.height);
}

Qt::Alignment Alignment(TextAlign align) {
    switch (align) {
        case TextAlign::Centre:
            return Qt::AlignHCenter | Qt::AlignTop;
        case TextAlign::Right:
            return Qt::AlignRight | Qt::AlignTop;
        case TextAlign::Left:
            break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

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
    setObjectName(Text(kFormName));
    setWindowTitle(Text(kFormCaption));
    setWindowIcon(WindowIcon());
    setFixedSize(kFormWidthPx, kFormHeightPx);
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
    for (const trimset::FormControlRow& row : kFormControls) {
        if (row.kind != ControlKind::Label) continue;
        auto* label = new QLabel(Text(row.text), this);
        label->setObjectName(Text(row.name));
        label->setGeometry(Geometry(row));
        label->setFont(Tahoma(row.font));
        label->setAlignment(Alignment(row.align));
        label->setWordWrap(row.place.height > 17);
        SetTextColour(label, WindowsColour(row.colour_bgr));
        if (row.flags & kHiddenAtStart) label->hide();
    }
    for (std::size_t i = 0; i < kStationCount; ++i) {
        unit_labels_[i] = findChild<QLabel*>(QString::fromUtf8(
            kStations[i].unit_name.data(), static_cast<qsizetype>(kStations[i].unit_name.size())));
    }
    lbl_AircraftEmptyWeight_ = findChild<QLabel*>(QStringLiteral("lbl_AircraftEmptyWeight"));
    lbl_FuelWeight_ = findChild<QLabel*>(QStringLiteral("lbl_FuelWeight"));
    lbl_TotalWeight_ = findChild<QLabel*>(QStringLiteral("lbl_TotalWeight"));
    txt_maxweight_ = findChild<QLabel*>(QStringLiteral("txt_maxweight"));

    for (std::size_t index = 0; index < kStationCount; ++index) {
        const trimset::FormControlRow& row = Row(kStations[index].box_name);
        auto* box = new QLineEdit(Text(row.text), this);
        box->setObjectName(Text(row.name));
        box->setGeometry(Geometry(row));
        box->setAlignment(Qt::AlignCenter);
        box->installEventFilter(this);
        const auto station = static_cast<Station>(index);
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

    const trimset::FormControlRow& check = Row("chk_Weight");
    chk_Weight_ = new QCheckBox(Text(check.text), this);
    chk_Weight_->setObjectName(Text(check.name));
    chk_Weight_->setGeometry(Geometry(check));
    chk_Weight_->setFont(Tahoma(check.font));
    chk_Weight_->setCursor(Qt::PointingHandCursor);
    PaintWhiteBackground(chk_Weight_);
    connect(chk_Weight_, &QCheckBox::clicked, this, [this](bool ticked) {
        form_.UnitCheckBoxClicked(ticked);
        ShowLoadManager();
    });

    for (const trimset::FormControlRow& row : kFormControls) {
        if (row.kind != ControlKind::Frame) continue;
        auto* frame = new QGroupBox(Text(row.text), this);
        frame->setObjectName(Text(row.name));
        frame->setGeometry(Geometry(row));
        frame->setAutoFillBackground(true);
        QPalette frame_colours = frame->palette();
        frame_colours.setColor(QPalette::Window, frame_colours.color(QPalette::Base));
        frame->setPalette(frame_colours);
        for (const trimset::FormControlRow& option_row : kFormControls) {
            if (option_row.kind != ControlKind::OptionButton || option_row.frame != row.name)
                continue;
            auto* option = new QRadioButton(Text(option_row.text), frame);
            option->setObjectName(Text(option_row.name));
            option->setGeometry(Geometry(option_row));
            option->setCursor(Qt::PointingHandCursor);
            PaintWhiteBackground(option);
            option->setChecked(option_row.flags & kSelectedAtStart);
        }
    }
    const auto option_named = [this](std::string_view name) {
        return findChild<QRadioButton*>(Text(name));
    };
    opt_VC_High_ = option_named("opt_VC_High");
    opt_VC_Low_ = option_named("opt_VC_Low");
    opt_Air_NoSpin_ = option_named("opt_Air_NoSpin");
    opt_Air_Spin_ = option_named("opt_Air_Spin");
    opt_Model_NoPants_ = option_named("opt_Model_NoPants");
    opt_Model_Pants_ = option_named("opt_Model_Pants");
    for (const auto& [button, option] : OptionButtons()) {
        connect(button, &QRadioButton::clicked, this, [this, option = option] {
            form_.OptionPicked(option);
            ShowLoadManager();
        });
    }

    const auto make_button = [this](std::string_view name) {
        const trimset::FormControlRow& row = Row(name);
        auto* button = new SmallControl(Text(row.text), this);
        button->setObjectName(Text(row.name));
        button->setGeometry(Geometry(row));
        button->setToolTip(Text(row.tool_tip));
        return button;
    };
    btn_Reset_ = make_button("btn_Reset");
    btn_Save_ = make_button("btn_Save");
    btn_Exit_ = make_button("btn_Exit");
    btn_Close_ = new FormControl(this);
    btn_Close_->setObjectName(Text(Row("btn_Close").name));
    btn_Close_->setGeometry(Geometry(Row("btn_Close")));

    tmr_FlashWeight_ = new QTimer(this);
    tmr_FlashWeight_->setObjectName(QStringLiteral("tmr_FlashWeight"));
    tmr_FlashWeight_->setInterval(kFlashIntervalMs);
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
