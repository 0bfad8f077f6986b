// trimset_first_paint AIRCRAFT_DIR - Trimset's start-up as the program does it
// (application, window built, read from the aircraft's files, shown), ending as
// soon as the window has painted once. The benchmark times this whole process.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "frm_main.h"

namespace {

class FirstPaint : public QObject {
   public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

   private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: trimset_first_paint AIRCRAFT_DIR\n");
        return 2;
    }
    QApplication app(argc, argv);
    FirstPaint first_paint;
    const auto window = std::make_unique<trimset::ui::FrmMain>(
        trimset::AircraftFolder(std::filesystem::path(argv[1])));
    window->installEventFilter(&first_paint);
    window->ReadAircraft();
    window->show();
    window->MarkShown();
    return app.exec();
}
