// The user's preferences: one field per configuration keyword, in the order the
// configuration file lists them, and the 25 screen colours. Reading and writing the file
// live in config/; every other part of the program reads the global record directly.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace ui {

// Screen colours, 25 attribute bytes in this order. 0xFF means "not set".
struct ColourSet {
  uint8_t TEXT = 0xFF;
  uint8_t QUOTE = 0xFF;
  uint8_t MHEADER = 0xFF;
  uint8_t WINDOW = 0xFF;
  uint8_t BORDER = 0xFF;
  uint8_t HEADER = 0xFF;
  uint8_t SCROLL = 0xFF;
  uint8_t BUTTON = 0xFF;
  uint8_t HIGHLIGHT = 0xFF;
  uint8_t FIELD = 0xFF;
  uint8_t EDIT = 0xFF;
  uint8_t MESSAGE = 0xFF;
  uint8_t HELP = 0xFF;
  uint8_t STATUS = 0xFF;
  uint8_t HDATE = 0xFF;
  uint8_t HFROM = 0xFF;
  uint8_t HTO = 0xFF;
  uint8_t HSUBJ = 0xFF;
  uint8_t HNUMBER = 0xFF;
  uint8_t HREFER = 0xFF;
  uint8_t HREAD = 0xFF;
  uint8_t HPVT = 0xFF;
  uint8_t HCONF = 0xFF;
  uint8_t HFLAG = 0xFF;
  uint8_t HQXN = 0xFF;

  static constexpr int kCount = 25;
  // Field by its position in the order above (0..24).
  uint8_t& At(int index) { return reinterpret_cast<uint8_t*>(this)[index]; }
  uint8_t At(int index) const { return reinterpret_cast<const uint8_t*>(this)[index]; }
  bool operator==(const ColourSet&) const = default;
};
static_assert(sizeof(ColourSet) == ColourSet::kCount);

// Keyword names of the colours, in ColourSet order.
extern const std::array<const char*, ColourSet::kCount> kColourKeywords;

// Fills every field still 0xFF with its default for a colour or monochrome screen
// (WINDOW after TEXT, so that WINDOW follows TEXT's final value).
void ApplyColourDefaults(ColourSet& colours, bool colourScreen);

// Strings hold at most the length the comment gives; longer values are cut.
struct Settings {
  std::string QWK = "../";         // paths are kept whole
  std::string REP;
  std::string WORK = "QX$WORK";
  bool SWAP = true;
  bool SWAPXMSEMS = true;
  char SWAPDRIVE = ' ';
  bool MOUSE = true;
  bool LEFTYMOUSE = false;
  bool SCROLLBARS = true;
  bool STUPID = false;
  uint8_t PACKETSORT = 1;  // None~Name~Date
  uint8_t CONFWSORT = 1;   // Number~Name~Total msgs
  uint8_t CONFSORT = 1;    // Thread~Number~From~To~Subject
  std::string PREPRINT;            // 40, caret notation
  std::string POSTPRINT = "^L";    // 40, caret notation
  std::string PRINTCOMMAND = "lpr";  // 60, what the printer's output is piped into
  bool RENAME = false;
  bool SNOW = false;
  bool MESSAGEBOX = true;
  bool PERSONALBEEP = true;
  bool HDRTOFROM = false;
  bool READAGAIN = true;
  bool BOOKMARKS = true;
  bool SHOWEMPTY = false;  // the conference window lists conferences without messages
  std::string EDITOR = "ORVE";          // 45
  std::string QUOTEDFILE = "REPLY.MSG"; // 40
  std::string REPLYFILE = "REPLY.MSG";  // 40
  bool CLEARSHELL = true;
  uint8_t REPEDIT = 3;     // Before edit~After edit~Before and after edit
  uint8_t QSTYLE = 3;      // None~Single~All
  std::string QSTRING = ">";  // 3
  bool REPLYHEADER = false;
  uint8_t ENABLETAGS = 2;  // Off~Sequential~Random~Sticky
  bool FIDOTAGS = false;
  // Archiver commands, 50 each; "!" marks where the file names go.
  std::string UNZIP;  // empty: the built-in unpacker
  std::string ZIP = "zip -j -q !";
  std::string UNARC = "arc xno !";
  std::string ARC = "arc anw !";
  std::string UNLZH = "lhasa xifq !";
  std::string LZH = "jlha a1q !";
  std::string UNARJ = "7zz e -y -p -bso0 -bsp0 !";
  std::string ARJ = "arj a -e -y -i ! >/dev/null";
  ColourSet colours;
  std::array<std::string, 7> F;  // F3..F9, 60 each: F[0] is F3

  // Every field equal: an edited copy that was changed back equals the original.
  bool operator==(const Settings&) const = default;
};

// The one settings record of the program.
extern Settings TheSettings;

}  // namespace ui
