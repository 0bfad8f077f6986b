/*
 * Runs the program's window on plain Win32: it creates the controls, paints the background, labels
 * and envelope itself, and passes input to a form core. Messages reach Handle through Proc,
 * controls report through Command, and the handlers call the core and then ShowLoadManager, which
 * brings boxes, blink timer and tool tip in line and asks for a repaint. Paint asks the core again
 * for what to draw. RunTrimset keeps the needed order: Create, ReadAircraft, Show, MessageLoop.
 */
#include "form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "form_layout.h"
#include "image_button.h"
#include "label_view.h"
#include "screen_scale.h"
#include "trimset_form.h"
#include "wide_text.h"
#include "window_icon.h"

namespace trimset::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TrimsetForm";
// Control ids, above the dialog ids IDOK and IDCANCEL.
constexpr int kBoxId = 100;  // + station
constexpr int kUnitCheckBoxId = 110;
// The second option of the second frame gets 120 + 1 * 2 + 1 = 123. Command subtracts the base
// again to find the option, so the id ranges must not overlap.
constexpr int kOptionId = 120;  // + frame * 2 + option in frame
constexpr int kButtonId = 130;  // + row of the image buttons
constexpr UINT_PTR kFlashTimer = 1;
// The tool tip of the painted CG line, apart from the controls' handles.
constexpr UINT_PTR kCgToolTipId = 1;
// Posted so that selecting a box's text runs after the click that focused it
// has placed the caret.
constexpr UINT kSelectBoxText = WM_APP + 1;
// Posted once the window shows, to name the pictures that were missing.
constexpr UINT kReportMissingPictures = WM_APP + 2;

// Two options to a frame; OptionRow's division and remainder rely on the same number.
constexpr std::size_t kOptionCount = layout::kOptionFrames.size() * 2;

// The layout's colours already have the byte order of a COLORREF, so no channels are swapped.
COLORREF Colour(std::uint32_t bgr) { return static_cast<COLORREF>(bgr); }

std::wstring Wide(std::string_view text) { return Widen(text); }

// Right and bottom are exclusive, as GDI expects: left 10 and width 211 give right 221. The extra
// left and top shift a place that is given relative to a frame.
RECT RectOf(const layout::Rect& at, int left = 0, int top = 0) {
    return RECT{left + at.left, top + at.top, left + at.left + at.width, top + at.top + at.height};
}

// Index 3 is frame 1, option 1; the window's option array and the control ids use the same order.
const layout::OptionButton& OptionRow(std::size_t index) {
    return layout::kOptionFrames[index / 2].options[index % 2];
}

// Owns the window's GDI objects and the form core. The object's address is stored in the window's
// user data, so it must neither move nor die while the window can still receive messages.
class FormWindow {
   public:
    FormWindow(HINSTANCE instance, const std::filesystem::path& folder)
        : instance_(instance), folder_(folder), form_(folder_) {}
    ~FormWindow();

    bool Create();
    void ReadAircraft();
    void Show(int show_command);
    int MessageLoop();

   private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT Handle(UINT message, WPARAM wparam, LPARAM lparam);

    void CreateFonts();
    void CreateControls();
    HWND CreateStandardControl(const wchar_t* window_class, DWORD style, DWORD ex_style,
                               const RECT& place, int id, std::string_view text, layout::Font font);
    void CreateImageButtons();
    void AddToolTip(HWND control, std::string_view text);
    void ShowCgToolTip();
    std::wstring InFolder(std::string_view relative) const;
    HFONT FontOf(layout::Font font) const { return fonts_[static_cast<std::size_t>(font)]; }

    void Paint();
    void PaintPlainBackground(HDC dc);
    void PaintLabels(HDC dc);
    void PaintEnvelope(HDC dc);
    void PaintFrame(HDC dc, const layout::OptionFrame& frame);

    void Command(int id, int notification, HWND control);
    int BoxStation(HWND control) const;
    void WeightBoxChanged(std::size_t station);
    void WeightEntryFinished(std::size_t station);
    void UnitClicked();
    void OptionClicked(std::size_t index);

    void ShowLoadManager();
    void ShowOptions();
    void FlashWeight();

    void RunCommand(ButtonCommand command);
    void ShowFormMessage(const FormMessage& message);
    void ReportMissingPictures();

    HINSTANCE instance_;
    // Declared before form_, which is constructed from it; members are initialised in declaration
    // order.
    AircraftFolder folder_;
    TrimsetForm form_;
    ScreenScale scale_;
    HWND window_ = nullptr;
    // Made when the first tip is added. It is owned by the window, so the system destroys it
    // together with the window.
    HWND tool_tips_ = nullptr;
    HBITMAP background_ = nullptr;
    HICON icon_ = nullptr;
    // Indexed by the value of layout::Font.
    std::array<HFONT, 4> fonts_{};
    // Returned to the controls as their background, so it has to live as long as they do.
    HBRUSH white_brush_ = nullptr;
    // Indexed by station, not by the row order of the layout table.
    std::array<HWND, kStationCount> weight_boxes_{};
    HWND unit_check_box_ = nullptr;
    std::array<HWND, kOptionCount> options_{};
    std::array<HWND, layout::kImageButtons.size()> image_buttons_{};
    // Collected during Create and named only after the window shows.
    std::vector<std::filesystem::path> missing_pictures_;
    bool writing_boxes_ = false;  // box texts being set by the window itself
    bool flashing_ = false;       // the blink timer runs
    std::wstring cg_tool_tip_;    // what the CG line's tool tip says now
};

// Each handle is tested because Create can give up before making it. After a normal run the window
// and its controls are already gone, so none of them still uses a font or the brush.
FormWindow::~FormWindow() {
    for (HFONT font : fonts_) {
        if (font) DeleteObject(font);
    }
    if (background_) DeleteObject(background_);
    if (white_brush_) DeleteObject(white_brush_);
    if (icon_) DestroyIcon(icon_);
}

// make_preferred turns forward slashes into the backslashes of Windows paths.
std::wstring FormWindow::InFolder(std::string_view relative) const {
    return (folder_ / relative).make_preferred().wstring();
}

bool FormWindow::Create() {
    WNDCLASSEXW form_class{};
    form_class.cbSize = sizeof form_class;
    form_class.style = CS_HREDRAW | CS_VREDRAW;
    form_class.lpfnWndProc = Proc;
    form_class.hInstance = instance_;
    form_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour number in place of a brush only with 1 added, so that colour 0
    // is not mistaken for no brush.
    form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    form_class.lpszClassName = kFormClass;
    icon_ = CreateWindowIcon();
    form_class.hIcon = icon_;
    // Both classes must be registered before any window of theirs is created; the image buttons
    // follow in CreateControls.
    if (!RegisterClassExW(&form_class) || !RegisterImageButtonClass(instance_)) return false;

    scale_ = ReadScreenScale();
    // Made before the window, because controls ask for it through WM_CTLCOLOR messages.
    white_brush_ = CreateSolidBrush(Colour(layout::kWhite));
    // Needs the scale read above, and must precede CreateControls, which gives the fonts to the
    // controls.
    CreateFonts();
    const std::wstring background = InFolder(media_path::kBackground);
    // A size of 0 x 0 loads the picture at its own size. A null result is not fatal: Paint then
    // draws the plain background.
    background_ = static_cast<HBITMAP>(
        LoadImageW(nullptr, background.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!background_) missing_pictures_.push_back(background);

    // Centred on the screen; the window keeps 800 x 600 pixels at any
    // resolution so that its controls stay on the background's places.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - layout::kWindowWidth) / 2;
    // On a 1920 x 1080 screen the corner is (560, 240). A screen smaller than the window gives a
    // negative corner, which crops both sides equally.
    const int top = (GetSystemMetrics(SM_CYSCREEN) - layout::kWindowHeight) / 2;
    // The last argument reaches Proc in WM_NCCREATE and ties the window to this object.
    // WS_CLIPCHILDREN keeps the window's own full repaint from drawing over the controls.
    window_ =
        CreateWindowExW(WS_EX_APPWINDOW, kFormClass, Wide(layout::kWindowCaption).c_str(),
                        WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN, left, top, layout::kWindowWidth,
                        layout::kWindowHeight, nullptr, nullptr, instance_, this);
    if (!window_) return false;
    CreateControls();
    // Marks the options as the core holds them before any file is read.
    ShowOptions();
    return true;
}

void FormWindow::CreateFonts() {
    using layout::Font;
    for (Font font : {Font::Body, Font::BodyBold, Font::Small, Font::SmallBold}) {
        // A negative height asks for the height of the characters without the font's internal
        // leading; a positive one would mean the whole cell and give smaller letters.
        fonts_[static_cast<std::size_t>(font)] =
            CreateFontW(-ScaledFontPixels(layout::PixelSize(font), scale_), 0, 0, 0,
                        layout::IsBold(font) ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    }
}

// Labels and frames are drawn by the window itself, over its picture; the
// boxes, the check box and the option buttons are standard controls.
void FormWindow::CreateControls() {
    for (const layout::WeightBox& row : layout::kWeightBoxes) {
        const auto station = static_cast<std::size_t>(row.station);
        // Stored under the station and given the station in its id, whatever the order of the
        // table. WS_GROUP on each box ends the previous group, so dialog navigation treats every
        // box on its own.
        weight_boxes_[station] = CreateStandardControl(
            L"EDIT", ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE,
            RectOf(row.at), kBoxId + static_cast<int>(station), row.placeholder,
            layout::Font::Body);
    }
    unit_check_box_ = CreateStandardControl(L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 0,
                                            RectOf(layout::kUnitCheckBoxAt), kUnitCheckBoxId,
                                            layout::kUnitCheckBoxText, layout::Font::Small);
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        // The options' places are relative to their frame, but the controls are children of the
        // window, since the frame is only painted. The frame's corner is therefore added.
        const layout::Rect& frame = layout::kOptionFrames[i / 2].at;
        // BS_RADIOBUTTON does not tick itself: the marks come from the core through ShowOptions.
        // WS_GROUP on the even indexes starts a group at each frame, so the arrow keys stay within
        // its two options.
        options_[i] = CreateStandardControl(
            L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP | (i % 2 == 0 ? WS_GROUP : 0), 0,
            RectOf(OptionRow(i).in_frame, frame.left, frame.top), kOptionId + static_cast<int>(i),
            OptionRow(i).text, layout::Font::Body);
    }
    CreateImageButtons();
}

// Returns null if the control cannot be made, and the callers store that null.
HWND FormWindow::CreateStandardControl(const wchar_t* window_class, DWORD style, DWORD ex_style,
                                       const RECT& place, int id, std::string_view text,
                                       layout::Font font) {
    // For a child window the menu argument is the control's id, which comes back in the low word
    // of WM_COMMAND.
    const HWND control = CreateWindowExW(
        ex_style, window_class, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | style, place.left,
        place.top, place.right - place.left, place.bottom - place.top, window_,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    // A new control starts with the system font, so the font has to be sent to it.
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font)), FALSE);
    return control;
}

void FormWindow::CreateImageButtons() {
    bool a_button_is_plain = false;
    for (std::size_t i = 0; i < layout::kImageButtons.size(); ++i) {
        const layout::ImageButton& row = layout::kImageButtons[i];
        // The id carries the row of the layout table; Command uses it to find the row's command.
        const HWND button = CreateImageButton(
            window_, instance_,
            {KindOf(row), kButtonId + static_cast<int>(i), RectOf(row.at), InFolder(row.picture),
             Wide(row.plain_label), FontOf(layout::Font::BodyBold)});
        image_buttons_[i] = button;
        // The slot stays null, and the loop over image_buttons_ below tests for it.
        if (!button) continue;
        if (!ImageButtonHasPicture(button)) {
            a_button_is_plain = true;
            missing_pictures_.push_back(folder_ / row.picture);
        }
        if (!row.tool_tip.empty()) AddToolTip(button, row.tool_tip);
    }
    // One missing picture puts every button in the plain look, so that no
    // plain button stands beside picture buttons.
    if (a_button_is_plain) {
        // This needs a second pass: the missing picture may belong to the last row, when the
        // earlier buttons have already been made with theirs.
        for (HWND button : image_buttons_) {
            if (button) SetImageButtonPlain(button);
        }
    }
}

void FormWindow::AddToolTip(HWND control, std::string_view text) {
    // One tool tip window serves all the tips. If it cannot be made, the control simply goes
    // without one.
    if (!tool_tips_) {
        tool_tips_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
        if (!tool_tips_) return;
        // Setting a maximum width also turns on wrapping; without it a long tip stays on one line.
        SendMessageW(tool_tips_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    std::wstring tip = Wide(text);
    TOOLINFOW tool{};
    // The size older common controls accept as well.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND says that uId is a window handle rather than a number. TTF_SUBCLASS lets the
    // tool tip window watch the control's mouse messages itself, so the message loop need not
    // relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(tool_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The CG line is painted by the window, so its tool tip is a rectangle of the
// window's own, present while the core gives a reason to show.
void FormWindow::ShowCgToolTip() {
    // Stays empty when the core gives no reason, which removes the tip below.
    std::wstring tip;
    for (const layout::Label& label : layout::kLabels) {
        if (label.shows == LabelShows::CgLine) tip = Wide(ViewOf(label, form_).tool_tip);
    }
    // ShowLoadManager calls this on every keystroke, so an unchanged text must leave the tip
    // alone.
    if (tip == cg_tool_tip_ || !tool_tips_) return;
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = window_;
    tool.uId = kCgToolTipId;
    // Three changes are possible: from nothing to a text adds the tool, from a text to nothing
    // deletes it, and from one text to another replaces the text. The pair of hwnd and uId names
    // the same tool in all three.
    if (cg_tool_tip_.empty()) {
        for (const layout::Label& label : layout::kLabels) {
            if (label.shows == LabelShows::CgLine) tool.rect = RectOf(label.at);
        }
        // No TTF_IDISHWND here: the tool is the rectangle set above, in the window's client
        // coordinates.
        tool.uFlags = TTF_SUBCLASS;
        tool.lpszText = tip.data();
        SendMessageW(tool_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else if (tip.empty()) {
        SendMessageW(tool_tips_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    } else {
        tool.lpszText = tip.data();
        SendMessageW(tool_tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // Moved only after the messages, which still point into tip.
    cg_tool_tip_ = std::move(tip);
}

// Runs after Create, because it writes the result into the controls.
void FormWindow::ReadAircraft() {
    form_.ReadAircraft();
    ShowOptions();
    ShowLoadManager();
}

void FormWindow::Show(int show_command) {
    ShowWindow(window_, show_command);
    // Paints at once, so the window's picture is up before the core is told that it shows.
    UpdateWindow(window_);
    form_.MarkShown();
    // Posted rather than called: the modal box then opens from the message loop, after Show has
    // returned.
    if (!missing_pictures_.empty()) PostMessageW(window_, kReportMissingPictures, 0, 0);
}

int FormWindow::MessageLoop() {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error; the comparison ends the loop on both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Enter in a weight box finishes its entry.
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
            BoxStation(message.hwnd) >= 0) {
            // Taken before IsDialogMessageW, which would turn Enter into a dialog command. The
            // focus stays in the box.
            WeightEntryFinished(static_cast<std::size_t>(BoxStation(message.hwnd)));
            continue;
        }
        // Supplies Tab and arrow key navigation between the controls. A message it has handled
        // must not be dispatched a second time.
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK FormWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // CreateWindowExW has not returned yet at this point, but Handle already uses window_ for the
    // messages sent during creation, so it is set here.
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Windows sends some messages, such as WM_GETMINMAXINFO, before WM_NCCREATE, when there is no
    // object to hand them to.
    if (!form) return DefWindowProcW(window, message, wparam, lparam);
    return form->Handle(message, wparam, lparam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            // Claims that the erasing is done. Paint covers the whole client area, and an erase
            // before it would flicker.
            return 1;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT: {
            const HDC dc = reinterpret_cast<HDC>(wparam);
            // The colours apply to the control's text and the area right behind it, while the
            // returned brush fills the rest; both are white so that they match.
            SetTextColor(dc, Colour(layout::kDarkRed));
            SetBkColor(dc, Colour(layout::kWhite));
            return reinterpret_cast<LRESULT>(white_brush_);
        }
        case WM_SETCURSOR: {
            // The pointing hand over the check box and the option buttons.
            const auto control = reinterpret_cast<HWND>(wparam);
            const bool hand =
                control == unit_check_box_ ||
                std::find(options_.begin(), options_.end(), control) != options_.end();
            // The null test matters because a control that could not be created is stored as null
            // and would otherwise match a null handle.
            if (control && hand) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                // TRUE stops further handling; DefWindowProcW could put the arrow of the class
                // back.
                return TRUE;
            }
            break;
        }
        case WM_MOUSEMOVE:
            // Dragged by its background: with exactly the left button held the
            // system moves the window as if its title bar had been grabbed.
            if (wparam == MK_LBUTTON) {
                // The system's move loop captures the mouse itself, so an existing capture is
                // given up first.
                ReleaseCapture();
                SendMessageW(window_, WM_NCLBUTTONDOWN, HTCAPTION, 0);
            }
            return 0;
        case WM_COMMAND:
            Command(LOWORD(wparam), HIWORD(wparam), reinterpret_cast<HWND>(lparam));
            return 0;
        case WM_TIMER:
            if (wparam == kFlashTimer) FlashWeight();
            return 0;
        case kSelectBoxText:
            // From 0 to -1 selects the entire text, so typing replaces the old entry.
            SendMessageW(reinterpret_cast<HWND>(lparam), EM_SETSEL, 0, -1);
            return 0;
        case kReportMissingPictures:
            ReportMissingPictures();
            return 0;
        case WM_CLOSE:
            // Goes through the core instead of DefWindowProcW, which would destroy the window
            // without asking it.
            RunCommand(ButtonCommand::Close);
            return 0;
        case WM_DESTROY:
            KillTimer(window_, kFlashTimer);
            // Makes GetMessageW return 0, which ends MessageLoop.
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

// Draws from back to front: window colour, background, labels, envelope. The standard controls
// paint themselves and are clipped out.
void FormWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (!dc) return;
    // Drawn into a back buffer first so that a blinking total does not flicker.
    const HDC back = CreateCompatibleDC(dc);
    const HBITMAP back_bitmap =
        CreateCompatibleBitmap(dc, layout::kWindowWidth, layout::kWindowHeight);
    // If the memory DC or the bitmap could not be made, painting goes straight to the window; it
    // may flicker but still shows everything.
    const HDC target = back && back_bitmap ? back : dc;
    const HGDIOBJ old_back = target == back ? SelectObject(back, back_bitmap) : nullptr;
    const RECT whole{0, 0, layout::kWindowWidth, layout::kWindowHeight};
    // Covers what a background picture smaller than the window would leave unpainted.
    FillRect(target, &whole, GetSysColorBrush(COLOR_WINDOW));
    if (background_) {
        if (const HDC picture = CreateCompatibleDC(dc)) {
            const HGDIOBJ old_picture = SelectObject(picture, background_);
            // Copied pixel for pixel without stretching, so that the layout's places fit the
            // picture.
            BitBlt(target, 0, 0, layout::kWindowWidth, layout::kWindowHeight, picture, 0, 0,
                   SRCCOPY);
            SelectObject(picture, old_picture);
            DeleteDC(picture);
        }
    } else {
        PaintPlainBackground(target);
    }
    PaintLabels(target);
    PaintEnvelope(target);
    if (target == back) {
        // The whole back buffer is drawn, but only the part that needs repainting is copied to the
        // screen.
        BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
               paint.rcPaint.bottom - paint.rcPaint.top, back, paint.rcPaint.left,
               paint.rcPaint.top, SRCCOPY);
        // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
        // first.
        SelectObject(back, old_back);
    }
    if (back_bitmap) DeleteObject(back_bitmap);
    if (back) DeleteDC(back);
    EndPaint(window_, &paint);
}

// Without its picture the window draws a plain one: the dark ground, the
// heading, the light page behind the texts and options, the column behind
// the buttons and the panel of the envelope.
void FormWindow::PaintPlainBackground(HDC dc) {
    const HBRUSH ground = CreateSolidBrush(Colour(layout::kPlainGround));
    const RECT whole{0, 0, layout::kWindowWidth, layout::kWindowHeight};
    FillRect(dc, &whole, ground);
    // Draws one filled panel. GDI leaves out the right and bottom edge, so with the + 1 a panel at
    // left 10 and width 100 covers columns 10 to 110.
    const auto rounded = [dc](const layout::Rect& at, COLORREF face, COLORREF edge, int corner) {
        const HBRUSH brush = CreateSolidBrush(face);
        const HPEN pen = CreatePen(PS_SOLID, 1, edge);
        const HGDIOBJ old_brush = SelectObject(dc, brush);
        const HGDIOBJ old_pen = SelectObject(dc, pen);
        RoundRect(dc, at.left, at.top, at.left + at.width + 1, at.top + at.height + 1, corner,
                  corner);
        // The old pen and brush are put back before the deletes, as a selected object must not be
        // deleted.
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
    };
    rounded(layout::kPlainPageAt, Colour(layout::kPlainPage), Colour(layout::kPlainPageEdge), 20);
    rounded(layout::kPlainButtonColumnAt, Colour(layout::kPlainGround),
            Colour(layout::kPlainButtonColumnEdge), 16);
    rounded(layout::kCgPanelAt, Colour(layout::kCgPanelFace), Colour(layout::kCgPanelEdge), 16);
    DeleteObject(ground);

    // Made and deleted within the paint, because this heading is drawn only while the background
    // picture is missing.
    const HFONT heading =
        CreateFontW(-ScaledFontPixels(layout::kPlainHeadingPixels, scale_), 0, 0, 0, FW_BOLD, FALSE,
                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    const HGDIOBJ old_font = SelectObject(dc, heading);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(layout::kPlainHeadingColour));
    RECT heading_area = RectOf(layout::kPlainHeadingAt);
    DrawTextW(dc, Wide(layout::kPlainHeading).c_str(), -1, &heading_area,
              DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    SelectObject(dc, old_font);
    DeleteObject(heading);
}

// Asks the core for each label's text, colour and visibility on every paint, so a change needs
// nothing but a repaint to show.
void FormWindow::PaintLabels(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    // Frames come first: each fills its rectangle and would wipe out a label already drawn there.
    // Their titles also use the transparent mode set above.
    for (const layout::OptionFrame& frame : layout::kOptionFrames) PaintFrame(dc, frame);
    for (const layout::Label& label : layout::kLabels) {
        const LabelView view = ViewOf(label, form_);
        // A hidden label is just not drawn; the background painted earlier in the same pass has
        // already replaced its old text.
        if (!view.visible) continue;
        SetTextColor(dc, Colour(view.colour));
        const HGDIOBJ old_font = SelectObject(dc, FontOf(label.font));
        RECT area = RectOf(label.at);
        const UINT align = label.align == layout::Align::Centre  ? DT_CENTER
                           : label.align == layout::Align::Right ? DT_RIGHT
                                                                 : DT_LEFT;
        // The folder's path is one long word: broken where it reaches the edge.
        const UINT long_words = label.shows == LabelShows::FolderProblem ? DT_EDITCONTROL : 0;
        const std::wstring text = Wide(view.text);
        // DT_NOPREFIX prints an ampersand as it is instead of underlining the next letter.
        DrawTextW(dc, text.c_str(), -1, &area, align | DT_WORDBREAK | DT_NOPREFIX | long_words);
        SelectObject(dc, old_font);
    }
}

// The weight-over-CG envelope: the plot, the limit box, their labels and the
// current loading as a dot, in the places the core gives.
void FormWindow::PaintEnvelope(HDC dc) {
    const auto view = EnvelopeViewOf(form_.cg());
    // Without a view from the core nothing is drawn, and the background stays visible there.
    if (!view) return;
    // Draws one filled shape with a one pixel edge, an ellipse if round is set and a rectangle
    // otherwise, and leaves the DC's pen and brush as they were.
    const auto outlined = [dc](const layout::Rect& at, COLORREF face, COLORREF edge, bool round) {
        const HBRUSH brush = CreateSolidBrush(face);
        const HPEN pen = CreatePen(PS_SOLID, 1, edge);
        const HGDIOBJ old_brush = SelectObject(dc, brush);
        const HGDIOBJ old_pen = SelectObject(dc, pen);
        if (round) {
            Ellipse(dc, at.left, at.top, at.left + at.width, at.top + at.height);
        } else {
            Rectangle(dc, at.left, at.top, at.left + at.width, at.top + at.height);
        }
        SelectObject(dc, old_pen);
        SelectObject(dc, old_brush);
        DeleteObject(pen);
        DeleteObject(brush);
    };
    // The order is the stacking: the limit box lies on the plot, and the loading's dot comes last
    // so that neither the box nor a label hides it.
    outlined(view->plot, Colour(layout::kCgPlotFace), Colour(layout::kCgPlotEdge), false);
    outlined(view->limit_box, Colour(layout::kCgLimitFace), Colour(layout::kCgLimitEdge), false);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Colour(layout::kDarkRed));
    const HGDIOBJ old_font = SelectObject(dc, FontOf(layout::kCgEnvelopeFont));
    for (const EnvelopeLabel& label : view->labels) {
        RECT area = RectOf(label.at);
        const UINT align = label.align == layout::Align::Right ? DT_RIGHT : DT_CENTER;
        DrawTextW(dc, Wide(label.text).c_str(), -1, &area,
                  align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(dc, old_font);
    if (view->point) {
        const COLORREF colour = Colour(view->point_colour);
        // Face and edge share one colour, which makes a solid dot.
        outlined(*view->point, colour, colour, true);
    }
}

// A frame: its face in the system's window colour, an etched rim and its
// title over the rim.
void FormWindow::PaintFrame(HDC dc, const layout::OptionFrame& frame) {
    const RECT place = RectOf(frame.at);
    FillRect(dc, &place, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ old_font = SelectObject(dc, FontOf(layout::Font::Body));
    const std::wstring title = Wide(frame.title);
    SIZE title_size{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &title_size);
    // The rim starts half a title height down, so that its top line runs through the middle of the
    // title: at top 100 with a title 14 high it lies at 107.
    RECT rim{place.left, place.top + title_size.cy / 2, place.right, place.bottom};
    DrawEdge(dc, &rim, EDGE_ETCHED, BF_RECT);
    RECT title_area{place.left + 8, place.top, place.left + 12 + title_size.cx,
                    place.top + title_size.cy};
    // Cuts a gap into the rim for the title. For a title 50 wide the gap runs from 8 to 62 and the
    // text, moved by 2, from 10 to 60, leaving 2 pixels on either side.
    FillRect(dc, &title_area, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, Colour(layout::kDarkRed));
    title_area.left += 2;
    DrawTextW(dc, title.c_str(), -1, &title_area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old_font);
}

// Returns -1 for a window that is not a weight box. A null handle never matches, even if a box
// could not be created and its slot is null.
int FormWindow::BoxStation(HWND control) const {
    for (std::size_t i = 0; i < kStationCount; ++i) {
        if (control && weight_boxes_[i] == control) return static_cast<int>(i);
    }
    return -1;
}

void FormWindow::Command(int id, int notification, HWND control) {
    if (const int station = BoxStation(control); station >= 0) {
        const auto index = static_cast<std::size_t>(station);
        // SetWindowTextW sends EN_CHANGE before it returns. The flag keeps the window's own
        // writing in ShowLoadManager from being taken for typing.
        if (notification == EN_CHANGE && !writing_boxes_) WeightBoxChanged(index);
        if (notification == EN_KILLFOCUS) WeightEntryFinished(index);
        if (notification == EN_SETFOCUS)
            PostMessageW(window_, kSelectBoxText, 0, reinterpret_cast<LPARAM>(control));
        return;
    }
    // Escape arrives here too, as IsDialogMessageW turns it into IDCANCEL with a notification of
    // 0, equal to BN_CLICKED. Its id 2 lies in none of the ranges below, so nothing happens.
    if (notification != BN_CLICKED) return;
    if (id == kUnitCheckBoxId) {
        UnitClicked();
    } else if (id >= kOptionId && id < kOptionId + static_cast<int>(kOptionCount)) {
        OptionClicked(static_cast<std::size_t>(id - kOptionId));
    } else if (id >= kButtonId && id < kButtonId + static_cast<int>(image_buttons_.size())) {
        // The id's offset is the row in the layout table, so a reordered table keeps buttons and
        // commands together.
        RunCommand(layout::kImageButtons[static_cast<std::size_t>(id - kButtonId)].command);
    }
}

void FormWindow::WeightBoxChanged(std::size_t station) {
    const HWND box = weight_boxes_[station];
    const int length = GetWindowTextLengthW(box);
    // One extra place for the terminating null: a text of 4 characters needs a buffer of 5. The
    // resize then cuts the string to the count really copied, since the reported length may be
    // larger than the text.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), length + 1)));
    form_.BoxTextChanged(static_cast<Station>(station), Narrow(text));
    ShowLoadManager();
}

// Reached from Enter in MessageLoop and again from EN_KILLFOCUS when the box is left, so the core
// can be told twice about the same entry.
void FormWindow::WeightEntryFinished(std::size_t station) {
    form_.EntryFinished(static_cast<Station>(station));
    ShowLoadManager();
}

void FormWindow::UnitClicked() {
    // BS_AUTOCHECKBOX has already toggled the box when its click is reported, so this reads the
    // new state.
    form_.UnitCheckBoxClicked(SendMessageW(unit_check_box_, BM_GETCHECK, 0, 0) == BST_CHECKED);
    ShowLoadManager();
}

void FormWindow::OptionClicked(std::size_t index) {
    form_.OptionPicked(OptionRow(index).option);
    // The option buttons do not tick themselves, so the core's choice has to be written to both
    // buttons of the frame.
    ShowOptions();
    ShowLoadManager();
}

// Copies the core's load state onto the window. It is called after typing as well, so it must not
// disturb the box being edited.
void FormWindow::ShowLoadManager() {
    writing_boxes_ = true;
    for (std::size_t i = 0; i < kStationCount; ++i) {
        const std::wstring text = Wide(form_.box_text(static_cast<Station>(i)));
        const int length = GetWindowTextLengthW(weight_boxes_[i]);
        std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
        shown.resize(
            static_cast<std::size_t>(GetWindowTextW(weight_boxes_[i], shown.data(), length + 1)));
        // Written only when it differs: setting the text moves the caret to the start, which would
        // upset typing after every character.
        if (shown != text) SetWindowTextW(weight_boxes_[i], text.c_str());
    }
    writing_boxes_ = false;
    // The timer is touched only when the wish changes, because setting a running timer again
    // restarts its interval and steady typing could hold up the blink. If SetTimer fails,
    // flashing_ stays false and the next call tries again.
    if (form_.flash_timer_running() && !flashing_) {
        flashing_ = SetTimer(window_, kFlashTimer, layout::kFlashIntervalMs, nullptr) != 0;
    } else if (!form_.flash_timer_running() && flashing_) {
        KillTimer(window_, kFlashTimer);
        flashing_ = false;
    }
    ShowCgToolTip();
    // Labels and envelope are painted rather than being controls, so the window is invalidated to
    // show their new values.
    InvalidateRect(window_, nullptr, FALSE);
}

void FormWindow::ShowOptions() {
    // Unlike the text boxes this needs no guard flag, as BM_SETCHECK does not send BN_CLICKED.
    SendMessageW(unit_check_box_, BM_SETCHECK,
                 form_.kilograms_ticked() ? BST_CHECKED : BST_UNCHECKED, 0);
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        SendMessageW(options_[i], BM_SETCHECK,
                     form_.option_selected(OptionRow(i).option) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// The core turns the blink over and the repaint shows it; the timer itself is left to
// ShowLoadManager.
void FormWindow::FlashWeight() {
    form_.FlashTick();
    InvalidateRect(window_, nullptr, FALSE);
}

// The order matters: the controls show the command's result before a modal message holds up the
// program, and destroying the window comes last because the steps before it still use the window.
void FormWindow::RunCommand(ButtonCommand command) {
    const CommandAnswer answer = form_.Run(command);
    ShowOptions();
    ShowLoadManager();
    if (answer.message) ShowFormMessage(*answer.message);
    if (answer.beep) MessageBeep(MB_OK);
    // Nothing has been written on the way out.
    if (answer.end_program && window_) DestroyWindow(window_);
}

// Blocks until the pilot presses OK. Messages of a kind other than Warning show no icon.
void FormWindow::ShowFormMessage(const FormMessage& message) {
    const UINT icon = message.kind == FormMessage::Kind::Warning ? MB_ICONWARNING : 0;
    MessageBoxW(window_, Wide(message.text).c_str(), Wide(message.caption).c_str(), MB_OK | icon);
}

void FormWindow::ReportMissingPictures() {
    // The answer is optional; without a message no box opens.
    if (const auto message = MissingPicturesMessage(folder_, missing_pictures_))
        ShowFormMessage(*message);
}

}  // namespace

// Returns 1 if the window cannot be made, otherwise the exit code from the message loop. The form
// lives on this stack frame for the whole run.
int RunTrimset(HINSTANCE instance, const std::filesystem::path& folder, int show_command) {
    // Registers the common controls, among them the tool tip class that AddToolTip needs during
    // Create.
    INITCOMMONCONTROLSEX common{sizeof common, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&common);
    FormWindow form(instance, folder);
    if (!form.Create()) {
        MessageBoxW(nullptr, L"The window could not be created.", kProgramTitle,
                    MB_OK | MB_ICONERROR);
        return 1;
    }
    form.ReadAircraft();
    form.Show(show_command);
    return form.MessageLoop();
}

}  // namespace trimset::win32
