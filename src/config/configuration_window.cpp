/*
 * Runs the configuration window that Alt-C opens: a menu page plus screens of items, all edited on
 * a private copy of the settings. ConfigWindow::Run alternates between RunMenu and RunScreen, each
 * of which returns the next page number or kClose. Edits go only to work_; Save copies work_ into
 * ui::TheSettings, writes the file and applies it. ConfigurationWindow refuses to open a second
 * time while open, and after a save it calls the handler installed by SetSettingsSavedHandler or
 * chained by AlsoFollowSavedSettings.
 */
#include "config/configuration_window.h"

#include <memory>

#include "config/apply_settings.h"
#include "config/config_items.h"
#include "config/config_page_texts.h"
#include "config/colour_samples.h"
#include "config/config_writer.h"
#include "config/item_descriptions.h"
#include "config/item_editor.h"
#include "platform/files.h"
#include "ui/fatal_error.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace config {

namespace {

namespace key = platform::key;
using platform::KeyCode;

constexpr int kWindowRow = 4;
constexpr int kWindowCol = 5;
constexpr int kHeight = 19;
constexpr int kWidth = 70;
// The bottom rows are, from the last upward: buttons, the description line and the rule. Page text
// uses rows 0 to kHeight - 4, which is 15.
constexpr int kButtonRow = kHeight - 1;
constexpr int kDescriptionRow = kHeight - 2;
constexpr int kRuleRow = kHeight - 3;
constexpr int kLastPageRow = kHeight - 4;
constexpr int kMenuPage = 0;
constexpr int kDirectoriesPage = 1;
constexpr int kLastPage = kPageCount - 1;
constexpr int kMenuFirstRow = 7;
constexpr int kMenuCol = 10;
constexpr size_t kMenuNameWidth = 24;
constexpr int kMenuHelp = 44;
// Letter i opens page i + 1, so D opens page 1 (Directories) and F opens page 9 (Function keys).
constexpr const char* kScreenLetters = "DGTERPCMF";
constexpr uint8_t kRule = 0xC4;
constexpr uint8_t kSampleDivider = 0xB3;
constexpr int kSampleDividerCol = 43;
constexpr const char* kDiscardQuestion = "Do you want to discard your changes?";

// Keeps a second Alt-C from opening another window while one is already open.
bool windowOpen = false;
SettingsSavedHandler savedHandler;

// A REP directory that does not exist is made when the settings are saved; one that cannot
// be made is refused, so that no packet opens with nowhere to put its replies.
bool AcceptRepDirectory(const std::string& rep) {
  // An empty REP directory is accepted as it is, with no directory made.
  if (rep.empty()) return true;
  const std::string directory = ui::AddBackslash(ui::ExpandHome(rep));
  if (ui::IsDirectory(directory)) return true;
  platform::MakeDirectory(directory);
  // When CheckIo reports nothing, the directory is taken as made.
  if (!ui::CheckIo()) return true;
  ui::ShowMessage(ui::LastIoErrorText() + ": Could not create~" + ui::BoxFileName(directory) +
                      "~directory~~Choose a REP directory that can be created.",
                  ui::kErrorTitle);
  return false;
}

// Enter, space, + and = all open the selected menu line.
bool ChoosesLine(KeyCode code) { return code == key::kEnter || code == ' ' || code == '+' || code == '='; }

class ConfigWindow {
 public:
  // work_ starts as a copy of the settings in force. MayLeave compares the two to detect changes.
  ConfigWindow() : work_(std::make_unique<ui::Settings>(ui::TheSettings)) {}

  // True when the settings were saved.
  bool Run() {
    Open();
    int page = kMenuPage;
    while (page >= 0) page = page == kMenuPage ? RunMenu() : RunScreen(page);
    panel_.Close();
    return saved_;
  }

 private:
  static constexpr int kClose = -1;

  // The window is drawn with the colours in force, so edited colours in work_ do not restyle it
  // until they are saved.
  const ui::ColourSet& Colours() const { return ui::TheSettings.colours; }
  ItemContext Context(int page) { return {panel_, *work_, page}; }

  void Open() {
    if (!panel_.Open(kWindowRow, kWindowCol, kHeight, kWidth, Colours().WINDOW, ui::kDoubleFrame, Colours().BORDER,
                     " Configuration ", Colours().HEADER, ui::ExplodeDelay, ui::ScrollBarAttr, 0)) {
      ui::FatalError(ui::kNoWindowMemory);
      return;
    }
    panel_.AddHotSpot(kButtonRow, 18, ui::kF10OkButton, Colours().BUTTON, key::kF10);
    panel_.AddHotSpot(kButtonRow, 29, ui::kEscCancelButton, Colours().BUTTON, key::kEsc);
    panel_.AddHotSpot(kButtonRow, 44, ui::kF1HelpButton, Colours().BUTTON, key::kF1);
    panel_.FillChars(kRuleRow, 0, kRule, Colours().WINDOW, kWidth);
  }

  void DrawPage(int page) {
    // Rows 0 to 15 are blanked before each page, so no text from the previous page remains.
    for (int row = 0; row <= kLastPageRow; ++row) panel_.FillChars(row, 0, ' ', Colours().WINDOW, kWidth);
    panel_.RemoveFrameLabels();
    panel_.AddFrameLabel(PageName(page), Colours().HEADER, ui::FrameLabel::kTopRight);
    // The mouse hint is chosen only when a keyboard is bound and it reports a mouse.
    for (const PageLine& line : PageText(page, ui::KeyboardBound() && ui::TheKeyboard().MousePresent())) {
      panel_.WriteText(line.row, line.col, line.text, Colours().WINDOW);
    }
    if (page == kColourPage) {
      for (int row = 0; row <= kLastPageRow; ++row) panel_.PutCell(row, kSampleDividerCol, kSampleDivider, Colours().WINDOW);
    }
    for (const ConfigItem& item : PageItems(page)) panel_.WriteText(item.row, 1, ItemLabel(item.number), Colours().WINDOW);
    ShowPageItems(Context(page));
    // The scroll thumb marks the current page out of kPageCount.
    panel_.SetVerticalThumb(page, kPageCount);
  }

  void ShowDescription(const std::string& text) {
    panel_.FillChars(kDescriptionRow, 0, ' ', Colours().WINDOW, kWidth);
    // Centres the text: 30 characters start at (70 - 30) / 2 = 20, and text wider than the window
    // starts at 0.
    const int col = std::max(0, (kWidth - static_cast<int>(text.size())) / 2);
    panel_.WriteText(kDescriptionRow, col, text, Colours().WINDOW);
  }

  // ---- The menu page ----

  void DrawMenuLines() {
    // Menu line i shows page i + 1, so there are kLastPage lines.
    for (int line = 0; line < kLastPage; ++line) {
      const ui::Attr attr = line == menuLine_ ? Colours().HIGHLIGHT : Colours().WINDOW;
      panel_.WriteText(kMenuFirstRow + line, kMenuCol, ui::PadRight(PageName(line + 1), kMenuNameWidth), attr);
    }
    ShowDescription(ScreenDescription(menuLine_ + 1));
    panel_.HideCursorAt(kMenuFirstRow + menuLine_, kMenuCol);
  }

  // Runs the menu until a screen is chosen (its page) or the window closes.
  int RunMenu() {
    DrawPage(kMenuPage);
    for (;;) {
      DrawMenuLines();
      const KeyCode code = ui::WaitKey(&panel_, ui::kShowMouse, kMenuHelp + menuLine_);
      const int letter = ScreenOfLetter(code);
      // An initial letter both selects its line and opens that screen at once.
      if (letter > 0) {
        menuLine_ = letter - 1;
        return letter;
      }
      if (ChoosesLine(code)) return menuLine_ + 1;
      switch (code) {
        case key::kUp: menuLine_ = (menuLine_ + kLastPage - 1) % kLastPage; break;
        case key::kDown: menuLine_ = (menuLine_ + 1) % kLastPage; break;
        case key::kHome: menuLine_ = 0; break;
        case key::kEnd: menuLine_ = kLastPage - 1; break;
        // PgDn from the menu opens screen 1.
        case key::kPgDn: return 1;
        case key::kF10: return Save();
        case key::kEsc:
          if (MayLeave()) return kClose;
          break;
        case key::kMouseLeft:
          if (ClickOnMenu()) return menuLine_ + 1;
          break;
        default: break;
      }
    }
  }

  // The screen (1-9) whose initial the key is, else 0.
  static int ScreenOfLetter(KeyCode code) {
    // Codes from 0x100 upward are not character keys, so they name no screen.
    if (code >= 0x100) return 0;
    const char letter = ui::UpperChar(static_cast<char>(code));
    for (int i = 0; kScreenLetters[i] != '\0'; ++i) {
      if (kScreenLetters[i] == letter) return i + 1;
    }
    return 0;
  }

  // Selects the clicked line (elsewhere in the window: the first); true when it already
  // was selected, which opens it.
  bool ClickOnMenu() {
    if (ui::ClickRow < 0 || ui::ClickRow >= kHeight || ui::ClickCol < 0 || ui::ClickCol >= kWidth) return false;
    const int row = ui::ClickRow - kMenuFirstRow;
    const int line = row >= 0 && row < kLastPage ? row : 0;
    // Clicking the line that is already selected opens it, so a first click selects and a second
    // click opens.
    if (line == menuLine_) return true;
    menuLine_ = line;
    return false;
  }

  // ---- The screens ----

  int RunScreen(int page) {
    DrawPage(page);
    const std::vector<ConfigItem>& items = PageItems(page);
    const int count = static_cast<int>(items.size());
    const ItemContext context = Context(page);
    int current = 0;
    for (;;) {
      const ConfigItem& item = items[static_cast<size_t>(current)];
      ShowDescription(ItemDescription(item.number));
      KeyCode code = EditItem(context, item);
      // Enter moves to the next item, just like Down.
      if (code == key::kEnter) code = key::kDown;
      int next = current;
      switch (code) {
        case key::kDown: next = (current + 1) % count; break;
        case key::kUp: next = (current + count - 1) % count; break;
        case key::kHome: next = 0; break;
        case key::kEnd: next = count - 1; break;
        // PgUp on screen 1 returns 0, which is the menu.
        case key::kPgUp: return page - 1;
        case key::kPgDn:
          // PgDn on the last screen keeps the same item.
          if (page < kLastPage) return page + 1;
          break;
        case key::kEsc:
          // Esc returns to the menu with this screen's line selected, so page 3 leaves menuLine_
          // at 2.
          menuLine_ = page - 1;
          return kMenuPage;
        case key::kF10: return Save();
        case key::kMouseLeft: next = ClickedItem(page, current); break;
        default: break;
      }
      // The item being left is shown again before the cursor moves to another item.
      if (next != current) ShowItem(context, item);
      current = next;
    }
  }

  // The item a click selects: on a colour sample the colour it shows, else the item whose
  // field is on the clicked row; current when the click selects nothing.
  static int ClickedItem(int page, int current) {
    const std::vector<ConfigItem>& items = PageItems(page);
    const int colour = SampleColourAt(page, ui::ClickRow, ui::ClickCol);
    for (size_t i = 0; i < items.size(); ++i) {
      // A click on a colour sample matches the item numbered kFirstColourItem plus the sample's
      // colour; any other click matches the item on the clicked row.
      const bool hit = colour >= 0 ? items[i].number == kFirstColourItem + colour : items[i].row == ui::ClickRow;
      if (hit) return static_cast<int>(i);
    }
    return current;
  }

  // ---- Saving and leaving ----

  // Closes after saving; a REP directory that cannot be made shows the Directories
  // screen instead.
  int Save() {
    // A refused REP directory opens the Directories screen so it can be changed there.
    if (!AcceptRepDirectory(work_->REP)) return kDirectoriesPage;
    // The copy must come first, because WriteConfiguration and ApplySettings both read
    // ui::TheSettings.
    ui::TheSettings = *work_;
    saved_ = true;
    WriteConfiguration();
    ApplySettings();
    return kClose;
  }

  bool MayLeave() const {
    // The window closes without asking when nothing changed or a quick exit is requested.
    if (*work_ == ui::TheSettings || ui::QuickExitRequested) return true;
    return ui::AskYesNo(kDiscardQuestion, "");
  }

  std::unique_ptr<ui::Settings> work_;
  ui::PanelWindow panel_;
  int menuLine_ = 0;  // the screen the menu has selected, 0-based
  bool saved_ = false;
};

}  // namespace

void ConfigurationWindow() {
  if (windowOpen) return;
  windowOpen = true;
  bool saved = false;
  {
    // The window object, and with it work_, is destroyed before windowOpen is cleared and the
    // handler runs.
    ConfigWindow window;
    saved = window.Run();
  }
  windowOpen = false;
  // The handler runs only after a save, never after a cancel.
  if (saved && savedHandler) savedHandler();
}

void SetSettingsSavedHandler(SettingsSavedHandler handler) { savedHandler = std::move(handler); }

AlsoFollowSavedSettings::AlsoFollowSavedSettings(SettingsSavedHandler follow) : previous_(savedHandler) {
  // The handler that was installed before runs first, then follow.
  savedHandler = [previous = previous_, follow = std::move(follow)] {
    if (previous) previous();
    follow();
  };
}

// Puts back the handler that was installed at construction, dropping follow.
AlsoFollowSavedSettings::~AlsoFollowSavedSettings() { savedHandler = std::move(previous_); }

void RegisterConfigurationKey() {
  ui::RegisterGlobalKey(key::AltLetter('C'), [](KeyCode) {
    ConfigurationWindow();
    return true;
  });
}

}  // namespace config
