/*
 * Reads back the file an editor saved and readies it for the compose buffer. SplitEditorText drops
 * a final Ctrl-Z and converts to CP437 through Utf8ToCp437 when the reply cannot be UTF-8,
 * recording each lost character. It then splits at LF with an optional CR, expands tabs and
 * word-wraps to qwk::kLineWidth. AskAboutLostText turns the recorded losses and any left-out lines
 * into one question each.
 */
#include "replies/editor_text.h"

#include <cstdio>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/terminal_session.h"
#include "platform/utf8.h"
#include "qwk/message_text.h"
#include "replies/compose_buffer.h"
#include "ui/io_errors.h"
#include "ui/long_lines.h"
#include "ui/message_box.h"
#include "ui/text_utilities.h"

namespace replies {
namespace {

constexpr char kEndOfText = '\x1A';
constexpr char kUnknown = '?';
constexpr size_t kMissingShown = 4;

// The program a command line starts, upper-cased and without directory or .EXE.
std::string ProgramName(const std::string& command) {
  std::string line = ui::Trim(command);
  // Both prefixes are checked in order, case-insensitively, so "SWAP: NOSWAP: x" loses both.
  for (const std::string prefix : {"SWAP:", "NOSWAP:"}) {
    if (ui::UpperCase(line.substr(0, prefix.size())) == prefix) line = ui::Trim(line.substr(prefix.size()));
  }
  // The first blank-delimited word is the program: "c:/bin/Orve.exe file" gives C:/BIN/ORVE.EXE,
  // then ORVE.EXE after the last slash, then ORVE.
  std::string name = ui::UpperCase(line.substr(0, line.find(' ')));
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name.size() > 4 && name.substr(name.size() - 4) == ".EXE") name.resize(name.size() - 4);
  return name;
}

std::string CodePointName(char32_t ch) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(ch));
  return text;
}

// UTF-8 as CP437; each character a CP437 reply cannot carry (one CP437 lacks, or pi,
// whose byte ends a line) becomes kUnknown and is noted with the number of its line.
std::string Utf8ToCp437(std::string_view bytes, std::vector<std::string>& missing) {
  constexpr int kPi = 0xE3;
  std::string out;
  int line = 1;
  while (!bytes.empty()) {
    const platform::Utf8Step step = platform::DecodeUtf8(bytes);
    if (step.kind == platform::Utf8Step::Kind::kCharacter && step.ch >= 0x80) {
      int byte = platform::UnicodeToCp437(step.ch);
      // Pi maps to 0xE3, the QWK line-end byte, so it is reported and replaced like a character
      // CP437 lacks.
      if (byte == kPi) byte = -1;
      if (byte < 0) missing.push_back(CodePointName(step.ch) + " on line " + std::to_string(line));
      out.push_back(byte < 0 ? kUnknown : static_cast<char>(byte));
    } else {
      out.append(bytes.substr(0, step.length));  // ASCII, or bytes that are no UTF-8
      if (bytes[0] == '\n') ++line;
    }
    bytes.remove_prefix(step.length);
  }
  return out;
}

std::string LeftOutQuestion() {
  return "The reply text is longer than " + std::to_string(kMaxComposeLines) +
         " lines.~The lines past the " + std::to_string(kMaxComposeLines) + "th would not be stored.";
}

std::string MissingQuestion(const std::vector<std::string>& missing) {
  std::string shown;
  for (size_t i = 0; i < missing.size() && i < kMissingShown; ++i) shown += "~" + missing[i];
  if (missing.size() > kMissingShown) shown += "~and " + std::to_string(missing.size() - kMissingShown) + " more";
  const std::string count = missing.size() == 1 ? "1 character" : std::to_string(missing.size()) + " characters";
  return "This board takes only CP437 text:~" + count + " will be sent as \"?\":" + shown;
}

}  // namespace

bool EditorSpeaksUtf8(const std::string& editorCommand, bool utf8Reply) {
  // Only ORVE follows whether the reply may be UTF-8; any other editor is judged by the locale
  // alone.
  return ProgramName(editorCommand) == "ORVE" ? utf8Reply : platform::LocaleIsUtf8();
}

void ConvertFileToUtf8(const std::string& fileName) {
  std::string text;
  if (platform::ReadWholeFile(fileName, text) == 0) platform::WriteWholeFile(fileName, platform::Cp437TextToUtf8(text));
  ui::ClearIoErrors();
}

EditorText SplitEditorText(std::string_view fileBytes, bool fileUtf8, bool utf8Reply) {
  EditorText text;
  if (!fileBytes.empty() && fileBytes.back() == kEndOfText) fileBytes.remove_suffix(1);
  text.utf8 = fileUtf8 && utf8Reply;
  std::string bytes(fileBytes);
  // A CP437 file for a CP437 reply is first widened to UTF-8, so the same pass replaces each pi
  // with "?".
  if (!utf8Reply) bytes = Utf8ToCp437(fileUtf8 ? bytes : platform::Cp437TextToUtf8(bytes), text.missing);
  size_t start = 0;
  // Empty bytes give no lines, and a text ending in LF gives no empty line after it, since start
  // then equals the size.
  while (start < bytes.size()) {
    size_t end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    std::string_view line = std::string_view(bytes).substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::string expanded = ui::ExpandAllTabs(line);
    for (const ui::LinePiece& piece : ui::WordWrapPieces(expanded, qwk::kLineWidth, text.utf8)) {
      text.lines.emplace_back(std::string_view(expanded).substr(piece.start, piece.length));
    }
    start = end + 1;
  }
  return text;
}

TextChoice AskAboutLostText(const EditorText& text, bool leftOut) {
  std::vector<std::string> problems;
  if (leftOut) problems.push_back(LeftOutQuestion());
  if (!text.missing.empty()) problems.push_back(MissingQuestion(text.missing));
  for (const std::string& problem : problems) {
    switch (ui::AskChoice(problem + "~~Do you want to go back to your editor?", ui::kWarningTitle,
                          "Yes~No~Abort Reply", 'Y', 'Y')) {
      // No accepts the loss and moves to the next problem; kStore results only when every problem
      // was answered No, and any other answer returns kEditAgain.
      case 2: break;
      case 3: return TextChoice::kAbort;
      default: return TextChoice::kEditAgain;
    }
  }
  return TextChoice::kStore;
}

}  // namespace replies
