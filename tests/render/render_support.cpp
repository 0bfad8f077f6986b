#include "render_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

namespace orrin::test {
namespace {

// Drawing text needs Qt's font database, which lives in the application.
class QtEnvironment : public ::testing::Environment {
   public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "orrin_render_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

   private:
    QGuiApplication* app_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const qt_environment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

std::filesystem::path fresh_folder(const std::string& name) {
    // One folder per test and process: ctest runs the tests side by side.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string test_name =
        test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("orrin_render_" + name + "_" + test_name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void write_bitmap(const std::filesystem::path& folder, uint32_t number, int width, int height,
                  QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    write_bitmap(folder, number, image);
}

void write_bitmap(const std::filesystem::path& folder, uint32_t number, const QImage& image) {
    const auto path = folder / (QString::number(number, 16).toStdString() + ".bmp");
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
}

bool near(QRgb pixel, QColor colour, int tolerance) {
    return std::abs(qRed(pixel) - colour.red()) <= tolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= tolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= tolerance;
}

}  // namespace orrin::test

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
