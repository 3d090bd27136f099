/*
 * Holds the fixed texts of the configuration window and turns each page's explanation into
 * positioned lines. PageName and ScreenDescription index tables of kPageCount entries and clamp
 * the page number, so any int picks a valid entry. PageText switches on the page and collects
 * PageLine records through AddLines, which numbers the rows one after another from a given start.
 * Nothing here draws; the window writes the returned lines itself.
 */
#include "config/config_page_texts.h"

#include <algorithm>
#include <array>

#include "config/config_items.h"

namespace config {

namespace {

// Explanations start at column 1, while the menu page's welcome text is indented to column 6.
constexpr int kTextCol = 1;
constexpr int kMenuTextCol = 6;
constexpr const char* kSpaceOrF2Hint = "(Press SPACE or F2 to change options)";

// Index i is page i's name. The spaces around each name are part of the text, because the window
// shows it as a frame label and as a menu entry.
const std::array<std::string, kPageCount> kPageNames = {
    " Instructions ", " Directories ", " General ", " Toggles ", " Editor ", " Replies ",
    " Packers ", " Colors ", " Message header colors ", " Function keys "};

// Entry 0 is empty because page 0 is the menu itself. The menu asks for
// ScreenDescription(menuLine_ + 1), so it never reads entry 0.
const std::array<std::string, kPageCount> kScreenDescriptions = {
    "", "Directory and path information", "General operating parameters", "Preference toggles",
    "Editor configuration", "Reply configuration", "Packer (archiver) information", "Colors",
    "Message header colors", "Function keys"};

// Lines at column 1 (the menu: column 6) from firstRow on.
void AddLines(std::vector<PageLine>& lines, int firstRow, std::initializer_list<const char*> texts,
              int col = kTextCol) {
  // Rows go up by one per text, so firstRow 10 with three texts fills rows 10, 11 and 12.
  int row = firstRow;
  for (const char* text : texts) lines.push_back({row++, col, text});
}

}  // namespace

// Clamping keeps the index in range: -1 gives " Instructions " and any number past the end gives "
// Function keys ".
const std::string& PageName(int page) { return kPageNames[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))]; }

const std::string& ScreenDescription(int page) {
  return kScreenDescriptions[static_cast<size_t>(std::clamp(page, 0, kPageCount - 1))];
}

std::vector<PageLine> PageText(int page, bool mousePresent) {
  std::vector<PageLine> lines;
  switch (page) {
    // The menu page's welcome text fills rows 1 to 5 at the menu column.
    case 0:
      AddLines(lines, 1,
               {"Welcome to the ORVO configuration window!  This is where",
                "you will tell ORVO information it needs to know about your",
                "computer and preferences.  You can select a screen from",
                "the list below or use PgDn to go through all the screens.",
                "Make frequent use of the F1 key to get help on each item."},
               kMenuTextCol);
      break;
    case 1:
      AddLines(lines, 1,
               {"These two options tell ORVO where to look to find your QWK and REP",
                "mail packets.  Note that if you start ORVO from the directory where",
                "you keep your QWK packets, then the defaults will work.  If the REP",
                "directory is empty, then REP packets are placed in the QWK directory."});
      // The second block starts at row 10, so this text leaves rows 5 to 9 unwritten.
      AddLines(lines, 10,
               {"The Work directory is where ORVO stores temporary files it needs",
                "while you are reading mail.  If you like, you may set this to a RAM",
                "disk for greater speed."});
      break;
    case 2:
      AddLines(lines, 0,
               {"These are ORVO's general operating parameters.  ORVO sets up the",
                "defaults according to your system configuration, so you should not",
                "need to change these right away."});
      // On this page alone the shared hint is shifted two columns right by leading spaces; pages 3
      // and 5 write it at column 1 as it stands.
      lines.push_back({15, kTextCol, std::string("  ") + kSpaceOrF2Hint});
      break;
    case 3:
      AddLines(lines, 1,
               {"These are preference options: they change how ORVO looks and acts.",
                "You may want to try ORVO with the settings as they are for a",
                "while before changing these options."});
      lines.push_back({15, kTextCol, kSpaceOrF2Hint});
      break;
    case 4:
      AddLines(lines, 1,
               {"This is the command ORVO will use to execute your editor.  If you do",
                "need an option to name the \"File to take reply text from\" below,",
                "add that option to the end of the given command line."});
      AddLines(lines, 7,
               {"When you reply to a message, ORVO writes the quoted original message",
                "to the file named in the first option below.  When you finish writing",
                "your message, ORVO expects to find your message in the second file."});
      break;
    case 5:
      AddLines(lines, 1,
               {"These options control how ORVO handles your replies and the quoted",
                "original text."});
      lines.push_back({13, kTextCol, kSpaceOrF2Hint});
      break;
    case 6:
      AddLines(lines, 0,
               {"These are the commands that ORVO will use to pack and unpack mail",
                "files.  Under normal circumstances, these do NOT need to be changed!",
                "Only if you have renamed one or more of these programs will you need",
                "to change these options."});
      break;
    case 7:
      // mousePresent picks the hint text, so without a mouse the page tells the user to use SPACE
      // or F2 instead of a click.
      AddLines(lines, 14,
               {mousePresent ? " (Click mouse on color sample to change)" : "   (Press SPACE or F2 to change color)",
                "(Press Alt-D for default color selections)"});
      break;
    case 8:
      // Three two-line hints at column 52, on rows 6–7, 9–10 and 12–13.
      AddLines(lines, 6, {"(Press SPACE or F2", "to change color)"}, 52);
      AddLines(lines, 9, {"or click on sample", "in header)"}, 52);
      AddLines(lines, 12, {"(Press Alt-D for", "default colors)"}, 52);
      break;
    case 9:
      AddLines(lines, 1,
               {"ORVO allows you to specify commands that should be executed when one",
                "of the following function keys is pressed.  Two special commands are",
                "SAVE and VIEW.  For example:"});
      AddLines(lines, 5,
               {"      SAVE /tmp/SAVE.TXT        (saves current message)",
                "      VIEW SESSION.TXT          (displays SESSION.TXT)",
                "      QMODEM                    (runs a communications program)"});
      break;
    // An unknown page returns no lines, so nothing is written for it.
    default: break;
  }
  return lines;
}

}  // namespace config
