/*
 * Supplies main for the render tests and the helpers they share. A Qt environment is registered
 * before main starts, so googletest creates the application ahead of the first test and deletes it
 * after the last. Tests take a folder from fresh_folder, write bitmaps into it and compare
 * rendered pixels with near. run_orrin_host starts the host as a child process, sends its output
 * to files in such a folder and reads them back through file_text.
 */
#include "render_support.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace orrin::test {
namespace {

// Drawing text needs Qt's font database, which lives in the application.
class QtEnvironment : public ::testing::Environment {
   public:
    void SetUp() override {
        // Must be set before the application is constructed, because Qt picks its platform plugin
        // there; offscreen needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because QGuiApplication keeps referring to argc and argv for as long as it lives.
        static int argc = 1;
        static char name[] = "orrin_render_tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

   private:
    QGuiApplication* app_ = nullptr;
};

// The initializer runs before main; googletest takes ownership of the environment, so nothing here
// deletes it.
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
    // Clears what an earlier process with the same id left behind. A second call with the same
    // name in one test also empties the folder again.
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
    // Lower-case hex without padding: 0x5a becomes 5a.bmp.
    const auto path = folder / (QString::number(number, 16).toStdString() + ".bmp");
    // A failed ASSERT returns from this helper alone; the calling test is marked failed but runs
    // on.
    ASSERT_TRUE(image.save(QString::fromStdString(path.string()), "BMP"));
}

// Compares each channel by itself, limits included, and ignores alpha: with tolerance 12, a red of
// 208 matches 220 and 207 does not.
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

namespace orrin::test {

std::string file_text(const std::filesystem::path& file) {
    // A file that cannot be opened yields no characters, hence the empty string.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

HostRun run_orrin_host(const std::vector<std::string>& args, const std::filesystem::path& folder,
                       std::optional<unsigned long long> address_space_bytes) {
    const std::string out_file = (folder / "host_stdout.txt").string();
    const std::string err_file = (folder / "host_stderr.txt").string();
    std::vector<std::string> words = {ORRIN_HOST_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers lead into words, which must not change from here until execv.
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        // Set in the child, so the test process keeps its own limit; it stays in force across
        // execv.
        if (address_space_bytes) {
            const rlimit limit{*address_space_bytes, *address_space_bytes};
            // _exit skips the exit handlers and buffered output copied from the test process.
            // Status 126 means the setup failed, 127 that execv did.
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    HostRun run;
    int raw = 0;
    // Without a child to wait for, the caller gets the defaults: status -1 and empty texts.
    if (child < 0 || waitpid(child, &raw, 0) != child) return run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = file_text(out_file);
    run.err = file_text(err_file);
    return run;
}

void write_fixture_bitmaps(const std::filesystem::path& folder) {
    write_bitmap(folder, 0x10, 200, 200, QColor(60, 60, 60));  // "Needles" face
    write_bitmap(folder, 0x11, 80, 8, QColor(255, 255, 255));  // its needle
    write_bitmap(folder, 0x12, 10, 10, QColor(255, 0, 0));     // its knob
    write_bitmap(folder, 0x30, 150, 150, QColor(0, 0, 200));   // "Mouse" face
}

}  // namespace orrin::test
