/*
 * Checks how the settings of an aircraft folder are read, saved and reset, by running those
 * functions on files in a temporary folder and comparing the bytes left there. The usual path is
 * to fill the folder, let ReadAllSettings load a TrimsetSettings, change some values and pass it
 * to SaveSettings or ResetToDefaults. The SaveOutcome they return carries the failures, and
 * SaveResultMessage turns it into the text the pilot sees. Two tests use the single writers
 * directly with a PendingWrites; there Commit has to run before the outcome or the files are
 * checked.
 */
#include "aircraft_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

#include "temp_folder.h"

namespace trimset {
namespace {

// One text covers several cases for reader and writer: station 0 has blanks round the equals sign
// and no name at its end, station 1 a fraction, station 3 no line, and station 4 a word where the
// weight belongs. Expected texts further down repeat the untouched lines byte for byte, so an edit
// here has to be made there too.
const std::string kAircraftCfg =
    "[fltsim.0]\r\n"
    "title=Q580T Fennick\r\n"
    "sim=U4_Dorvan_580\r\n"
    "\r\n"
    "[WEIGHT_AND_BALANCE]\r\n"
    "max_gross_weight=2450\r\n"
    "empty_weight=1650\r\n"
    "station_load.0 = 170, 0, -1.5, -1\r\n"
    "station_load.1=168.6, 0, 1.5, -1, co-pilot\r\n"
    "station_load.2=400, -2.2, -1, -1, passenger\r\n"
    "station_load.4=Bags, -4.2, 0, -1  baggage\r\n"
    "\r\n"
    "[fuel]\r\n"
    "LeftMain=-1, -4.5, 1.2, 26, 0\r\n";

// The two panels differ in pixel_size alone, the key HighResVC is read from: 1024 reads as high,
// 512 does not. Tests tell which variant is in use by comparing the whole text.
const std::string kPanelHigh =
    "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n[Vcockpit01]\r\npixel_size=1024,1024\r\n";
const std::string kPanelLow =
    "[Window Titles]\r\nWindow00=Main Panel\r\n\r\n[Vcockpit01]\r\npixel_size=512,512\r\n";
// The length is given because the text holds a zero byte, at which construction from a plain C
// string would stop. Nine letters and three bytes make 12.
const std::string kStableAir("AIRstable\x00\x01\x02", 12);
// Seven letters and three bytes make 10. The content has to differ from kStableAir, since tests
// recognise the file in place by it.
const std::string kSpinAir("AIRspin\x00\x03\x04", 10);

// An aircraft folder as the simulator installs it.
void FillFolder(const test::TempFolder& folder) {
    folder.Write("Aircraft.cfg", kAircraftCfg);
    folder.Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
    folder.Write("Panel/PanelOptions/panel_low_res.cfg", kPanelLow);
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_0.air", kStableAir);
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_1.air", kSpinAir);
    // The active dynamics file equals the stable variant, and the panel below equals the
    // high-resolution one plus Trimset's own section. A Save on a freshly filled folder therefore
    // finds no hand edit and leaves no .bak file.
    folder.Write("U4_Dorvan_580.air", kStableAir);
    folder.Write("Panel/Panel.cfg",
                 kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
    folder.Write("Model/Model.cfg",
                 "[models]\r\nNormal=U4_Dorvan_580\r\nInterior=U4_Dorvan_580_vc\r\n");
}

// A path inside the aircraft folder as messages show it.
std::string Shown(const char* relative) {
    return std::filesystem::path(relative).make_preferred().string();
}

// googletest builds a new fixture object for each test, so a test starts with its own filled
// folder and can overwrite or remove files without touching the next one.
class AircraftSettingsTest : public ::testing::Test {
   protected:
    void SetUp() override { FillFolder(folder_); }

    TrimsetSettings ReadAll() {
        // Starts from default settings at each call, so a key that cannot be read shows up as its
        // default and not as a value left from an earlier read.
        TrimsetSettings settings;
        ReadAllSettings(aircraft_, settings);
        return settings;
    }

    test::TempFolder folder_;
    // Has to stay below folder_: members are initialised in the order they are declared, and this
    // one takes its path from folder_.
    AircraftFolder aircraft_{folder_.path()};
};

TEST_F(AircraftSettingsTest, StationWeightsAreReadUnclampedAndKeptWhenUnreadable) {
    TrimsetSettings settings = ReadAll();
    const auto& weights = settings.loads.station_weight_lbs;
    EXPECT_EQ(weights[0], 170.0f);
    EXPECT_EQ(weights[1], 168.6f);
    EXPECT_EQ(weights[2], 400.0f);
    EXPECT_EQ(weights[3], 0.0f) << "missing line";
    EXPECT_EQ(weights[4], 0.0f) << "no number";
    EXPECT_EQ(settings.loads.box_text(Station::Pax1), "169");
    EXPECT_EQ(settings.loads.total_weight_text(), "2725 lbs");
    EXPECT_TRUE(settings.loads.loads_ready());
}

TEST_F(AircraftSettingsTest, AStationLineOfSeparatorsOnlyKeepsTheWeight) {
    for (const char* line : {",,,", ", ,", ","}) {
        folder_.Write("Aircraft.cfg",
                      std::string("[Weight_and_Balance]\r\nstation_load.0=") + line + "\r\n");
        EXPECT_EQ(ReadAll().loads.station_weight_lbs[0], 0.0f) << line;
    }
}

// Each row changes the two files and leaves the .air file stable, so UseSpinnable=1 reading as
// spinnable shows that the key decides and not the file in place. In these rows 1 counts as yes,
// while 2 and yes read as no. Keys match in lower case too, and blanks round a value are dropped,
// but U4_Dorvan_580_wpx is a different model from U4_Dorvan_580_wp and gives no wheel pants.
TEST_F(AircraftSettingsTest, ReadersDecideFromTheirKeysAlone) {
    const struct {
        const char* vc_line;
        const char* manager_lines;
        const char* model_line;
        bool high_res, kilograms, spinnable, pants;
    } cases[] = {
        {"pixel_size=1024,768", "UseKilograms=1\r\nUseSpinnable=1", "Normal=U4_Dorvan_580_wp", true,
         true, true, true},
        {"pixel_size=512,384", "UseKilograms=2\r\nUseSpinnable=yes", "normal=  u4_dorvan_580_WP  ",
         false, false, false, true},
        {"", "", "normal=U4_Dorvan_580", false, false, false, false},
        {"pixel_size= 2048,1024 ", "usekilograms=1", "normal=U4_Dorvan_580_wpx", true, true, false,
         false},
    };
    for (const auto& c : cases) {
        folder_.Write("Panel/Panel.cfg", std::string("[Vcockpit01]\r\n") + c.vc_line +
                                             "\r\n[ConfigurationManager]\r\n" + c.manager_lines +
                                             "\r\n");
        folder_.Write("Model/Model.cfg", std::string("[models]\r\n") + c.model_line + "\r\n");
        const TrimsetSettings settings = ReadAll();
        EXPECT_EQ(settings.options.HighResVC, c.high_res) << c.vc_line;
        EXPECT_EQ(settings.loads.use_pounds, !c.kilograms) << c.manager_lines;
        EXPECT_EQ(settings.options.SpinnableDynamics, c.spinnable) << c.manager_lines;
        EXPECT_EQ(settings.options.WheelPants, c.pants) << c.model_line;
    }
}

// Reading must work on a folder with none of the files, and must not create them. With empty
// stations the total is 1986 lbs, the figure the other totals in these tests build on.
TEST(AircraftSettingsDefaultsTest, AnEmptyFolderGivesEveryDefault) {
    test::TempFolder empty;
    TrimsetSettings settings;
    ReadAllSettings(AircraftFolder(empty.path()), settings);
    EXPECT_EQ(settings.loads.station_weight_lbs, (std::array<float, kStationCount>{}));
    EXPECT_TRUE(settings.loads.use_pounds);
    EXPECT_FALSE(settings.options.HighResVC);
    EXPECT_FALSE(settings.options.SpinnableDynamics);
    EXPECT_FALSE(settings.options.WheelPants);
    EXPECT_EQ(settings.loads.total_weight_text(), "1986 lbs");
    EXPECT_TRUE(std::filesystem::is_empty(empty.path())) << "reading writes nothing";
}

// Compares snapshots from before and after, so an unexpected file would show as well as a wrong
// line. In Aircraft.cfg 168.6 is written as 169, the word Bags gives way to 0, station 0 gains its
// name, and the missing station 3 goes in after the last station line, still inside its section.
TEST_F(AircraftSettingsTest, SaveWritesExactlyTheNamedLinesAndFiles) {
    TrimsetSettings settings = ReadAll();
    settings.options = {.HighResVC = false, .SpinnableDynamics = true, .WheelPants = true};
    settings.loads.use_pounds = false;
    auto before = test::Snapshot(folder_);

    EXPECT_TRUE(SaveSettings(aircraft_, settings).failures.empty());

    auto after = test::Snapshot(folder_);
    EXPECT_EQ(after["Aircraft.cfg"],
              "[fltsim.0]\r\n"
              "title=Q580T Fennick\r\n"
              "sim=U4_Dorvan_580\r\n"
              "\r\n"
              "[WEIGHT_AND_BALANCE]\r\n"
              "max_gross_weight=2450\r\n"
              "empty_weight=1650\r\n"
              "station_load.0=170, 0, -1.5, -1, Pilot\r\n"
              "station_load.1=169, 0, 1.5, -1, co-pilot\r\n"
              "station_load.2=400, -2.2, -1, -1, passenger\r\n"
              "station_load.4=0, -4.2, 0, -1  baggage\r\n"
              "station_load.3=0, -2.2, 1, -1, passenger\r\n"
              "\r\n"
              "[fuel]\r\n"
              "LeftMain=-1, -4.5, 1.2, 26, 0\r\n");
    // The low-resolution variant replaces the panel, and Trimset's own section follows it with the
    // new choices. Both share one file, so copying the variant alone would lose the units and
    // dynamics keys.
    EXPECT_EQ(after["Panel/Panel.cfg"],
              kPanelLow + "\r\n[ConfigurationManager]\r\nUseKilograms=1\r\nUseSpinnable=1\r\n");
    EXPECT_EQ(after["U4_Dorvan_580.air"], kSpinAir);
    EXPECT_EQ(after["Model/Model.cfg"],
              "[models]\r\nnormal=U4_Dorvan_580_wp\r\nInterior=U4_Dorvan_580_vc\r\n");
    for (const char* file :
         {"Aircraft.cfg", "Panel/Panel.cfg", "U4_Dorvan_580.air", "Model/Model.cfg"}) {
        // With the four expected files taken out of both snapshots, what remains must be equal; a
        // stray .bak would fail here.
        before.erase(file);
        after.erase(file);
    }
    EXPECT_EQ(after, before) << "no other file is touched or created";
}

// Save and Reset put the chosen variants in place whatever the files in use
// hold; a file a pilot edited by hand (it matches neither variant, Trimset's
// own section left out) is first kept as NAME.bak, and the message says
// where. A copy of a variant never replaces a .bak.
TEST(AircraftSettingsHandEditTest, HandEditedFilesAreKeptBesideThemBeforeBeingReplaced) {
    const std::string own_lines = "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n";
    const std::string saved_panel = kPanelHigh + own_lines;
    // The gauge line stands outside Trimset's own section, so this text matches neither variant
    // and counts as a hand edit.
    const std::string hand_panel =
        kPanelHigh + "gauge99=Orrin!Airspeed, 10, 10, 50, 50\r\n" + own_lines;
    const std::string older_hand_panel = kPanelHigh + "// an older edit\r\n" + own_lines;
    const std::string saved = "have been saved.";
    const std::string panel_copy = Shown("Panel/Panel.cfg.bak");
    // The optional columns say which .bak files exist before and after; an empty one means no such
    // file. message_end is compared with the end of the message, so a row ending in "have been
    // saved." also proves that no kept copy was mentioned after it.
    const struct {
        const char* name;
        std::string panel_before;
        std::string air_before;
        std::optional<std::string> panel_copy_before;
        bool panel_copy_read_only;
        bool reset;
        std::string panel_after;
        std::optional<std::string> panel_copy_after;
        std::optional<std::string> air_copy_after;
        std::string message_end;
    } cases[] = {
        {"as Trimset left them", saved_panel, kStableAir, {}, false, false, saved_panel, {}, {},
         saved},
        {"the other variants in use", kPanelLow + own_lines, kSpinAir, {}, false, false,
         saved_panel, {}, {}, saved},
        {"only Trimset's own section differs",
         kPanelHigh + "\r\n\r\n[configurationmanager]\r\nUseKilograms=1\r\nOther=2\r\n", kStableAir,
         {}, false, false, saved_panel, {}, {}, saved},
        {"a gauge line added", hand_panel, kStableAir, {}, false, false, saved_panel, hand_panel,
         {}, saved + "\nYour own edits were kept in " + panel_copy + "."},
        {"both edited, then Reset", hand_panel, "edited", {}, false, true, saved_panel, hand_panel,
         "edited", saved + "\nYour own edits were kept in " + panel_copy + " and U4_Dorvan_580.air.bak."},
        {"a second hand edit replaces the first copy", hand_panel, kStableAir, older_hand_panel,
         false, false, saved_panel, hand_panel, {}, "kept in " + panel_copy + "."},
        {"a copy of a variant never replaces a copy", saved_panel, kStableAir, older_hand_panel,
         false, false, saved_panel, older_hand_panel, {}, saved},
        {"a read-only copy keeps the edited file in use", hand_panel, kStableAir, older_hand_panel,
         true, false, hand_panel, older_hand_panel, {},
         "\n\n" + Shown("Panel/Panel.cfg") + "\nnot replaced by " +
             Shown("Panel/PanelOptions/panel_hi_res.cfg") +
             ": it was edited by hand, and its copy " + panel_copy +
             " cannot be written: the file is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder folder;
        const AircraftFolder aircraft(folder.path());
        FillFolder(folder);
        folder.Write("Panel/Panel.cfg", c.panel_before);
        folder.Write("U4_Dorvan_580.air", c.air_before);
        // Plants the copy of an older edit. A new hand edit replaces it, a file that equals a
        // variant leaves it alone, and a read-only copy stops the replacement, since the newer
        // edit would otherwise be lost.
        if (c.panel_copy_before) folder.Write("Panel/Panel.cfg.bak", *c.panel_copy_before);
        if (c.panel_copy_read_only)
            std::filesystem::permissions(folder / "Panel/Panel.cfg.bak",
                                         std::filesystem::perms::owner_read);
        TrimsetSettings settings;
        ReadAllSettings(aircraft, settings);
        // The same values ResetToDefaults chooses, so one set of expected files fits both Save and
        // Reset.
        settings.options = {.HighResVC = true, .SpinnableDynamics = false, .WheelPants = false};
        settings.loads.use_pounds = true;

        const SaveOutcome outcome =
            c.reset ? ResetToDefaults(aircraft, settings) : SaveSettings(aircraft, settings);

        EXPECT_EQ(folder.Read("Panel/Panel.cfg"), c.panel_after);
        EXPECT_EQ(folder.Read("U4_Dorvan_580.air"), kStableAir);
        EXPECT_EQ(folder.Exists("Panel/Panel.cfg.bak"), c.panel_copy_after.has_value());
        if (c.panel_copy_after) {
            EXPECT_EQ(folder.Read("Panel/Panel.cfg.bak"), *c.panel_copy_after);
        }
        EXPECT_EQ(folder.Exists("U4_Dorvan_580.air.bak"), c.air_copy_after.has_value());
        if (c.air_copy_after) {
            EXPECT_EQ(folder.Read("U4_Dorvan_580.air.bak"), *c.air_copy_after);
        }
        const std::string message = SaveResultMessage(outcome, aircraft);
        EXPECT_TRUE(message.ends_with(c.message_end)) << message;
        // Write permission is given back before the folder goes out of scope, because Windows
        // refuses to delete a read-only file.
        if (c.panel_copy_read_only)
            std::filesystem::permissions(folder / "Panel/Panel.cfg.bak",
                                         std::filesystem::perms::owner_all);
    }
}

// Reset changes the settings in memory as well as the files, so both are checked. Two seats at 180
// lbs on top of 1986 give the 2346 lbs in the total.
TEST_F(AircraftSettingsTest, ResetRestoresTheDefaultsAndWritesThem) {
    TrimsetSettings settings = ReadAll();
    settings.options = {.HighResVC = false, .SpinnableDynamics = true, .WheelPants = true};
    settings.loads.use_pounds = false;
    EXPECT_TRUE(ResetToDefaults(aircraft_, settings).failures.empty());
    EXPECT_EQ(settings.loads.station_weight_lbs,
              (std::array<float, kStationCount>{180, 180, 0, 0, 0}));
    EXPECT_TRUE(settings.loads.use_pounds);
    EXPECT_TRUE(settings.options.HighResVC);
    EXPECT_FALSE(settings.options.SpinnableDynamics);
    EXPECT_FALSE(settings.options.WheelPants);
    EXPECT_EQ(settings.loads.total_weight_text(), "2346 lbs");
    EXPECT_EQ(folder_.Read("Panel/Panel.cfg"),
              kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
    EXPECT_EQ(folder_.Read("U4_Dorvan_580.air"), kStableAir);
    EXPECT_NE(folder_.Read("Aircraft.cfg").find("station_load.0=180, 0, -1.5, -1, Pilot\r\n"),
              std::string::npos);
    EXPECT_EQ(folder_.Read("Model/Model.cfg"),
              "[models]\r\nnormal=U4_Dorvan_580\r\nInterior=U4_Dorvan_580_vc\r\n");
}

// Takes away the spinnable variant and the whole Model folder, so two writes fail while
// Aircraft.cfg and Panel.cfg still go through. The failures come in the order dynamics file, model
// file, and the checks by index rely on it.
TEST_F(AircraftSettingsTest, FailedWritesAreReportedAndTheRestIsSaved) {
    std::filesystem::remove(folder_ / "Panel/PanelOptions/U4_Dorvan_580_1.air");
    std::filesystem::remove_all(folder_ / "Model");
    TrimsetSettings settings = ReadAll();
    settings.options.SpinnableDynamics = true;
    settings.loads.weight_lbs(Station::Pilot) = 190;

    const WriteFailures failures = SaveSettings(aircraft_, settings).failures;

    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].path, folder_ / "U4_Dorvan_580.air");
    EXPECT_NE(failures[0].reason.find("U4_Dorvan_580_1.air"), std::string::npos);
    EXPECT_EQ(failures[1].path, folder_ / "Model/Model.cfg");
    EXPECT_EQ(folder_.Read("U4_Dorvan_580.air"), kStableAir) << "left as it was";
    EXPECT_NE(folder_.Read("Aircraft.cfg").find("station_load.0=190, "), std::string::npos);
    // The stable file stays active, and so does the setting that says so.
    EXPECT_NE(folder_.Read("Panel/Panel.cfg").find("UseSpinnable=0"), std::string::npos);

    // Files are named inside the aircraft folder, the missing variant too.
    const std::string message = SaveResultMessage({failures, {}}, aircraft_);
    EXPECT_EQ(message.find(kSavedMessage), std::string::npos);
    EXPECT_EQ(message.find(folder_.path().string()), std::string::npos) << message;
    EXPECT_NE(message.find("\n\nU4_Dorvan_580.air\nnot replaced by " +
                           std::filesystem::path("Panel/PanelOptions/U4_Dorvan_580_1.air")
                               .make_preferred()
                               .string()),
              std::string::npos)
        << message;
    EXPECT_NE(message.find(std::filesystem::path("Model/Model.cfg").make_preferred().string()),
              std::string::npos);
    EXPECT_EQ(SaveResultMessage(SaveOutcome{}, aircraft_), kSavedMessage);
}

// The UseSpinnable key has to describe the .air file in place, or the next start would show a
// choice that did not take effect. Where the key was missing and the copy fails, it stays missing,
// and that reads as stable, which is the file in use.
TEST_F(AircraftSettingsTest, TheDynamicsSettingFollowsTheFileThatIsReallyInPlace) {
    const struct {
        const char* panel_before;  // the ConfigurationManager lines of Panel.cfg
        const std::string* air_before;
        bool choose_spinnable;
        const char* missing_variant;
        const char* panel_after;
        const std::string* air_after;
    } cases[] = {
        // The chosen file cannot be copied: the setting stays as it was.
        {"UseSpinnable=0\r\n", &kStableAir, true, "U4_Dorvan_580_1.air", "UseSpinnable=0\r\n",
         &kStableAir},
        {"UseSpinnable=1\r\n", &kSpinAir, false, "U4_Dorvan_580_0.air", "UseSpinnable=1\r\n",
         &kSpinAir},
        {"", &kStableAir, true, "U4_Dorvan_580_1.air", "", &kStableAir},
        // Copied: the setting follows the file.
        {"UseSpinnable=0\r\n", &kStableAir, true, nullptr, "UseSpinnable=1\r\n", &kSpinAir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel_before) + (c.choose_spinnable ? " to spinnable" : ""));
        // Called by hand to refill the same folder for each row, which brings back the variant
        // file the row before removed.
        SetUp();
        folder_.Write("Panel/Panel.cfg",
                      kPanelHigh + "\r\n[ConfigurationManager]\r\n" + c.panel_before);
        folder_.Write("U4_Dorvan_580.air", *c.air_before);
        if (c.missing_variant)
            std::filesystem::remove(folder_ /
                                    ("Panel/PanelOptions/" + std::string(c.missing_variant)));
        TrimsetSettings settings = ReadAll();
        settings.options.SpinnableDynamics = c.choose_spinnable;

        SaveSettings(aircraft_, settings);

        EXPECT_EQ(folder_.Read("Panel/Panel.cfg"),
                  kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\n" + c.panel_after);
        EXPECT_EQ(folder_.Read("U4_Dorvan_580.air"), *c.air_after);
        TrimsetSettings next_start = ReadAll();
        EXPECT_EQ(next_start.options.SpinnableDynamics, *c.air_after == kSpinAir);
    }
}

// A folder whose Aircraft.cfg cannot be read is no aircraft's folder (an
// unzipped archive, say): Save and Reset write nothing at all in it, and say
// why. With Aircraft.cfg in place, missing files, sections and keys are made.
TEST(AircraftSettingsMissingFilesTest, WithoutAReadableAircraftCfgNothingIsWritten) {
    const struct {
        const char* name;
        std::function<void(const test::TempFolder&)> fill;
        const char* reason;
    } cases[] = {
        {"an empty folder", [](const test::TempFolder&) {}, "the file does not exist"},
        {"an unzipped archive",
         [](const test::TempFolder& folder) {
             FillFolder(folder);
             std::filesystem::remove(folder / "Aircraft.cfg");
             std::filesystem::remove_all(folder / "Model");
             std::filesystem::remove(folder / "U4_Dorvan_580.air");
         },
         "the file does not exist"},
        {"Aircraft.cfg a folder",
         [](const test::TempFolder& folder) {
             FillFolder(folder);
             std::filesystem::remove(folder / "Aircraft.cfg");
             std::filesystem::create_directories(folder / "Aircraft.cfg");
         },
         "it is a folder, not a file"},
    };
    for (const auto& c : cases) {
        for (const bool reset : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (reset ? ", Reset" : ", Save"));
            test::TempFolder folder;
            c.fill(folder);
            const AircraftFolder aircraft(folder.path());
            const auto before = test::Snapshot(folder);
            TrimsetSettings settings;
            ReadAllSettings(aircraft, settings);
            // These choices differ from the defaults and from the filled folder, so a save that
            // went ahead would change files. Reset still puts 180 lbs into the settings in memory
            // even though nothing is written.
            settings.loads.weight_lbs(Station::Pilot) = 190;
            settings.options.SpinnableDynamics = true;

            const SaveOutcome outcome =
                reset ? ResetToDefaults(aircraft, settings) : SaveSettings(aircraft, settings);

            EXPECT_EQ(test::Snapshot(folder), before);
            EXPECT_EQ(SaveResultMessage(outcome, aircraft),
                      "Configuration Manager Options were not all saved. These files could not "
                      "be written:\n\nAircraft.cfg\n" +
                          std::string(c.reason) +
                          ", so this folder is not taken for an aircraft's folder and nothing "
                          "was written in it");
            // What the pilot chose stays on screen.
            EXPECT_EQ(settings.loads.weight_lbs(Station::Pilot), reset ? 180.0f : 190.0f);
        }
    }
}

// With Aircraft.cfg present, its missing section is added at the end behind a blank line, and
// Panel.cfg, the .air file and Model.cfg are made. The stations without a weight are written as 0,
// and 175.5 as 176.
TEST(AircraftSettingsMissingFilesTest, BesideAnAircraftCfgMissingFilesAndKeysAreMade) {
    test::TempFolder folder;
    folder.Write("Aircraft.cfg", "[fltsim.0]\r\ntitle=Q580T Fennick\r\n");
    folder.Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
    folder.Write("Panel/PanelOptions/U4_Dorvan_580_0.air", kStableAir);
    // The folder itself has to exist: Model.cfg is made in it, whereas a missing Model folder
    // counts as a failed write.
    std::filesystem::create_directories(folder / "Model");
    const AircraftFolder aircraft(folder.path());
    TrimsetSettings settings;
    ReadAllSettings(aircraft, settings);
    // The default is low resolution, whose variant was not put in this folder, so saving without
    // this line would ask for a file that is not there.
    settings.options.HighResVC = true;
    settings.loads.weight_lbs(Station::Pilot) = 175.5f;

    EXPECT_TRUE(SaveSettings(aircraft, settings).failures.empty());

    EXPECT_EQ(folder.Read("Aircraft.cfg"),
              "[fltsim.0]\r\ntitle=Q580T Fennick\r\n"
              "\r\n"
              "[Weight_and_Balance]\r\n"
              "station_load.0=176, 0, -1.5, -1, Pilot\r\n"
              "station_load.1=0, 0, 1.5, -1, co-pilot\r\n"
              "station_load.2=0, -2.2, -1, -1, passenger\r\n"
              "station_load.3=0, -2.2, 1, -1, passenger\r\n"
              "station_load.4=0, -4.2, 0, -1  baggage\r\n");
    EXPECT_EQ(folder.Read("Panel/Panel.cfg"),
              kPanelHigh + "\r\n[ConfigurationManager]\r\nUseKilograms=0\r\nUseSpinnable=0\r\n");
    EXPECT_EQ(folder.Read("U4_Dorvan_580.air"), kStableAir);
    EXPECT_EQ(folder.Read("Model/Model.cfg"), "[models]\r\nnormal=U4_Dorvan_580\r\n");
}

// SaveSettings refuses such a folder as a whole, so the writer is called directly here to see how
// it reports the failure by itself.
TEST(AircraftSettingsMissingFilesTest, UnwritableAircraftCfgIsReportedByName) {
    test::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "Aircraft.cfg");  // a folder, not a file
    TrimsetSettings settings;
    SaveOutcome outcome;
    PendingWrites files(outcome);
    WriteStationLoads(AircraftFolder(folder.path()), settings.loads, files);
    files.Commit();
    ASSERT_FALSE(outcome.failures.empty()) << "the station lines were not written";
    for (const FileFailure& failure : outcome.failures)
        EXPECT_EQ(failure.path, folder.path() / "Aircraft.cfg");
    const std::string message = SaveResultMessage(outcome, AircraftFolder(folder.path()));
    EXPECT_NE(message.find("\n\nAircraft.cfg\n"), std::string::npos) << message;
    EXPECT_EQ(message.find("Aircraft.cfg"), message.rfind("Aircraft.cfg")) << "named once";
}

}  // namespace
}  // namespace trimset

namespace trimset {
namespace {

// The sample aircraft that ships with the project: its station lines and
// model line are already in the form the writers give them, so reading and
// writing them back changes no byte.
TEST(SampleAircraftTest, ReadingAndWritingBackChangesNothing) {
    test::TempFolder folder;
    const std::filesystem::path sample(TRIMSET_SAMPLE_AIRCRAFT);
    for (const char* file : {"Aircraft.cfg", "Model/Model.cfg"}) {
        // Binary mode keeps the line ends as they are; translated ones would spoil the byte
        // comparison below on Windows.
        std::ifstream in(sample / file, std::ios::binary);
        ASSERT_TRUE(in) << file;
        folder.Write(file, std::string(std::istreambuf_iterator<char>(in), {}));
    }
    const std::string aircraft_before = folder.Read("Aircraft.cfg");
    const std::string model_before = folder.Read("Model/Model.cfg");
    const AircraftFolder aircraft(folder.path());
    TrimsetSettings settings;
    ReadAllSettings(aircraft, settings);
    EXPECT_EQ(settings.loads.station_weight_lbs,
              (std::array<float, kStationCount>{175, 140, 0, 0, 30}));
    EXPECT_TRUE(settings.options.WheelPants);
    EXPECT_FALSE(settings.loads.over_max_takeoff_weight());

    // The two writers are run without SaveSettings, because the folder holds just the two copied
    // files and a full save would also look for the panel and dynamics variants.
    SaveOutcome outcome;
    PendingWrites files(outcome);
    WriteStationLoads(aircraft, settings.loads, files);
    WriteModelVariant(aircraft, settings.options, files);
    files.Commit();
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_EQ(folder.Read("Aircraft.cfg"), aircraft_before);
    EXPECT_EQ(folder.Read("Model/Model.cfg"), model_before);
}

}  // namespace
}  // namespace trimset
