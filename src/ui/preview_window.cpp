/*
 * Shows the rows of a preview in a virtual list above a status bar, in a window that leaves the
 * keyboard to its owner. setRows keeps the rows and their base folder; the list then asks for each
 * visible cell by WM_NOTIFY, which goes from procedure through handle to notify and is answered
 * from those rows. window_ is set while the window is being created and cleared, with the two
 * controls, when it is destroyed, whoever destroys it. The public methods test for null, so they
 * may be called after that. Everything runs on the thread that made the window.
 */
#include "ui/preview_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "platform/wide.h"
#include "ui/callback_guard.h"
#include "ui/controls.h"
#include "ui/dialog_text.h"

namespace yolt {
namespace {

constexpr wchar_t kClassName[] = L"YoltPreview";
constexpr int kListId = 1;
constexpr int kStatusId = 2;
constexpr COLORREF kFailedColour = RGB(192, 0, 0);
// Sent by the window to itself; numbers from WM_APP up are free for a program's own messages.
constexpr UINT WM_RETURN_ACTIVATION = WM_APP + 1;
// In pixels. Limits both the user's resizing and the first placing beside the owner.
constexpr SIZE kMinimumSize = {240, 160};
// The longest cells of a column (by their length) are measured to size it.
constexpr std::size_t kMeasuredCells = 12;

void registerClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW known{};
    known.cbSize = sizeof known;
    // The class stays registered for the life of the process, so a second preview window finds it
    // here and does not register it again.
    if (GetClassInfoExW(instance, kClassName, &known)) {
        return;
    }
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Windows takes a system colour in place of a brush when it is given as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);
}

// Measures in the font selected into `dc`, so the caller selects it first. The length is passed
// along, so the text needs no null at its end.
int textWidth(HDC dc, std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

PreviewWindow::PreviewWindow(HWND owner, HFONT font, std::function<void()> closed)
    : owner_(owner), closed_(std::move(closed)) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    // The list and status bar classes must be registered before createControls makes windows of
    // them.
    InitCommonControlsEx(&controls);
    registerClass(instance, procedure);
    const std::u16string title = dialogText(Word::PreviewTitle);
    // `this` reaches procedure as the creation parameter, and procedure stores the handle in
    // window_, so the returned one is not needed. Without WS_VISIBLE the window stays hidden until
    // show(), which also replaces the default position and size.
    CreateWindowExW(0, kClassName, wide(title),
                    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                    instance, this);
    if (window_ != nullptr) {
        setWindowIcon(window_);
        createControls(font);
    }
}

PreviewWindow::~PreviewWindow() {
    // Null if the window has gone already, as it does when its owner is destroyed. Otherwise
    // DestroyWindow sends WM_NCDESTROY before it returns, while the members are still there to be
    // cleared.
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
}

void PreviewWindow::createControls(HFONT chosen) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // LVS_OWNERDATA makes the list virtual: it stores a count and no texts. Both controls start
    // with no size and get one from layout() when the window is sized.
    list_ =
        CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA |
                            LVS_SHOWSELALWAYS | LVS_NOSORTHEADER,
                        0, 0, 0, 0, window_, reinterpret_cast<HMENU>(kListId), instance, nullptr);
    status_ =
        CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0,
                        0, window_, reinterpret_cast<HMENU>(kStatusId), instance, nullptr);
    const auto font = reinterpret_cast<WPARAM>(chosen);
    // The fonts are set before the columns are fitted, because fitColumns measures with the font
    // the list reports.
    SendMessageW(list_, WM_SETFONT, font, FALSE);
    SendMessageW(status_, WM_SETFONT, font, FALSE);
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0,
                 LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER | LVS_EX_LABELTIP);
    for (int column = 0; column < kPreviewColumnCount; ++column) {
        // Not const, as LVCOLUMNW takes a pointer to text that may be written to.
        std::u16string title = previewColumnTitle(static_cast<PreviewColumn>(column));
        LVCOLUMNW format{};
        format.mask = LVCF_TEXT | LVCF_SUBITEM | LVCF_WIDTH;
        format.pszText = wide(title.data());
        format.iSubItem = column;
        // A width to start with; fitColumns replaces it below, fitting the titles while there are
        // no rows.
        format.cx = 80;
        SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&format));
    }
    fitColumns();
}

bool PreviewWindow::shown() const {
    return window_ != nullptr && IsWindowVisible(window_);
}

void PreviewWindow::show() {
    if (window_ == nullptr) {
        return;
    }
    // Placed once only, so that the window later comes back where the user left it.
    if (!placed_) {
        placeBesideOwner();
        placed_ = true;
    }
    ShowWindow(window_, SW_SHOWNOACTIVATE);
}

void PreviewWindow::hide() {
    if (window_ != nullptr) {
        ShowWindow(window_, SW_HIDE);
    }
}

void PreviewWindow::setRows(std::vector<FileOutcome> rows) {
    const std::size_t before = rows_.size();
    rows_ = std::move(rows);
    // Worked out anew with each set of rows: a base kept from earlier rows would cut the folders
    // in the wrong place.
    base_ = previewFolderBase(rows_);
    if (list_ == nullptr) {
        return;
    }
    // Telling the list its count again is not free (under Wine it lays out its scroll bars).
    if (rows_.size() != before) {
        SendMessageW(list_, LVM_SETITEMCOUNT, rows_.size(), LVSICF_NOSCROLL);
    }
    fitColumns();
    // Needed even when the count is the same: the list cannot know that the texts behind its rows
    // have changed.
    InvalidateRect(list_, nullptr, FALSE);
}

void PreviewWindow::setStatus(std::u16string_view text) {
    if (status_ != nullptr) {
        // A view need not end in a null, which SB_SETTEXTW relies on, so the text is copied into a
        // string that does.
        const std::u16string terminated(text);
        SendMessageW(status_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(wide(terminated)));
    }
}

LRESULT CALLBACK PreviewWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Ties the window to its object. It is done here and not after CreateWindowExW returns,
    // because messages such as WM_SIZE arrive before that and handle() uses window_.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<PreviewWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PreviewWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages come before WM_NCCREATE, WM_GETMINMAXINFO among them, and others may come
    // after the tie is cut at the end. Neither has an object to go to.
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return guarded(window, LRESULT{0}, [&] { return self->handle(message, wParam, lParam); });
}

LRESULT PreviewWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SIZE:
            layout();
            return 0;
        case WM_GETMINMAXINFO: {
            auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
            limits->ptMinTrackSize = {kMinimumSize.cx, kMinimumSize.cy};
            return 0;
        }
        case WM_NOTIFY:
            return notify(*reinterpret_cast<NMHDR*>(lParam));
        // Only a click keeps it active. Otherwise it was handed the activation (as the next window
        // when a message box without an owner closes), and the keyboard belongs to the dialog.
        case WM_ACTIVATE:
            // WA_ACTIVE is an activation by other means than the mouse; a click gives
            // WA_CLICKACTIVE and is left alone.
            if (LOWORD(wParam) == WA_ACTIVE) {
                // Posted and not sent, so that the change of activation now under way is finished
                // before another begins.
                PostMessageW(window_, WM_RETURN_ACTIVATION, 0, 0);
            }
            return DefWindowProcW(window_, message, wParam, lParam);
        case WM_RETURN_ACTIVATION:
            // Things may have changed since the message was posted. A disabled owner, as behind a
            // modal box, must not be made active.
            if (GetActiveWindow() == window_ && IsWindowEnabled(owner_)) {
                SetActiveWindow(owner_);
            }
            return 0;
        case WM_CLOSE:
            // The message is not passed on, since DefWindowProcW would destroy the window. Hiding
            // comes first, so shown() is already false when closed_ runs.
            hide();
            if (closed_) {
                closed_();
            }
            return 0;
        case WM_NCDESTROY: {
            // The last message a window gets. The handle is kept in a local for the final call,
            // while the members and the stored pointer are cleared so that nothing reaches a dead
            // window or, later, a dead object.
            const HWND window = std::exchange(window_, nullptr);
            list_ = nullptr;
            status_ = nullptr;
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            return DefWindowProcW(window, message, wParam, lParam);
        }
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

LRESULT PreviewWindow::notify(NMHDR& header) {
    if (header.hwndFrom == list_) {
        switch (header.code) {
            case LVN_GETDISPINFOW: {
                LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(header).item;
                // The row is checked against rows_ and not trusted to match the list's count,
                // because setRows replaces the rows before it tells the list how many there are.
                if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr ||
                    item.cchTextMax <= 0 || item.iItem < 0 ||
                    static_cast<std::size_t>(item.iItem) >= rows_.size() || item.iSubItem < 0 ||
                    item.iSubItem >= kPreviewColumnCount) {
                    return 0;
                }
                writePreviewCell(rows_[static_cast<std::size_t>(item.iItem)],
                                 static_cast<PreviewColumn>(item.iSubItem), base_, cell_);
                // Leaves one unit for the null: a buffer of 260 takes at most 259 units, and a
                // longer cell is cut.
                const std::size_t length =
                    std::min(cell_.size(), static_cast<std::size_t>(item.cchTextMax) - 1);
                std::copy_n(cell_.data(), length, reinterpret_cast<char16_t*>(item.pszText));
                item.pszText[length] = L'\0';
                return 0;
            }
            // Escape hands the keyboard back to the dialog, as a click there would.
            case LVN_KEYDOWN:
                if (reinterpret_cast<NMLVKEYDOWN&>(header).wVKey == VK_ESCAPE &&
                    IsWindowEnabled(owner_)) {
                    SetActiveWindow(owner_);
                }
                return 0;
            case NM_CUSTOMDRAW: {
                auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(header);
                // Drawing is asked about in two steps: this answer to the first makes the list ask
                // again for each row, and the row's colour is set then.
                if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
                    return CDRF_NOTIFYITEMDRAW;
                }
                // In the row's step dwItemSpec is the row number; one beyond the rows is drawn in
                // the usual colours.
                if (draw.nmcd.dwDrawStage != CDDS_ITEMPREPAINT ||
                    draw.nmcd.dwItemSpec >= rows_.size()) {
                    return CDRF_DODEFAULT;
                }
                // A failure in red; a name the rule leaves as it was in grey.
                if (const FileOutcome& row = rows_[draw.nmcd.dwItemSpec]; !row.renamed()) {
                    draw.clrText = kFailedColour;
                } else if (keepsItsName(row)) {
                    draw.clrText = GetSysColor(COLOR_GRAYTEXT);
                } else {
                    return CDRF_DODEFAULT;
                }
                // Tells the list to take up the colour just set.
                return CDRF_NEWFONT;
            }
            default:
                return 0;
        }
    }
    // A column the user has sized keeps its width.
    const bool sized = header.code == HDN_ENDTRACKW || header.code == HDN_ENDTRACKA ||
                       header.code == HDN_DIVIDERDBLCLICKW || header.code == HDN_DIVIDERDBLCLICKA;
    // The header is a window inside the list, so its notifications carry its own handle and are
    // not caught by the test for list_ above. Both the W and the A codes are accepted.
    if (sized && list_ != nullptr &&
        header.hwndFrom == reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0))) {
        const int column = reinterpret_cast<NMHEADERW&>(header).iItem;
        if (column >= 0 && column < kPreviewColumnCount) {
            // From now on fitColumns passes this column over, also when new rows come.
            sizedByUser_[static_cast<std::size_t>(column)] = true;
        }
    }
    return 0;
}

void PreviewWindow::layout() {
    // The first WM_SIZE arrives during creation, before there are controls to lay out.
    if (list_ == nullptr) {
        return;
    }
    RECT client;
    GetClientRect(window_, &client);
    // On WM_SIZE a status bar finds its own place and height at the bottom of its parent. This
    // goes first because the list gets what height it leaves.
    SendMessageW(status_, WM_SIZE, 0, 0);
    RECT status;
    GetWindowRect(status_, &status);
    const int statusHeight = status.bottom - status.top;
    MoveWindow(list_, 0, 0, client.right, std::max(0L, client.bottom - statusHeight), TRUE);
}

// To the right of the owner, as wide again as half of it, or below it where the right has not
// room for three quarters of its width; failing both, wherever more of it fits.
void PreviewWindow::placeBesideOwner() {
    RECT owner;
    GetWindowRect(owner_, &owner);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The work area leaves out the taskbar. It need not start at 0 on a second monitor, so the
    // sums below use differences between edges.
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT work = monitor.rcWork;
    RECT gap = {4, 4, 0, 0};  // dialog units
    MapDialogRect(owner_, &gap);
    const int ownerWidth = owner.right - owner.left;
    const int ownerHeight = owner.bottom - owner.top;
    const int wanted = ownerWidth * 3 / 2;
    const int roomRight = work.right - (owner.right + gap.left);
    const int roomBelow = work.bottom - (owner.bottom + gap.top);
    // Take a 400 by 300 owner with its right edge at 1000, a work area ending at 1280 and a gap of
    // 6. The room on the right is 274, less than the 300 asked for. With 334 below, at least half
    // the owner's height, it goes below. With 100 below, the areas decide: 100 * 600 is less than
    // 274 * 300, so it goes to the right.
    const bool below =
        roomRight < ownerWidth * 3 / 4 &&
        (roomBelow >= ownerHeight / 2 || roomBelow * wanted > roomRight * ownerHeight);
    RECT place;
    if (below) {
        const int height = std::max(std::min(ownerHeight, roomBelow), int{kMinimumSize.cy});
        place.left = owner.left;
        // Where the minimum height is more than the room, the window moves up over the owner and
        // does not run off the bottom of the work area.
        place.top = std::min(owner.bottom + gap.top, work.bottom - height);
        place.right = owner.left + std::min(wanted, static_cast<int>(work.right - owner.left));
        place.bottom = place.top + height;
    } else {
        const int width = std::max(std::min(wanted, roomRight), int{kMinimumSize.cx});
        // The same for the right side: too little room moves the window left, over the owner, and
        // keeps its right edge on the screen.
        place.left = std::min(owner.right + gap.left, work.right - width);
        place.top = owner.top;
        place.right = place.left + width;
        place.bottom = owner.bottom;
    }
    SetWindowPos(window_, nullptr, place.left, place.top, place.right - place.left,
                 place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void PreviewWindow::fitColumns() {
    const HDC dc = GetDC(list_);
    // A fresh device context has the system font, not the list's, and would give wrong widths. The
    // old font goes back in before the context is released.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list_, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // Room around the text: with an average character 6 pixels wide it is 20.
    const int padding = 2 * metrics.tmAveCharWidth + 8;
    std::vector<std::pair<std::size_t, std::size_t>> lengths;  // length, row
    lengths.reserve(rows_.size());
    std::u16string cell;
    for (int column = 0; column < kPreviewColumnCount; ++column) {
        if (sizedByUser_[static_cast<std::size_t>(column)]) {
            continue;
        }
        const auto which = static_cast<PreviewColumn>(column);
        lengths.clear();
        for (std::size_t row = 0; row < rows_.size(); ++row) {
            writePreviewCell(rows_[row], which, base_, cell);
            lengths.emplace_back(cell.size(), row);
        }
        // Measuring thousands of cells at each change would be slow, so lengths are compared and
        // no more than the 12 longest are measured. With fewer rows, all of them are.
        const std::size_t measured = std::min(kMeasuredCells, lengths.size());
        std::partial_sort(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(measured),
                          lengths.end(), std::greater<>());
        // The title is the least a column must hold, and the whole of it when there are no rows.
        int width = textWidth(dc, previewColumnTitle(which));
        for (std::size_t i = 0; i < measured; ++i) {
            // The text is written again because only its length and row were kept.
            writePreviewCell(rows_[lengths[i].second], which, base_, cell);
            width = std::max(width, textWidth(dc, cell));
        }
        int& shown = widths_[static_cast<std::size_t>(column)];
        // An unchanged width is not sent again, which spares the list a new layout. The widths
        // start at 0, so the first call sets each column.
        if (width + padding != shown) {
            shown = width + padding;
            SendMessageW(list_, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                         MAKELPARAM(shown, 0));
        }
    }
    SelectObject(dc, previous);
    ReleaseDC(list_, dc);
}

}  // namespace yolt
