// The controls of the program's one window, once for both windows (Qt on
// Linux, Win32 on Windows): each control's name, kind, place and size in
// pixels at 96 dpi, text, font, colour, tool tip and state at creation. The
// windows build their controls from these rows and keep the names as the
// controls' own names.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace trimset {

inline constexpr std::string_view kFormName = "frm_Main";
// The window has no title bar; the caption is what the task bar and the
// window manager show.
inline constexpr std::string_view kFormCaption = "Configuration Manager for Q580T Fennick";
inline constexpr int kFormWidthPx = 800;
inline constexpr int kFormHeightPx = 600;

enum class ControlKind : std::uint8_t {
    Label,
    CheckBox,
    TextBox,
    Frame,
    OptionButton,
    ImageButton,  // the Reset, Save and Exit push buttons (211 x 51)
    CloseButton,  // the small close button in the top right corner (18 x 18)
};

// Tahoma 9.75 pt (13 pixels at 96 dpi) is the window's font; 8.25 pt is 11.
enum class FontKind : std::uint8_t { Body, BodyBold, Small, SmallBold };
inline constexpr int FontPixelsAt96Dpi(FontKind font) {
    return font == FontKind::Small || font == FontKind::SmallBold ? 11 : 13;
}
inline constexpr bool FontIsBold(FontKind font) {
    return font == FontKind::BodyBold || font == FontKind::SmallBold;
}

enum class TextAlign : std::uint8_t { Left, Centre, Right };

// Windows colour values, 0x00BBGGRR.
inline constexpr std::uint32_t kDarkRedBgr = 0x000040;
inline constexpr std::uint32_t kGreenBgr = 0x008000;
inline constexpr std::uint32_t kRedBgr = 0x0000FF;
inline constexpr std::uint32_t kWhiteBgr = 0xFFFFFF;

struct ControlPlace {
    int left;
    int top;
    int width;
    int height;
};

// Flags of a row.
inline constexpr std::uint32_t kTransparent = 1u << 0;      // draws no background
inline constexpr std::uint32_t kWhiteBackground = 1u << 1;  // white behind its text
inline constexpr std::uint32_t kHandCursor = 1u << 2;       // pointing hand over it
inline constexpr std::uint32_t kHiddenAtStart = 1u << 3;
inline constexpr std::uint32_t kSelectedAtStart = 1u << 4;  // option button chosen at creation

struct FormControlRow {
    std::string_view name;
    ControlKind kind;
    // The frame that holds the control (its place is then relative to the
    // frame), or empty for the window itself.
    std::string_view frame;
    ControlPlace place;
    std::string_view text;
    std::string_view tool_tip;
    FontKind font;
    std::uint32_t colour_bgr;
    TextAlign align;
    std::uint32_t flags;
};

inline constexpr std::string_view kIntroText =
    "Use the 580T Fennick Configuration Manager to manage global settings for your Fennick.  You "
    "can use the Load Management section to configure the amount of passenger and baggage weight "
    "your aircraft will be carrying in Flight Simulator.";
inline constexpr std::string_view kOptionsText =
    "Special Configuration options are available next to the Load Management section.  With these "
    "options you can choose to fly with or without wheel pants on the aircraft model, have a more "
    "stable flight model or more unstable but spinnable flight model, and select the gauge "
    "resolution for the gauges in the virtual cockpit.  The higher resolution gauges look much "
    "nicer, but you may prefer to have the lower resolution gauges to achieve higher frame rates.";

namespace form_rows {
using K = ControlKind;
using F = FontKind;
using A = TextAlign;
inline constexpr std::uint32_t kLabelFlags = kTransparent;
inline constexpr std::uint32_t kChoiceFlags = kWhiteBackground | kHandCursor;
}  // namespace form_rows

// In creation order: frames before the option buttons they hold.
// clang-format off
inline constexpr auto kFormControls = [] {
    using namespace form_rows;
    return std::array<FormControlRow, 40>{{
        {"Label1", K::Label, "", {250, 62, 503, 44}, kIntroText, "", F::Small, kDarkRedBgr, A::Left, kLabelFlags},
        {"Label2", K::Label, "", {250, 110, 503, 72}, kOptionsText, "", F::Small, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_LoadManager", K::Label, "", {249, 229, 132, 17}, "Load Manager:", "", F::SmallBold, kDarkRedBgr, A::Left, kLabelFlags},
        {"chk_Weight", K::CheckBox, "", {248, 257, 203, 16}, "Check to Show/Enter Weight as kgs", "", F::Small, kDarkRedBgr, A::Left, kChoiceFlags},
        {"lbl_Pilot", K::Label, "", {248, 288, 116, 17}, "Pilot Weight", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Pax1", K::Label, "", {248, 318, 116, 17}, "Passenger 1 Weight", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Pax2", K::Label, "", {248, 348, 116, 17}, "Passenger 2 Weight", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Pax3", K::Label, "", {248, 378, 116, 17}, "Passenger 3 Weight", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Baggage", K::Label, "", {248, 408, 116, 17}, "Baggage Weight", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        // The boxes' texts are placeholders: the start-up fills them from the files.
        {"txt_Pilot", K::TextBox, "", {381, 284, 42, 24}, "175", "", F::Body, kDarkRedBgr, A::Centre, 0},
        {"txt_Pax1", K::TextBox, "", {381, 314, 42, 24}, "120", "", F::Body, kDarkRedBgr, A::Centre, 0},
        {"txt_Pax2", K::TextBox, "", {381, 344, 42, 24}, "110", "", F::Body, kDarkRedBgr, A::Centre, 0},
        {"txt_Pax3", K::TextBox, "", {381, 374, 42, 24}, "85", "", F::Body, kDarkRedBgr, A::Centre, 0},
        {"txt_Baggage", K::TextBox, "", {381, 404, 42, 24}, "75", "", F::Body, kDarkRedBgr, A::Centre, 0},
        {"lbl_Weight1", K::Label, "", {432, 288, 20, 17}, "lbs", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Weight2", K::Label, "", {432, 318, 20, 17}, "lbs", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Weight3", K::Label, "", {432, 348, 20, 17}, "lbs", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Weight4", K::Label, "", {432, 378, 20, 17}, "lbs", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_Weight5", K::Label, "", {432, 408, 20, 17}, "lbs", "", F::Body, kDarkRedBgr, A::Left, kLabelFlags},
        {"lbl_AEW", K::Label, "", {238, 445, 134, 17}, "Aircraft Empty Weight:", "", F::SmallBold, kDarkRedBgr, A::Right, kLabelFlags},
        {"lbl_FW", K::Label, "", {238, 463, 134, 17}, "Fuel Weight:", "", F::SmallBold, kDarkRedBgr, A::Right, kLabelFlags},
        {"lbl_TW", K::Label, "", {238, 482, 134, 17}, "Total Weight:", "", F::SmallBold, kDarkRedBgr, A::Right, kLabelFlags},
        {"lbl_AircraftEmptyWeight", K::Label, "", {381, 443, 62, 17}, "1604 lbs", "", F::BodyBold, kGreenBgr, A::Centre, kLabelFlags},
        {"lbl_FuelWeight", K::Label, "", {381, 462, 62, 17}, "288 lbs", "", F::BodyBold, kGreenBgr, A::Centre, kLabelFlags},
        {"lbl_TotalWeight", K::Label, "", {381, 480, 62, 17}, "2052 lbs", "", F::BodyBold, kGreenBgr, A::Centre, kLabelFlags},
        {"txt_maxweight", K::Label, "", {243, 507, 197, 31}, "Over max takeoff weight you will need to offload fuel", "", F::SmallBold, kRedBgr, A::Centre, kLabelFlags | kHiddenAtStart},
        {"lbl_View", K::Label, "", {478, 207, 215, 17}, "Select Special Configuration Options:", "", F::SmallBold, kDarkRedBgr, A::Left, kLabelFlags},
        {"Frame1", K::Frame, "", {477, 231, 274, 79}, "Virtual Cockpit Gauge Resolution", "", F::Body, kDarkRedBgr, A::Left, 0},
        {"opt_VC_High", K::OptionButton, "Frame1", {12, 25, 251, 17}, "Use High Resolution VC Gauges", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags | kSelectedAtStart},
        {"opt_VC_Low", K::OptionButton, "Frame1", {12, 48, 251, 17}, "Use Low Resolution VC Gauges", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags},
        {"Frame2", K::Frame, "", {477, 333, 274, 79}, "Aircraft Flight Dynamics", "", F::Body, kDarkRedBgr, A::Left, 0},
        {"opt_Air_NoSpin", K::OptionButton, "Frame2", {12, 25, 251, 17}, "Use More Stable Flight Dynamics", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags | kSelectedAtStart},
        {"opt_Air_Spin", K::OptionButton, "Frame2", {12, 48, 251, 17}, "Use Spinnable Flight Dynamics", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags},
        {"Frame3", K::Frame, "", {477, 436, 274, 79}, "Aircraft Visual Model", "", F::Body, kDarkRedBgr, A::Left, 0},
        {"opt_Model_NoPants", K::OptionButton, "Frame3", {12, 25, 251, 17}, "Aircraft Model with No Wheel Pants", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags},
        {"opt_Model_Pants", K::OptionButton, "Frame3", {12, 48, 251, 17}, "Aircraft Model with Wheel Pants", "", F::Body, kDarkRedBgr, A::Left, kChoiceFlags | kSelectedAtStart},
        {"btn_Reset", K::ImageButton, "", {10, 210, 211, 51}, "RESET", "Reset to Default Values - the Tachometer Time and Keyboard Assignments are not reset", F::BodyBold, kDarkRedBgr, A::Centre, kHandCursor},
        {"btn_Save", K::ImageButton, "", {10, 280, 211, 51}, "SAVE", "Save your settings", F::BodyBold, kDarkRedBgr, A::Centre, kHandCursor},
        {"btn_Exit", K::ImageButton, "", {10, 350, 211, 51}, "EXIT", "Exit Tune-o-Rama", F::BodyBold, kDarkRedBgr, A::Centre, kHandCursor},
        {"btn_Close", K::CloseButton, "", {776, 10, 18, 18}, "", "", F::Body, kDarkRedBgr, A::Centre, 0},
    }};
}();
// clang-format on

// The blink interval of the total and its warning while over the limit.
inline constexpr int kFlashIntervalMs = 200;

// The row of a control; nullptr for a name the window does not have.
constexpr const FormControlRow* FindFormControl(std::string_view name) {
    for (const FormControlRow& row : kFormControls) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// A control's place on the window, frames resolved.
constexpr ControlPlace PlaceOnForm(const FormControlRow& row) {
    ControlPlace place = row.place;
    if (const FormControlRow* frame = FindFormControl(row.frame); frame && !row.frame.empty()) {
        place.left += frame->place.left;
        place.top += frame->place.top;
    }
    return place;
}

static_assert(PlaceOnForm(*FindFormControl("opt_Model_Pants")).top == 484,
              "an option button stands inside its frame");

}  // namespace trimset
