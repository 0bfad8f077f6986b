// Pictures held against references: render --compare and its exit
// statuses, one window alone and a scaled picture, the README's own
// Panel.cfg example drawn whole, and the README's sample panel command
// against the picture the README shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "render_support.h"

namespace orrin::test {
namespace {

// The folder above the one holding the preview script; README.md and the docs pictures are read
// from here.
const std::filesystem::path kSource =
    std::filesystem::path(ORRIN_PREVIEW_SCRIPT).parent_path().parent_path();

// A file that cannot be read gives a null image and no error, so the tests check its size or
// isNull before trusting pixels.
QImage picture(const std::filesystem::path& file) {
    return QImage(QString::fromStdString(file.string()));
}

// Each test gets a fresh folder with the fixture bitmaps and an aircraft of two windows: a visible
// green one of 400 x 300, and a hidden one of 100 x 100 with ident 40.
class GoldenPictureTest : public ::testing::Test {
   protected:
    void SetUp() override {
        folder_ = fresh_folder("golden");
        write_fixture_bitmaps(folder_);
        std::filesystem::create_directories(folder_ / "aircraft" / "Panel");
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before any host process reads it.
        std::ofstream(folder_ / "aircraft" / "Panel" / "Panel.cfg")
            << "[Window00]\nsize_mm=400,300\nvisible=1\nident=MAIN_PANEL\n"
               "background_color=0,200,0\ngauge00=Orrin!Mouse, 0,0,100,100\n"
               "[Window01]\nsize_mm=100,100\nposition=8\nvisible=0\nident=40\n"
               "gauge00=Orrin!Needles, 0,0,100,100\n";
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // The module, the command and the bitmap folder are put in front, so a test passes just what
    // to draw and where to write it.
    HostRun render(std::vector<std::string> args) {
        std::vector<std::string> all = {"--module", ORRIN_FIXTURE_MODULE_PATH, "render",
                                        "--bitmaps", folder_.string()};
        all.insert(all.end(), args.begin(), args.end());
        return run_orrin_host(all, folder_);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    std::filesystem::path folder_;
};

// Status 0 means the pictures match within the tolerance, 1 that they differ, and 2 that the
// reference cannot be used.
TEST_F(GoldenPictureTest, CompareAnswersSameDifferentOrUnusable) {
    ASSERT_EQ(render({"--gauge", "Needles", "--out", path("ref.png")}).status, 0);
    const QImage ref = picture(path("ref.png"));

    const HostRun same =
        render({"--gauge", "Needles", "--out", path("a.png"), "--compare", path("ref.png")});
    EXPECT_EQ(same.status, 0) << same.err;
    EXPECT_FALSE(std::filesystem::exists(path("a.diff.png")));

    // Converted to a direct-colour format, since QPainter cannot paint on an indexed image, should
    // the PNG load as one.
    QImage changed = ref.convertToFormat(QImage::Format_ARGB32);
    // The painter is a temporary too, so it has finished with the image before the save below.
    QPainter(&changed).fillRect(10, 10, 10, 10, Qt::yellow);  // 100 pixels
    changed.save(QString::fromStdString(path("changed.png")));
    const HostRun differs =
        render({"--gauge", "Needles", "--out", path("b.png"), "--compare", path("changed.png")});
    EXPECT_EQ(differs.status, 1) << differs.err;
    EXPECT_NE(differs.err.find("in 100 pixels"), std::string::npos) << differs.err;
    const QImage diff = picture(path("b.diff.png"));
    ASSERT_EQ(diff.size(), ref.size()) << "the difference picture lies beside the output";
    // The painted square covers 10 to 19 both ways: (15, 15) lies in it and is marked red, while
    // (50, 50) lies outside and must not be.
    EXPECT_EQ(diff.pixel(15, 15), qRgb(255, 0, 0));
    EXPECT_NE(diff.pixel(50, 50), qRgb(255, 0, 0));

    // The tolerance is a number of differing pixels and is inclusive: 100 differences pass at 100
    // and fail at 99.
    EXPECT_EQ(render({"--gauge", "Needles", "--out", path("c.png"), "--compare",
                      path("changed.png"), "--tolerance", "100"})
                  .status,
              0);
    EXPECT_EQ(render({"--gauge", "Needles", "--out", path("d.png"), "--compare",
                      path("changed.png"), "--tolerance", "99"})
                  .status,
              1);

    // Another size, a file that is no picture, and a file that does not exist. None may pass for a
    // mere difference, and the message must name the reference at fault.
    ref.copy(0, 0, 100, 200).save(QString::fromStdString(path("narrow.png")));
    std::ofstream(path("text.png")) << "not a picture\n";
    for (const std::string& reference : {path("narrow.png"), path("text.png"), path("none.png")}) {
        const HostRun unusable =
            render({"--gauge", "Needles", "--out", path("e.png"), "--compare", reference});
        EXPECT_EQ(unusable.status, 2) << reference;
        EXPECT_NE(unusable.err.find(reference), std::string::npos) << unusable.err;
    }
}

TEST_F(GoldenPictureTest, OneWindowAloneAndScaledPictures) {
    const std::string aircraft = path("aircraft");
    // Asked for by its ident, the window is drawn although visible=0, and its position=8 adds no
    // space around it.
    ASSERT_EQ(render({"--aircraft", aircraft, "--window", "40", "--out", path("w.png")}).status, 0);
    const QImage window = picture(path("w.png"));
    ASSERT_EQ(window.size(), QSize(100, 100)) << "the hidden window, alone at its size";
    EXPECT_TRUE(near(window.pixel(20, 80), QColor(60, 60, 60)));

    ASSERT_EQ(render({"--aircraft", aircraft, "--scale", "0.5", "--out", path("s.png")}).status, 0);
    const QImage half = picture(path("s.png"));
    ASSERT_EQ(half.size(), QSize(200, 150));
    // At half scale (25, 25) stands for (50, 50), inside the gauge's 100 x 100 box, and (75, 25)
    // for (150, 50), on the window's green background.
    EXPECT_TRUE(near(half.pixel(25, 25), QColor(0, 0, 200)));
    EXPECT_TRUE(near(half.pixel(75, 25), QColor(0, 200, 0)));

    // A window also answers to its section name, whatever the case: "window00" finds [Window00].
    // Twice 400 x 300 gives 800 x 600.
    ASSERT_EQ(render({"--aircraft", aircraft, "--window", "window00", "--scale", "2", "--out",
                      path("m.png")})
                  .status,
              0);
    EXPECT_EQ(picture(path("m.png")).size(), QSize(800, 600));

    // An ident no window has and a scale out of range both count as unusable input, status 2, not
    // as a difference.
    EXPECT_EQ(render({"--aircraft", aircraft, "--window", "99", "--out", path("x.png")}).status, 2);
    EXPECT_EQ(render({"--gauge", "Needles", "--scale", "100", "--out", path("x.png")}).status, 2);
    EXPECT_EQ(
        render({"--aircraft", aircraft, "--window", "40", "--scale", "16", "--out", path("x.png")})
            .status,
        0)
        << "1600 x 1600 is within bounds";
}

// The README's Panel.cfg example: the indented lines from "[Window00]" on.
std::vector<std::string> readme_example() {
    // Collecting starts at "[Window00]" indented by four spaces or more and ends at the first line
    // indented less, a blank one included. Indentation is stripped; without an example the result
    // is empty, which the caller asserts against.
    std::istringstream readme(file_text(kSource / "README.md"));
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(readme, line)) {
        const std::size_t start = line.find_first_not_of(' ');
        const bool indented = start != std::string::npos && start >= 4;
        if (lines.empty() && indented && line.substr(start) == "[Window00]")
            lines.push_back(line.substr(start));
        else if (!lines.empty() && indented)
            lines.push_back(line.substr(start));
        else if (!lines.empty())
            break;
    }
    return lines;
}

TEST(ReadmeExample, DrawsEveryGaugeItPlaces) {
    const std::vector<std::string> example = readme_example();
    ASSERT_GE(example.size(), 3u) << "no Panel.cfg example in the README";
    const auto folder = fresh_folder("readme");
    std::filesystem::create_directories(folder / "aircraft" / "Panel");
    std::ofstream cfg(folder / "aircraft" / "Panel" / "Panel.cfg");
    for (const std::string& line : example) cfg << line << '\n';
    // Closed by hand because the stream outlives the run below, and text still in its buffer would
    // be absent from the file the host reads.
    cfg.close();

    const HostRun run =
        run_orrin_host({"--module", ORRIN_MODULE_PATH, "render", "--aircraft",
                        (folder / "aircraft").string(), "--out", (folder / "panel.png").string()},
                       folder);
    EXPECT_EQ(run.status, 0) << "the example must draw as written: " << run.err;
    EXPECT_EQ(run.err, "");
    const QImage image = picture(folder / "panel.png");
    ASSERT_FALSE(image.isNull());
    int gauges = 0;
    for (const std::string& line : example) {
        if (line.rfind("gauge", 0) != 0) continue;
        ++gauges;
        int x = 0, y = 0, w = 0, h = 0;
        char name[64] = {};
        // The gauge number is matched but not stored, so a full match counts 5: the name and four
        // box numbers. The name is cut at 63 characters to leave room for its end.
        ASSERT_EQ(std::sscanf(line.c_str(), "gauge%*d=Orrin!%63[^,], %d, %d, %d, %d", name, &x, &y,
                              &w, &h),
                  5)
            << line;
        // Counts the pixels that differ from the panel's background by more than 4 levels. Box
        // numbers serve directly as picture pixels, so the example must be drawn unscaled with its
        // window at the top left.
        int drawn = 0;
        for (int py = y; py < y + h; ++py)
            for (int px = x; px < x + w; ++px)
                if (!near(image.pixel(px, py), QColor(40, 42, 46), 4)) ++drawn;
        // More than half the box must be covered: a 100 x 100 gauge needs at least 5001 such
        // pixels.
        EXPECT_GT(drawn, w * h / 2) << name << " is not drawn in its box";
    }
    EXPECT_GE(gauges, 2);
    std::filesystem::remove_all(folder);
}

// The README's own command for the sample panel, its output held against
// the picture the README shows.
TEST(ReadmeExample, SamplePanelCommandDrawsThePictureTheReadmeShows) {
    const std::string readme = file_text(kSource / "README.md");
    const std::string picture_file = "docs/images/sample_panel.png";
    // Ties the reference used below to the picture the README really embeds.
    ASSERT_NE(readme.find("](" + picture_file + ")"), std::string::npos);
    const std::size_t at = readme.find("build/bin/orrin-host render --aircraft sample_aircraft");
    ASSERT_NE(at, std::string::npos) << "the README's render command";
    // Takes the command up to the end of its line, so it must stand on one line in the README;
    // words are split at spaces, with no shell quoting.
    std::istringstream words(readme.substr(at, readme.find('\n', at) - at));
    const auto folder = fresh_folder("sample");
    std::vector<std::string> args = {"--module", ORRIN_MODULE_PATH};
    std::string word;
    words >> word;  // the program
    while (words >> word) {
        // The output goes to the temporary folder instead, so the run cannot overwrite the
        // reference it is compared with.
        if (word == "--out") {
            words >> word;
            args.insert(args.end(), {"--out", (folder / "panel.png").string()});
        } else {
            // Options and the command word pass unchanged; other words are taken as paths from the
            // source root, as the host runs in another folder. "sample_aircraft" becomes a full
            // path, and so would a plain number after an option.
            args.push_back(
                word.rfind("--", 0) == 0 || word == "render" ? word : (kSource / word).string());
        }
    }
    // No tolerance is added here, so the command's own options and the host's default decide what
    // still counts as the same.
    args.insert(args.end(), {"--compare", (kSource / picture_file).string()});
    const HostRun run = run_orrin_host(args, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orrin::test
