/*
 * Drives the form without a window: each test fills an aircraft folder, reads it into a form,
 * performs the actions a user would, and compares what the form shows with what the files then
 * hold. The label tests go one step further and turn the form's state into text, colour and
 * visibility through the layout table. The last two tests need no aircraft files and check the
 * placing of the envelope's shapes and the message about missing pictures.
 */
#include "trimset_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "form_layout.h"
#include "label_view.h"
#include "temp_folder.h"

namespace trimset::form {
namespace {

const std::string kPanelHigh = "[Vcockpit01]\r\npixel_size=1024,1024\r\n";
const std::string kPanelLow = "[Vcockpit01]\r\npixel_size=512,512\r\n";

// Builds the smallest Aircraft.cfg these tests need: five stations numbered from 0, each with its
// weight in pounds first on the line.
std::string AircraftCfg(int pilot, int pax1, int pax2, int pax3, int baggage) {
    const auto line = [](int station, int weight) {
        return "station_load." + std::to_string(station) + "=" + std::to_string(weight) + ", 0\r\n";
    };
    return "[Weight_and_Balance]\r\n" + line(0, pilot) + line(1, pax1) + line(2, pax2) +
           line(3, pax3) + line(4, baggage);
}

// An aircraft folder and the form over it, read and shown.
class TrimsetFormTest : public ::testing::Test {
   protected:
    // The active panel and air files start as copies of the high-resolution and stable variants,
    // so a fresh form agrees with its files.
    void SetUp() override {
        folder_.Write("Aircraft.cfg", AircraftCfg(175, 120, 0, 0, 40));
        folder_.Write("Panel/Panel.cfg", kPanelHigh);
        folder_.Write("Panel/PanelOptions/panel_hi_res.cfg", kPanelHigh);
        folder_.Write("Panel/PanelOptions/panel_low_res.cfg", kPanelLow);
        folder_.Write("Panel/PanelOptions/U4_Dorvan_580_0.air", "stable");
        folder_.Write("Panel/PanelOptions/U4_Dorvan_580_1.air", "spinnable");
        folder_.Write("U4_Dorvan_580.air", "stable");
        folder_.Write("Model/Model.cfg", "[models]\r\nnormal=U4_Dorvan_580\r\n");
    }

    // The files are read during this call, so a test that wants other contents must write or
    // remove them first. Later changes on disk do not reach the form returned.
    TrimsetForm Shown() {
        TrimsetForm form{AircraftFolder(folder_.path())};
        form.ReadAircraft();
        form.MarkShown();
        return form;
    }

    // Google Test makes a new fixture for each test, so no test sees another's files. Cases inside
    // one test do share the folder.
    test::TempFolder folder_;
};

// While an entry is open the box keeps the text exactly as typed. Any of these actions closes it,
// and 96.5 then becomes 96 because ties go to the even number. The unit check box has to close the
// entry before it switches: 96 lbs is about 43.5 kgs and shows as 44, whereas 96 read as kilograms
// would be a different weight.
TEST_F(TrimsetFormTest, EveryOtherActionFinishesTheOpenEntry) {
    const struct {
        const char* action;
        std::function<void(TrimsetForm&)> run;
        const char* pilot_box_after;
    } cases[] = {
        {"Enter or focus out", [](TrimsetForm& f) { f.EntryFinished(Station::Pilot); }, "96"},
        {"typing in another box", [](TrimsetForm& f) { f.BoxTextChanged(Station::Pax1, "1"); },
         "96"},
        // Read in the pounds it was typed in, then shown in kilograms.
        {"unit check box", [](TrimsetForm& f) { f.UnitCheckBoxClicked(true); }, "44"},
        {"option", [](TrimsetForm& f) { f.OptionPicked(FormOption::AirSpin); }, "96"},
        {"Save", [](TrimsetForm& f) { f.Save(); }, "96"},
        {"Exit", [](TrimsetForm& f) { f.Exit(); }, "96"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // A new form for each action, since the one before has already closed its entry.
        TrimsetForm form = Shown();
        // Sends the text after each keystroke, as a box would, including the unfinished "96.".
        for (const char* typed : {"9", "96", "96.", "96.5"})
            form.BoxTextChanged(Station::Pilot, typed);
        EXPECT_EQ(form.box_text(Station::Pilot), "96.5");
        c.run(form);
        EXPECT_EQ(form.box_text(Station::Pilot), c.pilot_box_after);
        // The weight stays in pounds whatever unit is shown, so the kilogram case also expects 96
        // here.
        EXPECT_EQ(form.loads().weight_lbs(Station::Pilot), 96.0f);
        EXPECT_FALSE(form.loads().entry_open(Station::Pilot));
    }
    TrimsetForm form = Shown();
    form.BoxTextChanged(Station::Pilot, "210");
    // Nothing closes the entry before Save, so finding 210 in the file shows that Save takes in
    // the open entry itself.
    EXPECT_EQ(form.Save().text, kSavedMessage);
    EXPECT_NE(folder_.Read("Aircraft.cfg").find("station_load.0=210, "), std::string::npos);
}

TEST_F(TrimsetFormTest, OptionsAndUnitShowWhatWasReadAndPicked) {
    // The low resolution shows in the panel's own pixel_size line, while the unit and the
    // spinnable dynamics come from keys in the ConfigurationManager section.
    folder_.Write("Panel/Panel.cfg",
                  kPanelLow + "[ConfigurationManager]\r\nUseKilograms=1\r\nUseSpinnable=1\r\n");
    TrimsetForm form = Shown();
    EXPECT_TRUE(form.kilograms_ticked());
    EXPECT_EQ(form.unit_text(), "kgs");
    EXPECT_TRUE(form.option_selected(FormOption::VcLow));
    EXPECT_TRUE(form.option_selected(FormOption::AirSpin));
    EXPECT_TRUE(form.option_selected(FormOption::ModelNoPants));
    // Picks the other half of each pair. The checks after the loop show that each pick also
    // cleared its partner, so exactly one of a pair is selected.
    for (const FormOption option :
         {FormOption::VcHigh, FormOption::AirNoSpin, FormOption::ModelPants}) {
        form.OptionPicked(option);
        EXPECT_TRUE(form.option_selected(option));
    }
    EXPECT_FALSE(form.option_selected(FormOption::VcLow));
    EXPECT_FALSE(form.option_selected(FormOption::AirSpin));
    EXPECT_FALSE(form.option_selected(FormOption::ModelNoPants));

    // Reset returns to fixed defaults and not to what was read: the pilot becomes 180 although the
    // file said 175, and the unit goes back to pounds.
    const FormMessage reset = form.Reset();
    EXPECT_EQ(reset.text, kSavedMessage);
    EXPECT_EQ(reset.caption, "Tune-o-Rama");
    EXPECT_EQ(reset.kind, FormMessage::Kind::Information);
    EXPECT_FALSE(form.kilograms_ticked());
    EXPECT_TRUE(form.option_selected(FormOption::VcHigh));
    EXPECT_TRUE(form.option_selected(FormOption::AirNoSpin));
    EXPECT_TRUE(form.option_selected(FormOption::ModelNoPants));
    EXPECT_EQ(form.box_text(Station::Pilot), "180");
}

TEST_F(TrimsetFormTest, AFailedSaveWarnsAndNamesFilesInsideTheAircraftFolder) {
    // Takes away the variant that the spinnable choice needs, so that Save has something to fail
    // on.
    std::filesystem::remove(folder_ / "Panel/PanelOptions/U4_Dorvan_580_1.air");
    TrimsetForm form = Shown();
    form.OptionPicked(FormOption::AirSpin);
    const FormMessage message = form.Save();
    EXPECT_EQ(message.kind, FormMessage::Kind::Warning);
    EXPECT_EQ(message.caption, "Tune-o-Rama");
    // Files are named relative to the aircraft folder, so its full path must not appear in the
    // text.
    EXPECT_EQ(message.text.find(folder_.path().string()), std::string::npos) << message.text;
    EXPECT_NE(message.text.find("U4_Dorvan_580_1.air"), std::string::npos) << message.text;
    // The window keeps the pilot's choice, to save again once the file is back.
    EXPECT_TRUE(form.option_selected(FormOption::AirSpin));
}

// Started in a folder without Aircraft.cfg (an unzipped archive), the form
// says so on its face, naming the folder and the reason; Save and Reset write
// nothing and say why, while the unit and the options still work on screen.
TEST_F(TrimsetFormTest, AFolderWithoutAircraftCfgIsNamedAndNothingIsWritten) {
    // Finds the label by what it shows and not by its name. ADD_FAILURE records the failure
    // without leaving the lambda, so an empty view is returned to let the test go on.
    const auto folder_line = [](const TrimsetForm& form) {
        for (const layout::Label& label : layout::kLabels) {
            if (label.shows == LabelShows::FolderProblem) return ViewOf(label, form);
        }
        ADD_FAILURE() << "no label shows the folder's problem";
        return LabelView{};
    };
    EXPECT_EQ(Shown().folder_problem(), "");
    EXPECT_FALSE(folder_line(Shown()).visible);

    std::filesystem::remove(folder_ / "Aircraft.cfg");
    // Taken after the removal, so the comparison at the end also shows that neither command made a
    // new Aircraft.cfg.
    const auto before = test::Snapshot(folder_);
    TrimsetForm form = Shown();
    const LabelView line = folder_line(form);
    EXPECT_TRUE(line.visible);
    EXPECT_EQ(line.colour, layout::kRed);
    EXPECT_EQ(line.text,
              "Not an aircraft folder: Aircraft.cfg could not be read in " +
                  folder_.path().string() +
                  " (the file does not exist). Save and Reset write nothing here: start Trimset "
                  "in the aircraft's own folder.");

    form.UnitCheckBoxClicked(true);
    form.OptionPicked(FormOption::AirSpin);
    EXPECT_EQ(form.unit_text(), "kgs");
    EXPECT_TRUE(form.option_selected(FormOption::AirSpin));
    // Both commands must still answer with a message; otherwise the user would not learn that
    // nothing was saved.
    for (const ButtonCommand command : {ButtonCommand::Save, ButtonCommand::Reset}) {
        const CommandAnswer answer = form.Run(command);
        // Stops the test here, because the lines below dereference the optional.
        ASSERT_TRUE(answer.message);
        EXPECT_EQ(answer.message->kind, FormMessage::Kind::Warning);
        EXPECT_NE(answer.message->text.find("Aircraft.cfg\nthe file does not exist, so this "
                                            "folder is not taken for an aircraft's folder"),
                  std::string::npos)
            << answer.message->text;
    }
    EXPECT_EQ(test::Snapshot(folder_), before);
    EXPECT_TRUE(folder_line(form).visible);
}

// The five stations add up to 565 lbs. With the 1650 lbs empty weight and 336 lbs of fuel that
// gives the 2551 lbs expected below.
TEST_F(TrimsetFormTest, TotalAndMessageBlinkTogetherOnlyOverTheLimit) {
    folder_.Write("Aircraft.cfg", AircraftCfg(175, 120, 110, 85, 75));
    TrimsetForm form = Shown();
    ASSERT_EQ(form.total_weight_text(), "2551 lbs");
    EXPECT_TRUE(form.flash_timer_running());
    EXPECT_TRUE(form.total_visible());
    EXPECT_TRUE(form.warning_visible());
    // Each tick turns both texts over together; they start visible.
    form.FlashTick();
    EXPECT_FALSE(form.total_visible());
    EXPECT_FALSE(form.warning_visible());
    form.FlashTick();
    EXPECT_TRUE(form.total_visible());
    EXPECT_TRUE(form.warning_visible());
    // The third tick leaves both hidden, so the checks below show that the total comes back once
    // the weight is no longer over the limit. Without this tick it would be visible anyway.
    form.FlashTick();

    // The entry counts while still open. The pilot drops from 175 to 74, which takes 101 off 2551
    // and lands on 2450; that weight itself is not over the limit.
    form.BoxTextChanged(Station::Pilot, "74");
    EXPECT_EQ(form.total_weight_text(), "2450 lbs");
    EXPECT_FALSE(form.flash_timer_running());
    EXPECT_TRUE(form.total_visible());
    EXPECT_FALSE(form.warning_visible());
    EXPECT_FALSE(form.total_over_limit());
}

// Exit and Close keep the typed 150 in the box but leave 175 in the file, so ending the program
// does not save. Reset drops the entry for its default of 180, writes that, and is the one command
// here that beeps.
TEST_F(TrimsetFormTest, EachCommandAnswersWhatTheWindowDoes) {
    // The pilot's weight is typed as 150 before the command.
    const struct {
        ButtonCommand command;
        bool message;
        bool beep;
        bool end_program;
        const char* pilot_box_after;
        const char* pilot_line_after;
    } cases[] = {
        {ButtonCommand::Save, true, false, false, "150", "station_load.0=150, "},
        {ButtonCommand::Reset, true, true, false, "180", "station_load.0=180, "},
        {ButtonCommand::Exit, false, false, true, "150", "station_load.0=175, "},
        {ButtonCommand::Close, false, false, true, "150", "station_load.0=175, "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.command));
        // Written again for each command, because Save and Reset change the file and the next row
        // expects to start from 175.
        folder_.Write("Aircraft.cfg", AircraftCfg(175, 120, 0, 0, 40));
        TrimsetForm form = Shown();
        form.BoxTextChanged(Station::Pilot, "150");
        const CommandAnswer answer = form.Run(c.command);
        // Must stop the test on a mismatch, since the message is dereferenced next.
        ASSERT_EQ(answer.message.has_value(), c.message);
        if (c.message) {
            EXPECT_EQ(answer.message->text, kSavedMessage);
            EXPECT_EQ(answer.message->caption, "Tune-o-Rama");
        }
        EXPECT_EQ(answer.beep, c.beep);
        EXPECT_EQ(answer.end_program, c.end_program);
        EXPECT_EQ(form.box_text(Station::Pilot), c.pilot_box_after);
        EXPECT_NE(folder_.Read("Aircraft.cfg").find(c.pilot_line_after), std::string::npos);
    }
}

TEST_F(TrimsetFormTest, EachLabelShowsItsPartOfTheForm) {
    folder_.Write("Aircraft.cfg", AircraftCfg(175, 120, 110, 85, 75));
    TrimsetForm form = Shown();
    // Looks a label up by name and works out its view afresh on each call, so the same lambda
    // shows the effect of later ticks and entries.
    const auto view = [&form](std::string_view name) {
        for (const layout::Label& label : layout::kLabels) {
            if (label.name == name) return ViewOf(label, form);
        }
        ADD_FAILURE() << "no label " << name;
        return LabelView{};
    };
    const struct {
        const char* name;
        const char* text;
        std::uint32_t colour;
    } over_limit[] = {
        {"lbl_Pilot", "Pilot Weight", layout::kDarkRed},
        {"lbl_Weight4", "lbs", layout::kDarkRed},
        {"lbl_AircraftEmptyWeight", "1650 lbs", layout::kGreen},
        {"lbl_FuelWeight", "336 lbs", layout::kGreen},
        {"lbl_TotalWeight", "2551 lbs", layout::kRed},
        {"txt_maxweight", "Over max takeoff weight you will need to offload fuel", layout::kRed},
        {"lbl_CG", "CG: not available", layout::kDarkRed},
    };
    for (const auto& row : over_limit) {
        SCOPED_TRACE(row.name);
        const LabelView shown = view(row.name);
        EXPECT_EQ(shown.text, row.text);
        EXPECT_EQ(shown.colour, row.colour);
        EXPECT_TRUE(shown.visible);
    }
    // Without the aircraft's balance keys the CG line says why in its tool tip.
    EXPECT_EQ(view("lbl_CG").tool_tip, form.cg().tool_tip);
    EXPECT_FALSE(view("lbl_CG").tool_tip.empty());
    EXPECT_FALSE(view("txt_cgwarning").visible);
    // The total and the message blink together; the rest stays.
    form.FlashTick();
    EXPECT_FALSE(view("lbl_TotalWeight").visible);
    EXPECT_FALSE(view("txt_maxweight").visible);
    EXPECT_TRUE(view("lbl_FuelWeight").visible);

    // Down to 2450 lbs again: the total turns green and steady, although the tick above had just
    // hidden it.
    form.BoxTextChanged(Station::Pilot, "74");
    EXPECT_EQ(view("lbl_TotalWeight").colour, layout::kGreen);
    EXPECT_TRUE(view("lbl_TotalWeight").visible);
    EXPECT_FALSE(view("txt_maxweight").visible);
    form.UnitCheckBoxClicked(true);
    EXPECT_EQ(view("lbl_Weight1").text, "kgs");
    // 336 lbs is about 152.4 kgs, shown as a whole number.
    EXPECT_EQ(view("lbl_FuelWeight").text, "152 kgs");
}

// The envelope's shapes land at the plot's left + fraction × width (and top +
// fraction × height); its labels stand at the limit box's edges.
TEST(EnvelopeViewTest, PlacesTheCoresFractionsInThePlot) {
    CgDescription cg;
    // A description without an envelope gives no view, so a caller has to check before drawing.
    EXPECT_FALSE(EnvelopeViewOf(cg).has_value());
    cg.colour = kCgOutsideColour;
    cg.envelope = CgEnvelope{};
    // The four numbers are the left, top, right and bottom edges as fractions of the plot, not a
    // position with a size.
    cg.envelope->limit_box = {0.25, 0.125, 0.75, 0.875};
    cg.envelope->forward_limit_text = "24 %";
    cg.envelope->aft_limit_text = "38 %";
    cg.envelope->empty_weight_text = "1650 lbs";
    cg.envelope->max_gross_weight_text = "2450 lbs";
    // Expected positions are worked out from the layout's own constants, so moving or resizing the
    // plot does not by itself call for new numbers here.
    const layout::Rect plot = layout::kCgPlotAt;
    const int r = layout::kCgPointRadius;
    // Vertical fractions grow downwards, so 0 and 1 together mean the bottom left corner and 1 and
    // 0 the top right.
    const struct {
        PlotPoint point;
        int centre_x;
        int centre_y;
    } cases[] = {
        {{0.5, 0.5}, plot.left + plot.width / 2, plot.top + plot.height / 2},
        {{0.0, 1.0}, plot.left, plot.top + plot.height},
        {{1.0, 0.0}, plot.left + plot.width, plot.top},
    };
    for (const auto& c : cases) {
        cg.envelope->point = c.point;
        const auto view = EnvelopeViewOf(cg);
        ASSERT_TRUE(view.has_value());
        ASSERT_TRUE(view->point.has_value());
        // The view gives the corner of the square around the point, so the radius is added to get
        // back to its centre.
        EXPECT_EQ(view->point->left + r, c.centre_x);
        EXPECT_EQ(view->point->top + r, c.centre_y);
        EXPECT_EQ(view->point_colour, kCgOutsideColour);
    }
    // The box and labels must still be there when the envelope has no point to draw.
    cg.envelope->point.reset();
    const auto view = EnvelopeViewOf(cg);
    ASSERT_TRUE(view.has_value());
    EXPECT_FALSE(view->point.has_value());
    const layout::Rect box = view->limit_box;
    EXPECT_EQ(box.left, plot.left + plot.width / 4);
    // The view holds left and width, so the right edge is their sum: three quarters of the way
    // across the plot.
    EXPECT_EQ(box.left + box.width, plot.left + plot.width * 3 / 4);
    EXPECT_EQ(box.top, plot.top + plot.height / 8);
    EXPECT_EQ(box.top + box.height, plot.top + plot.height * 7 / 8);
    // The labels are taken by position, so this order must match the one in which the view lists
    // them.
    const auto& [max_gross, empty, forward, aft] = view->labels;
    EXPECT_EQ(max_gross.text, "2450 lbs");
    // The maximum weight is centred on the box's top edge and the empty weight on its bottom edge,
    // so heavier is higher up. The two limits are centred on the left and right edges.
    EXPECT_EQ(max_gross.at.top + max_gross.at.height / 2, box.top);
    EXPECT_EQ(empty.at.top + empty.at.height / 2, box.top + box.height);
    EXPECT_LT(empty.at.left + empty.at.width, plot.left);
    EXPECT_EQ(forward.text, "24 %");
    EXPECT_EQ(forward.at.left + forward.at.width / 2, box.left);
    EXPECT_EQ(aft.at.left + aft.at.width / 2, box.left + box.width);
    // The aft label must start below the plot so that it does not cover the drawing.
    EXPECT_GE(aft.at.top, plot.top + plot.height);
}

TEST(MissingPicturesMessageTest, NamesThePicturesInsideTheAircraftFolder) {
    // The folder name has a letter outside ASCII, which would show up garbled if the path went
    // through a narrow encoding other than UTF-8.
    const AircraftFolder folder(std::filesystem::path(u8"/sim/Dorvan \u00E4 580"));
    // With no pictures missing there is no message at all.
    EXPECT_FALSE(MissingPicturesMessage(folder, {}).has_value());
    const auto message = MissingPicturesMessage(
        folder, {folder / media_path::kBackground, folder / media_path::kSaveButton,
                 std::filesystem::path(u8"/elsewhere/\u00E4.bmp")});
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->kind, FormMessage::Kind::Warning);
    // Inside the folder relative, outside it whole; in UTF-8 either way.
    EXPECT_NE(
        message->text.find("\nMedia/Main_BG.bmp\nMedia/btn_save.bmp\n/elsewhere/\xC3\xA4.bmp"),
        std::string::npos)
        << message->text;
    // The folder's own path must be gone from the names inside it.
    EXPECT_EQ(message->text.find("/sim/"), std::string::npos);
}

}  // namespace
}  // namespace trimset::form
