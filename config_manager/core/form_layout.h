// The main window's controls as a table, for every window that draws them:
// names, places and sizes in pixels at 96 dpi (left, top, width, height; an
// option's place is inside its frame), texts, fonts, colours and tool tips.
// Colours are Windows colour values, 0x00BBGGRR.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "load_manager.h"
#include "trimset_form.h"

namespace trimset::layout {

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr std::string_view kWindowName = "frm_Main";
inline constexpr std::string_view kWindowCaption = "Configuration Manager for Q580T Fennick";
inline constexpr int kWindowWidth = 800;
inline constexpr int kWindowHeight = 600;

// Tahoma 9.75 pt is 13 pixels at 96 dpi, 8.25 pt is 11; the window's own
// font is Body.
enum class Font { Body, BodyBold, Small, SmallBold };
inline constexpr int PixelSize(Font font) {
    return font == Font::Small || font == Font::SmallBold ? 11 : 13;
}
inline constexpr bool IsBold(Font font) {
    return font == Font::BodyBold || font == Font::SmallBold;
}

inline constexpr std::uint32_t kDarkRed = 0x000040;  // every text not told otherwise
inline constexpr std::uint32_t kGreen = 0x008000;    // the weights, the total under the limit
inline constexpr std::uint32_t kRed = 0x0000FF;      // the total over the limit, its message
inline constexpr std::uint32_t kWhite = 0xFFFFFF;    // behind the check box and the options

enum class Align { Left, Right, Centre };

// Labels draw no background of their own; a label taller than one line
// wraps its text. `text` is what a label shows before the aircraft is read,
// and always for the fixed texts.
struct Label {
    std::string_view name;
    LabelShows shows;
    Rect at;
    std::string_view text;
    Font font;
    std::uint32_t colour;
    Align align;
};

inline constexpr std::array<Label, 24> kLabels = {{
    {"Label1",
     LabelShows::FixedText,
     {250, 62, 503, 44},
     "Use the 580T Fennick Configuration Manager to manage global settings for your Fennick.  You "
     "can use the Load Management section to configure the amount of passenger and baggage weight "
     "your aircraft will be carrying in Flight Simulator.",
     Font::Small,
     kDarkRed,
     Align::Left},
    {"Label2",
     LabelShows::FixedText,
     {250, 110, 503, 72},
     "Special Configuration options are available next to the Load Management section.  With "
     "these options you can choose to fly with or without wheel pants on the aircraft model, have "
     "a more stable flight model or more unstable but spinnable flight model, and select the gauge "
     "resolution for the gauges in the virtual cockpit.  The higher resolution gauges look much "
     "nicer, but you may prefer to have the lower resolution gauges to achieve higher frame rates.",
     Font::Small,
     kDarkRed,
     Align::Left},
    {"lbl_LoadManager",
     LabelShows::FixedText,
     {249, 229, 132, 17},
     "Load Manager:",
     Font::SmallBold,
     kDarkRed,
     Align::Left},
    {"lbl_Pilot",
     LabelShows::FixedText,
     {248, 288, 116, 17},
     "Pilot Weight",
     Font::Body,
     kDarkRed,
     Align::Left},
    {"lbl_Pax1",
     LabelShows::FixedText,
     {248, 318, 116, 17},
     "Passenger 1 Weight",
     Font::Body,
     kDarkRed,
     Align::Left},
    {"lbl_Pax2",
     LabelShows::FixedText,
     {248, 348, 116, 17},
     "Passenger 2 Weight",
     Font::Body,
     kDarkRed,
     Align::Left},
    {"lbl_Pax3",
     LabelShows::FixedText,
     {248, 378, 116, 17},
     "Passenger 3 Weight",
     Font::Body,
     kDarkRed,
     Align::Left},
    {"lbl_Baggage",
     LabelShows::FixedText,
     {248, 408, 116, 17},
     "Baggage Weight",
     Font::Body,
     kDarkRed,
     Align::Left},
    {"lbl_Weight1", LabelShows::Unit, {432, 288, 20, 17}, "lbs", Font::Body, kDarkRed, Align::Left},
    {"lbl_Weight2", LabelShows::Unit, {432, 318, 20, 17}, "lbs", Font::Body, kDarkRed, Align::Left},
    {"lbl_Weight3", LabelShows::Unit, {432, 348, 20, 17}, "lbs", Font::Body, kDarkRed, Align::Left},
    {"lbl_Weight4", LabelShows::Unit, {432, 378, 20, 17}, "lbs", Font::Body, kDarkRed, Align::Left},
    {"lbl_Weight5", LabelShows::Unit, {432, 408, 20, 17}, "lbs", Font::Body, kDarkRed, Align::Left},
    {"lbl_AEW",
     LabelShows::FixedText,
     {238, 445, 134, 17},
     "Aircraft Empty Weight:",
     Font::SmallBold,
     kDarkRed,
     Align::Right},
    {"lbl_FW",
     LabelShows::FixedText,
     {238, 463, 134, 17},
     "Fuel Weight:",
     Font::SmallBold,
     kDarkRed,
     Align::Right},
    {"lbl_TW",
     LabelShows::FixedText,
     {238, 482, 134, 17},
     "Total Weight:",
     Font::SmallBold,
     kDarkRed,
     Align::Right},
    {"lbl_AircraftEmptyWeight",
     LabelShows::EmptyWeight,
     {381, 443, 62, 17},
     "1604 lbs",
     Font::BodyBold,
     kGreen,
     Align::Centre},
    {"lbl_FuelWeight",
     LabelShows::FuelWeight,
     {381, 462, 62, 17},
     "288 lbs",
     Font::BodyBold,
     kGreen,
     Align::Centre},
    {"lbl_TotalWeight",
     LabelShows::TotalWeight,
     {381, 480, 62, 17},
     "2052 lbs",
     Font::BodyBold,
     kGreen,
     Align::Centre},
    // The centre of gravity under the total, green inside its limits, red and
    // blinking outside them; its tool tip says why it is not available.
    {"lbl_CG",
     LabelShows::CgLine,
     {238, 500, 222, 17},
     "CG: not available",
     Font::SmallBold,
     kDarkRed,
     Align::Centre},
    // Hidden until the total is over the limit.
    {"txt_maxweight",
     LabelShows::OverWeightMessage,
     {243, 518, 197, 31},
     "Over max takeoff weight you will need to offload fuel",
     Font::SmallBold,
     kRed,
     Align::Centre},
    {"lbl_View",
     LabelShows::FixedText,
     {478, 207, 215, 17},
     "Select Special Configuration Options:",
     Font::SmallBold,
     kDarkRed,
     Align::Left},
    // Hidden until the centre of gravity is outside a limit: which limit and
    // what to do, blinking with the CG line.
    {"txt_cgwarning",
     LabelShows::CgWarning,
     {477, 519, 274, 28},
     "",
     Font::SmallBold,
     kRed,
     Align::Centre},
    // Shown only when the folder's Aircraft.cfg cannot be read: the folder,
    // the reason, and that Save and Reset write nothing there. It stands on
    // the envelope's panel, which is empty then. A word longer than the line
    // (a folder's path) is broken where it reaches the edge.
    {"lbl_Folder",
     LabelShows::FolderProblem,
     {16, 430, 198, 152},
     "",
     Font::SmallBold,
     kRed,
     Align::Centre},
}};

// The weight boxes, centred text, one per station in station order.
struct WeightBox {
    Station station;
    std::string_view name;
    Rect at;
    std::string_view placeholder;
};
inline constexpr std::array<WeightBox, kStationCount> kWeightBoxes = {{
    {Station::Pilot, "txt_Pilot", {381, 284, 42, 24}, "175"},
    {Station::Pax1, "txt_Pax1", {381, 314, 42, 24}, "120"},
    {Station::Pax2, "txt_Pax2", {381, 344, 42, 24}, "110"},
    {Station::Pax3, "txt_Pax3", {381, 374, 42, 24}, "85"},
    {Station::Baggage, "txt_Baggage", {381, 404, 42, 24}, "75"},
}};
constexpr bool WeightBoxesInStationOrder() {
    for (std::size_t i = 0; i < kWeightBoxes.size(); ++i) {
        if (static_cast<std::size_t>(kWeightBoxes[i].station) != i) return false;
    }
    return true;
}
static_assert(WeightBoxesInStationOrder(), "kWeightBoxes rows stand in Station order");

// The unit check box: Small font, white background, hand pointer.
inline constexpr std::string_view kUnitCheckBoxName = "chk_Weight";
inline constexpr Rect kUnitCheckBoxAt = {248, 257, 203, 16};
inline constexpr std::string_view kUnitCheckBoxText = "Check to Show/Enter Weight as kgs";

// The option frames (the system's window colour behind them) and their two
// option buttons each (white background, hand pointer). Which one is selected
// is the form's to say (OptionFlags).
struct OptionButton {
    std::string_view name;
    FormOption option;
    Rect in_frame;
    std::string_view text;
};
struct OptionFrame {
    std::string_view name;
    Rect at;
    std::string_view title;
    std::array<OptionButton, 2> options;
};
inline constexpr std::array<OptionFrame, 3> kOptionFrames = {{
    {"Frame1",
     {477, 231, 274, 79},
     "Virtual Cockpit Gauge Resolution",
     {{{"opt_VC_High", FormOption::VcHigh, {12, 25, 251, 17}, "Use High Resolution VC Gauges"},
       {"opt_VC_Low", FormOption::VcLow, {12, 48, 251, 17}, "Use Low Resolution VC Gauges"}}}},
    {"Frame2",
     {477, 333, 274, 79},
     "Aircraft Flight Dynamics",
     {{{"opt_Air_NoSpin",
        FormOption::AirNoSpin,
        {12, 25, 251, 17},
        "Use More Stable Flight Dynamics"},
       {"opt_Air_Spin", FormOption::AirSpin, {12, 48, 251, 17}, "Use Spinnable Flight Dynamics"}}}},
    {"Frame3",
     {477, 436, 274, 79},
     "Aircraft Visual Model",
     {{{"opt_Model_NoPants",
        FormOption::ModelNoPants,
        {12, 25, 251, 17},
        "Aircraft Model with No Wheel Pants"},
       {"opt_Model_Pants",
        FormOption::ModelPants,
        {12, 48, 251, 17},
        "Aircraft Model with Wheel Pants"}}}},
}};

// The image buttons: what a click runs, the picture (inside the aircraft
// folder), the tool tip and the label of the plain look.
struct ImageButton {
    std::string_view name;
    Rect at;
    ButtonCommand command;
    std::string_view picture;
    std::string_view tool_tip;
    std::string_view plain_label;
};
inline constexpr std::array<ImageButton, 4> kImageButtons = {{
    {"btn_Reset",
     {10, 210, 211, 51},
     ButtonCommand::Reset,
     media_path::kResetButton,
     "Reset to Default Values - the Tachometer Time and Keyboard Assignments are not reset",
     "RESET"},
    {"btn_Save",
     {10, 280, 211, 51},
     ButtonCommand::Save,
     media_path::kSaveButton,
     "Save your settings",
     "SAVE"},
    {"btn_Exit",
     {10, 350, 211, 51},
     ButtonCommand::Exit,
     media_path::kExitButton,
     "Exit Tune-o-Rama",
     "EXIT"},
    {"btn_Close", {776, 10, 18, 18}, ButtonCommand::Close, media_path::kCloseButton, "", "\u00D7"},
}};

// The weight-over-CG envelope in the left column, under the buttons: a light
// panel (part of the background picture, or drawn by the window without it)
// holding the plot, whose rectangle the core's fractions are measured in.
// The weights of the limit box's edges stand right-aligned left of the plot,
// the limits' percentages centred under it; the current loading is a dot.
inline constexpr std::string_view kCgEnvelopeName = "cg_Envelope";
inline constexpr Rect kCgPanelAt = {8, 420, 214, 172};
inline constexpr Rect kCgPlotAt = {68, 432, 144, 128};
inline constexpr Font kCgEnvelopeFont = Font::Small;
inline constexpr int kCgWeightLabelWidth = 58;
inline constexpr int kCgPercentLabelWidth = 44;
inline constexpr int kCgLabelHeight = 14;
inline constexpr int kCgPointRadius = 4;
inline constexpr std::uint32_t kCgPlotFace = 0xFFFFFF;
inline constexpr std::uint32_t kCgPlotEdge = 0x8CA0B4;
inline constexpr std::uint32_t kCgLimitFace = 0xD8ECD8;
inline constexpr std::uint32_t kCgLimitEdge = kDarkRed;
inline constexpr std::uint32_t kCgPanelFace = 0xDEEEF4;
inline constexpr std::uint32_t kCgPanelEdge = 0x406078;

inline constexpr std::string_view kFlashTimerName = "tmr_FlashWeight";
inline constexpr int kFlashIntervalMs = 200;

// Drawn by the window itself when its background picture is missing: the
// dark ground, the heading, the light page behind the texts and options,
// and the column behind the buttons.
inline constexpr std::uint32_t kPlainGround = 0x341C10;
inline constexpr std::uint32_t kPlainHeadingColour = 0xF5ECE6;
inline constexpr std::string_view kPlainHeading = "TRIMSET";
inline constexpr Rect kPlainHeadingAt = {236, 8, 530, 34};
inline constexpr int kPlainHeadingPixels = 26;
inline constexpr Rect kPlainPageAt = {234, 50, 530, 500};
inline constexpr std::uint32_t kPlainPage = 0xDEEEF4;
inline constexpr std::uint32_t kPlainPageEdge = 0x406078;
inline constexpr Rect kPlainButtonColumnAt = {4, 200, 222, 212};
inline constexpr std::uint32_t kPlainButtonColumnEdge = 0x78503C;

}  // namespace trimset::layout
