#include "replies/editor_handoff.h"

#include "editor/reply_header.h"
#include "platform/environment.h"
#include "platform/file_name_text.h"
#include "platform/files.h"
#include "platform/process.h"
#include "platform/stop_signals.h"
#include "qwk/conference_table.h"
#include "qwk/reply_target.h"
#include "replies/conference_names.h"
#include "replies/compose_buffer.h"
#include "replies/compose_charset.h"
#include "replies/editor_recovery.h"
#include "replies/editor_text.h"
#include "replies/reply_services.h"
#include "replies/reply_text.h"
#include "ui/file_utilities.h"
#include "ui/io_errors.h"
#include "ui/message_box.h"
#include "ui/program_errors.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace replies {
namespace {

constexpr const char* kFileMark = " !";

enum class EditorRun { kText, kAgain, kFailed };

// The reply file as it was before the editor ran. Time stamps count whole seconds, so an
// edit saved within the same second is told by the content.
struct ReplyFileBefore {
  int64_t stamp = -1;
  bool read = false;
  std::string text;
};

ReplyFileBefore ReadReplyFileBefore(const std::string& replyFile) {
  ReplyFileBefore before;
  before.stamp = ui::FileTime(replyFile);
  before.read = before.stamp >= 0 && platform::ReadWholeFile(replyFile, before.text) == 0;
  ui::ClearIoErrors();
  return before;
}

bool ReplyFileChanged(const ReplyFileBefore& before, const std::string& replyFile, const std::string& text) {
  return before.stamp < 0 || !before.read || ui::FileTime(replyFile) > before.stamp || text != before.text;
}

// Says why the editor gave no text; false when the run failed.
bool RunSucceeded(int result, int exitCode, const std::string& editorTemplate) {
  if (result < 0) {
    ui::ShowMessage("There is not enough memory to execute the~" + editorTemplate +
                        "~command line.  ORVO cannot execute your editor.",
                    ui::kErrorTitle);
    return false;
  }
  if (result > 0) {
    ui::ShowMessage(ui::ProgramNotStartedText(editorTemplate, result) + "~ORVO cannot execute your editor.",
                    ui::kErrorTitle);
    return false;
  }
  if (exitCode > 0) {
    ui::ShowMessage(editorTemplate + "~has returned the errorlevel code " + std::to_string(exitCode) +
                        ".~Your editor may not have executed correctly.",
                    ui::kWarningTitle);
  }
  return true;
}

// A signal that ends the reader while the editor runs ends the editor first; what the
// editor then kept must leave the work directory before the reader ends. When only the
// editor was stopped, the user learns where its text is.
int RunEditorKeepingRecoveries(const std::string& command, const std::string& replyFile, int& exitCode) {
  int result = 0;
  {
    platform::StopStep keep([&replyFile] { KeepEditorRecoveries(replyFile); });
    result = RunProgram(command, true, exitCode);
  }
  const std::string kept = KeptRecoveryMessage(KeepEditorRecoveries(replyFile));
  if (!kept.empty()) ui::ShowMessage(kept, ui::kWarningTitle);
  return result;
}

// Runs the editor once and judges the result; text holds the reply file afterwards.
EditorRun RunOnce(const std::string& editorTemplate, const std::string& replyFile, const ReplyFileBefore& before,
                  bool checkUnchanged, std::string& text) {
  WriteHeaderFile();
  int exitCode = 0;
  int result = RunEditorKeepingRecoveries(EditorCommand(editorTemplate, replyFile), replyFile, exitCode);
  if (!RunSucceeded(result, exitCode, editorTemplate)) return EditorRun::kFailed;
  int readCode = platform::ReadWholeFile(replyFile, text);
  ui::ClearIoErrors();
  if (readCode != 0) {
    ui::ShowMessage("The file " + platform::ShownFileName(replyFile) +
                        " could not be found.~This is the file that should contain your reply text.~~"
                        "You must create this file in your editor before you can send replies.",
                    ui::kErrorTitle);
    return EditorRun::kFailed;
  }
  if (!checkUnchanged || ReplyFileChanged(before, replyFile, text)) return EditorRun::kText;
  switch (ui::AskChoice("ORVO is expecting you to enter your reply~into the file " + replyFile +
                            ", but this file was not changed.~~Do you want to go back to your editor to edit "
                            "this file?",
                        ui::kWarningTitle, "Yes~No~Abort Reply", 'Y', 'Y')) {
    case 2:
      return EditorRun::kText;
    case 3:
      return EditorRun::kFailed;
    default:
      return EditorRun::kAgain;
  }
}

// The quote or stored text the editor starts from, in UTF-8 for an editor that works in
// it (the text of a UTF-8 reply, and a quote written in UTF-8, are UTF-8 already).
void ConvertToEditorText(const std::string& replyFile) {
  const ComposeBuffer& buffer = TheComposeBuffer;
  const std::string quotedFile = ui::QuotedFilePath();
  const bool sameFile = ui::UpperCase(quotedFile) == ui::UpperCase(replyFile);
  if (!buffer.Utf8 && !(sameFile && buffer.QuoteUtf8)) ConvertFileToUtf8(replyFile);
  if (!sameFile && !buffer.QuoteUtf8) ConvertFileToUtf8(quotedFile);
}

// Whether the reply may hold characters CP437 lacks: its board takes UTF-8 replies, or
// it is a UTF-8 reply already.
bool ReplyMayBeUtf8() { return qwk::CurrentReplyTarget().TakesUtf8() || TheComposeBuffer.Utf8; }

}  // namespace

std::string HeaderFileText() {
  const ComposeBuffer& buffer = TheComposeBuffer;
  const ui::ColourSet& colours = ui::TheSettings.colours;
  const bool utf8 = ReplyMayBeUtf8();
  // A reply that may be UTF-8 shows the To and Subject it would send.
  ComposeBuffer fields;
  fields.To = buffer.To;
  fields.Subject = buffer.Subject;
  fields.ToUtf8 = buffer.ToUtf8;
  fields.SubjectUtf8 = buffer.SubjectUtf8;
  if (utf8) PutFieldsInUtf8(fields);
  std::string text;
  auto line = [&](const std::string& value) { text += value + "\r\n"; };
  line(editor::kHeaderFirstLine);
  line(buffer.From);
  line(fields.To);
  line(fields.Subject);
  line(std::to_string(buffer.Conference));
  line(ConferenceNameOf(buffer.Conference));
  line(std::to_string(buffer.ReferTo));
  line(buffer.Private ? "TRUE" : "FALSE");
  for (uint8_t colour : {colours.TEXT, colours.QUOTE, colours.HIGHLIGHT, colours.BORDER, colours.MHEADER,
                         colours.HFROM, colours.MESSAGE, colours.HELP, colours.STATUS}) {
    line(std::to_string(colour));
  }
  if (utf8) line(editor::kUtf8ReplyMark);
  return text;
}

void WriteHeaderFile() {
  platform::WriteWholeFile(editor::kHeaderFileName, HeaderFileText());
  ui::ClearIoErrors();
}

std::string ChosenEditor(const std::string& setting) {
  for (const std::string& editor : {setting, platform::GetEnvironment("VISUAL"), platform::GetEnvironment("EDITOR")}) {
    const std::string command = ui::Trim(editor);
    if (!command.empty()) return command;
  }
  return "ORVE";
}

std::string EditorTemplate(const std::string& editor, const std::string& replyFile) {
  if (editor.find(kFileMark) != std::string::npos ||
      ui::UpperCase(editor).find(ui::UpperCase(replyFile)) != std::string::npos) {
    return editor;
  }
  return editor + kFileMark;
}

std::string EditorCommand(const std::string& editorTemplate, const std::string& replyFile) {
  return ui::ReplaceAll(editorTemplate, kFileMark, " " + platform::ShellQuote(replyFile));
}

bool QuoteInUtf8() {
  const std::string editorTemplate = EditorTemplate(ChosenEditor(ui::TheSettings.EDITOR), ui::ReplyFilePath());
  return qwk::CurrentReplyTarget().TakesUtf8() && EditorSpeaksUtf8(editorTemplate, true);
}

bool RunEditor(bool checkUnchanged) {
  const std::string replyFile = ui::ReplyFilePath();
  const std::string editorTemplate = EditorTemplate(ChosenEditor(ui::TheSettings.EDITOR), replyFile);
  // A UTF-8 reply's text is handed over in UTF-8 to any editor.
  const bool utf8 = EditorSpeaksUtf8(editorTemplate, ReplyMayBeUtf8()) || TheComposeBuffer.Utf8;
  if (utf8) ConvertToEditorText(replyFile);
  const ReplyFileBefore before = ReadReplyFileBefore(replyFile);
  ClearComposeLines();
  std::string text;
  for (;;) {
    const EditorRun run = RunOnce(editorTemplate, replyFile, before, checkUnchanged, text);
    if (run == EditorRun::kAgain) continue;
    if (run == EditorRun::kFailed) return false;
    const EditorText editorText = SplitEditorText(text, utf8, qwk::CurrentReplyTarget().TakesUtf8());
    bool leftOut = false;
    std::vector<std::string> lines = ReplyTextLines(editorText.lines, leftOut, editorText.utf8);
    const TextChoice choice = AskAboutLostText(editorText, leftOut);
    if (choice == TextChoice::kAbort) return false;
    if (choice == TextChoice::kStore) {
      TheComposeBuffer.ComposeLines = std::move(lines);
      TheComposeBuffer.Utf8 = editorText.utf8;
      return true;
    }
  }
}

}  // namespace replies
