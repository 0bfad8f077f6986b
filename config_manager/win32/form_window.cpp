#include "form_window.h"

#include <commctrl.h>

#include <array>
#include <string>
#include <vector>

#include "form_controls.h"
#include "image_button.h"
#include "screen_scale.h"
#include "trimset_form.h"
#include "wide_text.h"

namespace trimset::win32 {
namespace {

constexpr wchar_t kFormClass[] = L"TrimsetForm";
constexpr int kFirstControlId = 100;  // above the dialog ids IDOK and IDCANCEL
constexpr UINT_PTR kFlashTimer = 1;
// Posted so that selecting a box's text runs after the click that focused it
// has placed the caret.
constexpr UINT kSelectBoxText = WM_APP + 1;
// Posted once the window shows, to name the pictures that were missing.
constexpr UINT kReportMissingPictures = WM_APP + 2;

COLORREF Colour(std::uint32_t bgr) { return static_cast<COLORREF>(bgr); }

std::wstring Wide(std::string_view text) { return Widen(text); }

int ControlId(const FormControlRow& row) {
    return kFirstControlId + static_cast<int>(&row - kFormControls.data());
}

const FormControlRow* RowOfId(int id) {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(kFormControls.size())) return nullptr;
    return &kFormControls[static_cast<std::size_t>(index)];
}

RECT RectOf(const FormControlRow& row) {
    const ControlPlace place = PlaceOnForm(row);
    return RECT{place.left, place.top, place.left + place.width, place.top + place.height};
}

// The option buttons and the choice each stands for.
struct OptionButton {
    std::string_view name;
    FormOption option;
};
constexpr std::array<OptionButton, 6> kOptionButtons = {{
    {"opt_VC_High", FormOption::VcHigh},
    {"opt_VC_Low", FormOption::VcLow},
    {"opt_Air_NoSpin", FormOption::AirNoSpin},
    {"opt_Air_Spin", FormOption::AirSpin},
    {"opt_Model_NoPants", FormOption::ModelNoPants},
    {"opt_Model_Pants", FormOption::ModelPants},
}};

// The plain look drawn when the background picture is missing: a dark
// ground, the heading, a light page behind the texts and options, and the
// column of the buttons.
constexpr COLORREF kPlainGround = RGB(16, 28, 52);
constexpr COLORREF kPlainHeading = RGB(230, 236, 245);
constexpr COLORREF kPlainPage = RGB(244, 238, 222);
constexpr COLORREF kPlainPageRim = RGB(120, 96, 64);
constexpr COLORREF kPlainColumnRim = RGB(60, 80, 120);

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
    void AddToolTip(HWND control, std::string_view text);
    HWND Control(std::string_view name) const;
    std::wstring InFolder(std::string_view relative) const;

    void Paint();
    void PaintPlainBackground(HDC dc);
    void PaintLabels(HDC dc);
    void PaintFrame(HDC dc, const FormControlRow& row);
    std::string LabelText(const FormControlRow& row) const;
    bool LabelVisible(const FormControlRow& row) const;

    void Command(int id, int notification, HWND control);
    int BoxStation(HWND control) const;
    void WeightBoxChanged(std::size_t station);
    void WeightEntryFinished(std::size_t station);
    void UnitClicked();
    void OptionClicked(const FormControlRow& row);

    void ShowLoadManager();
    void ShowOptions();
    void FlashWeight();

    void SaveSettings();
    void ResetToDefaults();
    void ExitProgram();
    void ShowFormMessage(const FormMessage& message);
    void ReportMissingPictures();

    HINSTANCE instance_;
    AircraftFolder folder_;
    TrimsetForm form_;
    ScreenScale scale_;
    HWND window_ = nullptr;
    HWND tool_tips_ = nullptr;
    HBITMAP background_ = nullptr;
    std::array<HFONT, 4> fonts_{};
    HBRUSH white_brush_ = nullptr;
    std::array<HWND, kFormControls.size()> controls_{};
    std::array<HWND, kStationCount> weight_boxes_{};
    std::vector<HWND> image_buttons_;
    std::vector<std::filesystem::path> missing_pictures_;
    bool writing_boxes_ = false;  // box texts being set by the window itself
    bool flashing_ = false;       // the blink timer runs
};

FormWindow::~FormWindow() {
    for (HFONT font : fonts_) {
        if (font) DeleteObject(font);
    }
    if (background_) DeleteObject(background_);
    if (white_brush_) DeleteObject(white_brush_);
}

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
    form_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    form_class.lpszClassName = kFormClass;
    if (!RegisterClassExW(&form_class) || !RegisterImageButtonClass(instance_)) return false;

    scale_ = ReadScreenScale();
    white_brush_ = CreateSolidBrush(Colour(kWhiteBgr));
    CreateFonts();
    const std::wstring background = InFolder(media_path::kBackground);
    background_ = static_cast<HBITMAP>(
        LoadImageW(nullptr, background.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    if (!background_) missing_pictures_.push_back(background);

    // Centred on the screen; the window keeps 800 x 600 pixels at any
    // resolution so that its controls stay on the background's places.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - kFormWidthPx) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - kFormHeightPx) / 2;
    window_ = CreateWindowExW(WS_EX_APPWINDOW, kFormClass, Wide(kFormCaption).c_str(),
                              WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN, left, top, kFormWidthPx,
                              kFormHeightPx, nullptr, nullptr, instance_, this);
    if (!window_) return false;
    CreateControls();
    return true;
}

void FormWindow::CreateFonts() {
    for (FontKind kind : {FontKind::Body, FontKind::BodyBold, FontKind::Small, FontKind::SmallBold}) {
        fonts_[static_cast<std::size_t>(kind)] =
            CreateFontW(-ScaledFontPixels(FontPixelsAt96Dpi(kind), scale_), 0, 0, 0,
                        FontIsBold(kind) ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                        DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    }
}

void FormWindow::CreateControls() {
    for (const FormControlRow& row : kFormControls) {
        const RECT place = RectOf(row);
        const int id = ControlId(row);
        const HFONT font = fonts_[static_cast<std::size_t>(row.font)];
        const std::wstring text = Wide(row.text);
        const wchar_t* window_class = nullptr;
        DWORD style = WS_CHILD | WS_VISIBLE;
        DWORD ex_style = 0;
        switch (row.kind) {
            case ControlKind::Label:
            case ControlKind::Frame:
                continue;  // drawn by the window itself, over the background
            case ControlKind::CheckBox:
                window_class = L"BUTTON";
                style |= BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP;
                break;
            case ControlKind::TextBox:
                window_class = L"EDIT";
                style |= ES_CENTER | ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP;
                ex_style = WS_EX_CLIENTEDGE;
                break;
            case ControlKind::OptionButton:
                window_class = L"BUTTON";
                style |= BS_RADIOBUTTON | WS_TABSTOP;
                break;
            case ControlKind::ImageButton:
            case ControlKind::CloseButton: {
                const bool close = row.kind == ControlKind::CloseButton;
                const std::string_view picture =
                    close                       ? media_path::kCloseButton
                    : row.name == "btn_Reset"   ? media_path::kResetButton
                    : row.name == "btn_Save"    ? media_path::kSaveButton
                                                : media_path::kExitButton;
                const HWND button = CreateImageButton(
                    window_, instance_,
                    {close ? ButtonShape::Close : ButtonShape::Push, id, place,
                     InFolder(picture), text, font});
                if (!button) continue;
                controls_[static_cast<std::size_t>(id - kFirstControlId)] = button;
                image_buttons_.push_back(button);
                if (!ImageButtonHasPicture(button))
                    missing_pictures_.emplace_back(InFolder(picture));
                if (!row.tool_tip.empty()) AddToolTip(button, row.tool_tip);
                continue;
            }
        }
        const HWND control = CreateWindowExW(
            ex_style, window_class, text.c_str(), style, place.left, place.top,
            place.right - place.left, place.bottom - place.top, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
        if (!control) continue;
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowTextW(control, text.c_str());
        if (row.flags & kSelectedAtStart) SendMessageW(control, BM_SETCHECK, BST_CHECKED, 0);
        controls_[static_cast<std::size_t>(id - kFirstControlId)] = control;
    }
    for (std::size_t i = 0; i < kStationCount; ++i)
        weight_boxes_[i] = Control(kStations[i].box_name);
    // One missing picture puts every button in the plain look, so that no
    // plain button stands beside picture buttons.
    bool a_button_is_plain = false;
    for (HWND button : image_buttons_) a_button_is_plain |= !ImageButtonHasPicture(button);
    if (a_button_is_plain) {
        for (HWND button : image_buttons_) SetImageButtonPlain(button);
    }
}

void FormWindow::AddToolTip(HWND control, std::string_view text) {
    if (!tool_tips_) {
        tool_tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                     WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr,
                                     instance_, nullptr);
        if (!tool_tips_) return;
        SendMessageW(tool_tips_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    std::wstring tip = Wide(text);
    TOOLINFOW tool{};
    // The size older common controls accept as well.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = tip.data();
    SendMessageW(tool_tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

HWND FormWindow::Control(std::string_view name) const {
    const FormControlRow* row = FindFormControl(name);
    return row ? controls_[static_cast<std::size_t>(ControlId(*row) - kFirstControlId)] : nullptr;
}

void FormWindow::ReadAircraft() {
    form_.ReadAircraft();
    ShowOptions();
    ShowLoadManager();
}

void FormWindow::Show(int show_command) {
    ShowWindow(window_, show_command);
    UpdateWindow(window_);
    form_.MarkShown();
    if (!missing_pictures_.empty()) PostMessageW(window_, kReportMissingPictures, 0, 0);
}

int FormWindow::MessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Enter in a weight box finishes its entry.
        if (message.message == WM_KEYDOWN && message.wParam == VK_RETURN &&
            BoxStation(message.hwnd) >= 0) {
            WeightEntryFinished(static_cast<std::size_t>(BoxStation(message.hwnd)));
            continue;
        }
        if (window_ && IsDialogMessageW(window_, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK FormWindow::Proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wparam, lparam);
    return form->Handle(message, wparam, lparam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_PAINT:
            Paint();
            return 0;
        case WM_ERASEBKGND:
            return 1;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT: {
            const HDC dc = reinterpret_cast<HDC>(wparam);
            SetTextColor(dc, Colour(kDarkRedBgr));
            SetBkColor(dc, Colour(kWhiteBgr));
            return reinterpret_cast<LRESULT>(white_brush_);
        }
        case WM_SETCURSOR: {
            const FormControlRow* row =
                RowOfId(GetDlgCtrlID(reinterpret_cast<HWND>(wparam)));
            if (row && (row->flags & kHandCursor) && reinterpret_cast<HWND>(wparam) != window_) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        }
        case WM_MOUSEMOVE:
            // Dragged by its background: with exactly the left button held the
            // system moves the window as if its title bar had been grabbed.
            if (wparam == MK_LBUTTON) {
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
            SendMessageW(reinterpret_cast<HWND>(lparam), EM_SETSEL, 0, -1);
            return 0;
        case kReportMissingPictures:
            ReportMissingPictures();
            return 0;
        case WM_CLOSE:
            ExitProgram();
            return 0;
        case WM_DESTROY:
            KillTimer(window_, kFlashTimer);
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wparam, lparam);
}

void FormWindow::Paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window_, &paint);
    if (!dc) return;
    // Drawn into a back buffer first so that a blinking total does not flicker.
    const HDC back = CreateCompatibleDC(dc);
    const HBITMAP back_bitmap = CreateCompatibleBitmap(dc, kFormWidthPx, kFormHeightPx);
    const HDC target = back && back_bitmap ? back : dc;
    const HGDIOBJ old_back = target == back ? SelectObject(back, back_bitmap) : nullptr;
    const RECT whole{0, 0, kFormWidthPx, kFormHeightPx};
    FillRect(target, &whole, GetSysColorBrush(COLOR_WINDOW));
    if (background_) {
        if (const HDC picture = CreateCompatibleDC(dc)) {
            const HGDIOBJ old_picture = SelectObject(picture, background_);
            BitBlt(target, 0, 0, kFormWidthPx, kFormHeightPx, picture, 0, 0, SRCCOPY);
            SelectObject(picture, old_picture);
            DeleteDC(picture);
        }
    } else {
        PaintPlainBackground(target);
    }
    PaintLabels(target);
    if (target == back) {
        BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
               paint.rcPaint.bottom - paint.rcPaint.top, back, paint.rcPaint.left,
               paint.rcPaint.top, SRCCOPY);
        SelectObject(back, old_back);
    }
    if (back_bitmap) DeleteObject(back_bitmap);
    if (back) DeleteDC(back);
    EndPaint(window_, &paint);
}

void FormWindow::PaintPlainBackground(HDC dc) {
    const HBRUSH ground = CreateSolidBrush(kPlainGround);
    const RECT whole{0, 0, kFormWidthPx, kFormHeightPx};
    FillRect(dc, &whole, ground);
    const HGDIOBJ old_brush = SelectObject(dc, ground);
    const HPEN column_rim = CreatePen(PS_SOLID, 1, kPlainColumnRim);
    HGDIOBJ old_pen = SelectObject(dc, column_rim);
    RoundRect(dc, 4, 200, 227, 413, 16, 16);
    const HBRUSH page = CreateSolidBrush(kPlainPage);
    const HPEN page_rim = CreatePen(PS_SOLID, 1, kPlainPageRim);
    SelectObject(dc, page);
    SelectObject(dc, page_rim);
    RoundRect(dc, 234, 50, 765, 551, 20, 20);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    DeleteObject(page_rim);
    DeleteObject(page);
    DeleteObject(column_rim);
    DeleteObject(ground);

    const HFONT heading = CreateFontW(-ScaledFontPixels(26, scale_), 0, 0, 0, FW_BOLD, FALSE,
                                      FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_SWISS, L"Tahoma");
    const HGDIOBJ old_font = SelectObject(dc, heading);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kPlainHeading);
    RECT heading_area{236, 8, 766, 42};
    DrawTextW(dc, L"TRIMSET", -1, &heading_area, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    SelectObject(dc, old_font);
    DeleteObject(heading);
}

void FormWindow::PaintLabels(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    for (const FormControlRow& row : kFormControls) {
        if (row.kind == ControlKind::Frame) {
            PaintFrame(dc, row);
            continue;
        }
        if (row.kind != ControlKind::Label || !LabelVisible(row)) continue;
        COLORREF colour = Colour(row.colour_bgr);
        if (row.name == "lbl_TotalWeight")
            colour = Colour(form_.total_over_limit() ? kRedBgr : kGreenBgr);
        SetTextColor(dc, colour);
        const HGDIOBJ old_font = SelectObject(dc, fonts_[static_cast<std::size_t>(row.font)]);
        RECT area = RectOf(row);
        const UINT align = row.align == TextAlign::Centre  ? DT_CENTER
                           : row.align == TextAlign::Right ? DT_RIGHT
                                                           : DT_LEFT;
        const std::wstring text = Wide(LabelText(row));
        DrawTextW(dc, text.c_str(), -1, &area, align | DT_WORDBREAK | DT_NOPREFIX);
        SelectObject(dc, old_font);
    }
}

// A frame: its face in the system's window colour, an etched rim and its
// title over the rim.
void FormWindow::PaintFrame(HDC dc, const FormControlRow& row) {
    const RECT place = RectOf(row);
    FillRect(dc, &place, GetSysColorBrush(COLOR_WINDOW));
    const HGDIOBJ old_font = SelectObject(dc, fonts_[static_cast<std::size_t>(row.font)]);
    const std::wstring title = Wide(row.text);
    SIZE title_size{};
    GetTextExtentPoint32W(dc, title.c_str(), static_cast<int>(title.size()), &title_size);
    RECT rim{place.left, place.top + title_size.cy / 2, place.right, place.bottom};
    DrawEdge(dc, &rim, EDGE_ETCHED, BF_RECT);
    RECT title_area{place.left + 8, place.top, place.left + 12 + title_size.cx,
                    place.top + title_size.cy};
    FillRect(dc, &title_area, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, Colour(row.colour_bgr));
    title_area.left += 2;
    DrawTextW(dc, title.c_str(), -1, &title_area, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old_font);
}

std::string FormWindow::LabelText(const FormControlRow& row) const {
    for (const StationInfo& station : kStations) {
        if (row.name == station.unit_name) return form_.unit_text();
    }
    if (row.name == "lbl_AircraftEmptyWeight") return form_.empty_weight_text();
    if (row.name == "lbl_FuelWeight") return form_.fuel_weight_text();
    if (row.name == "lbl_TotalWeight") return form_.total_weight_text();
    return std::string(row.text);
}

bool FormWindow::LabelVisible(const FormControlRow& row) const {
    if (row.name == "lbl_TotalWeight") return form_.total_visible();
    if (row.name == "txt_maxweight") return form_.warning_visible();
    return (row.flags & kHiddenAtStart) == 0;
}

int FormWindow::BoxStation(HWND control) const {
    for (std::size_t i = 0; i < kStationCount; ++i) {
        if (control && weight_boxes_[i] == control) return static_cast<int>(i);
    }
    return -1;
}

void FormWindow::Command(int id, int notification, HWND control) {
    if (const int station = BoxStation(control); station >= 0) {
        const auto index = static_cast<std::size_t>(station);
        if (notification == EN_CHANGE && !writing_boxes_) WeightBoxChanged(index);
        if (notification == EN_KILLFOCUS) WeightEntryFinished(index);
        if (notification == EN_SETFOCUS)
            PostMessageW(window_, kSelectBoxText, 0, reinterpret_cast<LPARAM>(control));
        return;
    }
    const FormControlRow* row = RowOfId(id);
    if (!row || notification != BN_CLICKED) return;
    if (row->name == "chk_Weight") UnitClicked();
    else if (row->kind == ControlKind::OptionButton) OptionClicked(*row);
    else if (row->name == "btn_Save") SaveSettings();
    else if (row->name == "btn_Reset") {
        ResetToDefaults();
        MessageBeep(MB_OK);
    } else if (row->name == "btn_Exit" || row->name == "btn_Close") ExitProgram();
}

void FormWindow::WeightBoxChanged(std::size_t station) {
    const HWND box = weight_boxes_[station];
    const int length = GetWindowTextLengthW(box);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(box, text.data(), length + 1)));
    form_.BoxTextChanged(static_cast<Station>(station), Narrow(text));
    ShowLoadManager();
}

void FormWindow::WeightEntryFinished(std::size_t station) {
    form_.EntryFinished(static_cast<Station>(station));
    ShowLoadManager();
}

void FormWindow::UnitClicked() {
    form_.UnitCheckBoxClicked(SendMessageW(Control("chk_Weight"), BM_GETCHECK, 0, 0) ==
                              BST_CHECKED);
    ShowLoadManager();
}

void FormWindow::OptionClicked(const FormControlRow& row) {
    for (const OptionButton& button : kOptionButtons) {
        if (row.name == button.name) form_.OptionPicked(button.option);
    }
    ShowOptions();
    ShowLoadManager();
}

void FormWindow::ShowLoadManager() {
    writing_boxes_ = true;
    for (std::size_t i = 0; i < kStationCount; ++i) {
        const std::wstring text = Wide(form_.box_text(static_cast<Station>(i)));
        const int length = GetWindowTextLengthW(weight_boxes_[i]);
        std::wstring shown(static_cast<std::size_t>(length) + 1, L'\0');
        shown.resize(static_cast<std::size_t>(
            GetWindowTextW(weight_boxes_[i], shown.data(), length + 1)));
        if (shown != text) SetWindowTextW(weight_boxes_[i], text.c_str());
    }
    writing_boxes_ = false;
    if (form_.flash_timer_running() && !flashing_) {
        flashing_ = SetTimer(window_, kFlashTimer, kFlashIntervalMs, nullptr) != 0;
    } else if (!form_.flash_timer_running() && flashing_) {
        KillTimer(window_, kFlashTimer);
        flashing_ = false;
    }
    InvalidateRect(window_, nullptr, FALSE);
}

void FormWindow::ShowOptions() {
    SendMessageW(Control("chk_Weight"), BM_SETCHECK,
                 form_.kilograms_ticked() ? BST_CHECKED : BST_UNCHECKED, 0);
    for (const OptionButton& button : kOptionButtons) {
        SendMessageW(Control(button.name), BM_SETCHECK,
                     form_.option_selected(button.option) ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

void FormWindow::FlashWeight() {
    form_.FlashTick();
    InvalidateRect(window_, nullptr, FALSE);
}

void FormWindow::SaveSettings() {
    const FormMessage message = form_.Save();
    ShowLoadManager();
    ShowFormMessage(message);
}

void FormWindow::ResetToDefaults() {
    const FormMessage message = form_.Reset();
    ShowOptions();
    ShowLoadManager();
    ShowFormMessage(message);
}

void FormWindow::ShowFormMessage(const FormMessage& message) {
    const UINT icon = message.kind == FormMessage::Kind::Warning ? MB_ICONWARNING : 0;
    MessageBoxW(window_, Wide(message.text).c_str(), Wide(message.caption).c_str(), MB_OK | icon);
}

void FormWindow::ReportMissingPictures() {
    if (const auto message = MissingPicturesMessage(folder_, missing_pictures_))
        ShowFormMessage(*message);
}

void FormWindow::ExitProgram() {
    // The open entry is finished, but nothing is saved on the way out.
    form_.Exit();
    if (window_) DestroyWindow(window_);
}

}  // namespace

int RunTrimset(HINSTANCE instance, const std::filesystem::path& folder, int show_command) {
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
