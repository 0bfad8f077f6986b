// The program's one window: the load manager, the three option frames and
// the four image buttons over the background picture. The window holds no
// logic of its own: it forwards every action of the pilot to the form core
// (typing, an entry finished by Enter or by the focus leaving a box, the unit
// box, the options, Save, Reset, Exit, closing) and copies what the core
// shows back onto its controls.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "form_layout.h"
#include "trimset_form.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace trimset::ui {

class CgEnvelopeView;
class ImageButton;

class FrmMain : public QWidget {
    Q_OBJECT

   public:
    // Builds the window for the aircraft in `folder` (the load handling); the
    // window is not shown yet and nothing has been read.
    explicit FrmMain(AircraftFolder folder, QWidget* parent = nullptr);

    // The start-up: reads the aircraft's files into the controls. Shown
    // afterwards by the caller, which then calls MarkShown.
    void ReadAircraft();
    void MarkShown();

    // What ends the program (the application's quit unless replaced).
    void set_exit_handler(std::function<void()> handler) { exit_handler_ = std::move(handler); }

    const TrimsetSettings& settings() const { return form_.settings(); }

   protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

   private:
    // The controls of the table, section by section.
    void BuildLabels();
    void BuildWeightBoxes();
    void BuildUnitCheckBox();
    void BuildOptionFrames();
    void BuildImageButtons();
    void BuildFlashTimer();
    void BuildCgEnvelope();
    // Loads the buttons' pictures; one missing puts them all in the plain look.
    void SetUpButtons();

    // An image button's command, and what the window does after it.
    void RunCommand(ButtonCommand command);
    // Ends the program; nothing is written.
    void ExitProgram();

    void ShowLoadManager();
    void ShowLabels();
    void ShowOptions();
    void ShowFormMessage(const FormMessage& message);

    AircraftFolder folder_;
    TrimsetForm form_;
    QPixmap background_;
    // The pictures that could not be loaded, named once the window shows.
    std::vector<std::filesystem::path> missing_pictures_;
    std::function<void()> exit_handler_;
    bool drag_armed_ = false;
    QPoint drag_offset_;

    std::array<QLineEdit*, kStationCount> weight_boxes_{};
    // Each label in the order of the layout table.
    std::array<QLabel*, layout::kLabels.size()> labels_{};
    QCheckBox* chk_Weight_ = nullptr;
    // Each option button with the option it picks.
    std::array<std::pair<QRadioButton*, FormOption>, 6> option_buttons_{};
    // The image buttons in the order of the layout table.
    std::array<ImageButton*, 4> image_buttons_{};
    QTimer* tmr_FlashWeight_ = nullptr;
    CgEnvelopeView* cg_envelope_ = nullptr;
};

// The whole start-up of the program for one aircraft folder: the window
// built, filled from the files, shown, and the missing pictures named.
std::unique_ptr<FrmMain> Main(const AircraftFolder& folder);

}  // namespace trimset::ui
