/*
 * Runs the external tagline program and takes its answer. JH.TAG is copied into the work
 * directory, the first byte of the BIOS area file is cleared, and the program runs. When the area
 * then starts with "JH", its first three characters name a .REP file whose first line becomes the
 * tagline. I/O error state is cleared after each file step, so failures show up only through the
 * messages here.
 */
#include "replies/tagline_program.h"

#include <cctype>
#include <string>

#include "config/config_location.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "replies/compose_buffer.h"
#include "replies/reply_services.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/text_lines.h"

namespace replies {
namespace {

constexpr size_t kBiosAreaSize = 16;
constexpr size_t kAnswerBytes = 7;
constexpr const char* kTagFile = "JH.TAG";

std::string ReadBiosArea() {
  std::string area;
  platform::ReadWholeFile(kBiosAreaFile, area);
  ui::ClearIoErrors();
  // A missing or short file still gives 16 bytes, zero-filled, so the fixed indexes used later
  // stay in range.
  area.resize(kBiosAreaSize, '\0');
  return area;
}

void WriteBiosArea(const std::string& area) {
  platform::WriteWholeFile(kBiosAreaFile, area);
  ui::ClearIoErrors();
}

bool CopyTagFile() {
  std::string contents;
  const std::string source = config::ConfigDirectory + kTagFile;
  const int readCode = platform::ReadWholeFile(source, contents);
  ui::ClearIoErrors();
  if (readCode != 0) {
    ui::ShowMessage("Could not find " + platform::ShownFileName(source), ui::kErrorTitle);
    return false;
  }
  const int writeCode = platform::WriteWholeFile(kTagFile, contents);
  ui::ClearIoErrors();
  if (writeCode != 0) {
    ui::ShowMessage("Could not create JH.TAG in work directory", ui::kErrorTitle);
    return false;
  }
  return true;
}

// The answer file named by the area ("JH7" gives JH7.REP); it must stay in the work
// directory, so only letters and digits make a name.
bool AnswerFileName(const std::string& area, std::string& name) {
  // area always holds 16 bytes here, so reading the first three is in range.
  for (size_t i = 0; i < 3; ++i) {
    if (!std::isalnum(static_cast<unsigned char>(area[i]))) return false;
  }
  name = area.substr(0, 3) + ".REP";
  return true;
}

void TakeAnswer(std::string area) {
  std::string name;
  std::string contents;
  if (AnswerFileName(area, name) && platform::ReadWholeFile(name, contents, true) == 0) {
    std::string_view line;
    ui::TextLines lines(contents);
    // An empty answer file gives an empty tagline.
    if (!lines.Next(line)) line = {};
    TheComposeBuffer.Tagline = std::string(line.substr(0, kTaglineMax));
    TheComposeBuffer.TaglineFromJh = true;
    ui::DeleteFile(name);
  }
  ui::ClearIoErrors();
  // The first seven bytes are zeroed and written back even when no answer file was read, so the
  // area no longer starts with "JH" after this.
  area.replace(0, kAnswerBytes, kAnswerBytes, '\0');
  WriteBiosArea(area);
}

}  // namespace

void RunTaglineProgram() {
  if (!CopyTagFile()) return;
  std::string area = ReadBiosArea();
  // With the first byte cleared before the run, an area starting with "JH" afterwards must have
  // been written by this run.
  area[0] = '\0';
  WriteBiosArea(area);
  int exitCode = 0;
  if (RunProgram("JH.EXE", true, exitCode) != 0) {
    ui::ShowMessage("Error executing JH.EXE", ui::kErrorTitle);
    return;
  }
  area = ReadBiosArea();
  // Without that answer, the tagline stays as it was.
  if (area[0] == 'J' && area[1] == 'H') TakeAnswer(area);
}

}  // namespace replies
