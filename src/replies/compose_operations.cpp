/*
 * Runs each compose operation from start to finish on the shared TheComposeBuffer. StartBuffer
 * resets the header, switches, copies and text; ComposeText shows the header form and the editor
 * as the REPEDIT bits ask; StoreEditedText or StoreComposed then writes the reply. The reply file
 * and the quote file are deleted or written first, so the editor never picks up text from an
 * earlier operation. Editing a stored reply kills its parts, stores the new text at the end and
 * moves the new parts back into the old place.
 */
#include "replies/compose_operations.h"

#include "platform/file_name_text.h"
#include "qwk/conference_table.h"
#include "qwk/code_pages.h"
#include "qwk/door_info.h"
#include "qwk/message_text.h"
#include "qwk/packet_info.h"
#include "qwk/reply_packet.h"
#include "qwk/reply_long_fields.h"
#include "qwk/reply_store.h"
#include "qwk/reply_target.h"
#include "replies/compose_buffer.h"
#include "replies/compose_charset.h"
#include "replies/conference_names.h"
#include "replies/display_lines.h"
#include "replies/editor_handoff.h"
#include "replies/function_keys.h"
#include "replies/header_form.h"
#include "replies/prepare_reply_file.h"
#include "replies/quoting.h"
#include "replies/reply_parts.h"
#include "replies/reply_store_ops.h"
#include "replies/taglines.h"
#include "replies/text_macros.h"
#include "replies/unstored_reply.h"
#include "ui/file_utilities.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/user_paths.h"

namespace replies {
namespace {

namespace key = platform::key;

constexpr const char* kForwardedFrom = "This message was from ";
// 22 is the length of kForwardedFrom, so the first sender's name starts right after that text.
constexpr size_t kForwardedNameStart = 22;

// The texts of the header form for one kind of compose operation.
struct FormTexts {
  const char* title;
  const char* beforePrompt;
  const char* afterPrompt;
};
constexpr FormTexts kNewMessageForm{" New Message Info ", " Press F10 to edit message ", " Press F10 to save message "};
constexpr FormTexts kReplyForm{" New Reply Info ", " Press F10 to edit reply ", " Press F10 to save reply "};
constexpr FormTexts kEditForm{" Edit Reply Info ", " Press F10 to edit reply, Shift-F10 to just modify header ",
                              " Press F10 to save reply "};

std::string ReplyFile() { return ui::ReplyFilePath(); }
std::string QuotedFile() { return ui::QuotedFilePath(); }
bool FormBefore() { return (ui::TheSettings.REPEDIT & kFormBeforeEdit) != 0; }
bool FormAfter() { return (ui::TheSettings.REPEDIT & kFormAfterEdit) != 0; }

// Any status other than these four counts as private.
bool IsPrivate(char status) { return status != ' ' && status != '-' && status != '%' && status != '^'; }

// The header every operation starts from; the switches off and the copies cleared.
void StartBuffer(int32_t referTo, const std::string& from, const std::string& to, const std::string& subject,
                 int16_t conference, bool isPrivate, const std::string& tagline) {
  ComposeBuffer& buffer = TheComposeBuffer;
  buffer.ReferTo = referTo;
  buffer.InReplyTo.clear();
  buffer.From = from.substr(0, qwk::kNameMax);
  buffer.To = to.substr(0, static_cast<size_t>(qwk::ReplyToMax()));
  buffer.Subject = subject.substr(0, static_cast<size_t>(qwk::ReplySubjectMax()));
  buffer.Conference = conference;
  buffer.Private = isPrivate;
  // The values are cut to the board's and the buffer's limits here, so the form and the editor
  // begin within range.
  buffer.Tagline = tagline.substr(0, kTaglineMax);
  buffer.SiliconCopies = false;
  buffer.ReturnReceipt = false;
  buffer.TaglineFromJh = false;
  buffer.Utf8 = false;
  buffer.QuoteUtf8 = false;
  buffer.ToUtf8.clear();
  buffer.SubjectUtf8.clear();
  ClearCopies();
  ClearComposeLines();
}

void DeleteQuietly(const std::string& name) { ui::DeleteFile(name); }

// The form before and after the editor as REPEDIT says, and the editor between them.
// True when the compose buffer holds text to store.
bool ComposeText(const FormTexts& texts, bool checkUnchanged) {
  // Esc in either form ends the operation; once the editor has run, its text is discarded as well.
  if (FormBefore() && HeaderForm(texts.title, texts.beforePrompt, false) == key::kEsc) return false;
  if (!RunEditor(checkUnchanged)) {
    ClearComposeLines();
    return false;
  }
  if (FormAfter() && HeaderForm(texts.title, texts.afterPrompt, false) == key::kEsc) {
    ClearComposeLines();
    return false;
  }
  return true;
}

// Stores the edited text; when that fails the reply file is kept for the user.
bool StoreEditedText() {
  const bool stored = StoreComposed();
  ClearComposeLines();
  // The reply file is deleted only after a successful store; otherwise KeepUnstoredReply is given
  // it so the text is not lost.
  if (stored) {
    DeleteQuietly(ReplyFile());
  } else {
    KeepUnstoredReply(ReplyFile());
  }
  return stored;
}

void AfterStored() {
  RememberTagline(TheComposeBuffer);
  AdvanceTagline();
}

// The addressee of a reply: the first sender of a forwarded message, else the sender.
std::string ReplyAddressee(const qwk::MessageEntry& message, const std::vector<std::string>& lines) {
  // rfind at position 0 is a prefix test. "This message was from JOE to ALL," gives JOE, the text
  // from 22 up to " to "; without " to " the message's own sender is used.
  if (!lines.empty() && lines[0].rfind(kForwardedFrom, 0) == 0) {
    size_t to = lines[0].find(" to ", kForwardedNameStart);
    if (to != std::string::npos) return lines[0].substr(kForwardedNameStart, to - kForwardedNameStart);
  }
  return message.From;
}

// The tagline of a stored reply: its last line behind the identification text, when the
// line before is the tear line.
std::string StoredTagline(const qwk::ReplyEntry& entry) {
  reading::PickList* list = TaglineList();
  // A tagline is recovered only while taglines are on and the list has entries, and it is cut to
  // 57 characters.
  if (!TaglinesOn() || !list || list->Count() == 0) return "";
  std::vector<std::string> lines = StoredLinesOf(entry);
  if (!EndsInTagline(lines)) return "";
  const std::string& last = lines.back();
  const size_t start = IdentificationText().size();
  return last.size() > start ? last.substr(start, kTaglineMax) : "";
}

void StartEditBuffer(int index) {
  const qwk::ReplyEntry& entry = qwk::ReplyAt(index);
  std::string subject = entry.Subject;
  // Each part of a split reply carries a part marker in its subject: a subject longer than
  // kSubjectMax is cut back to its stem, and a shorter one over 20 characters loses the 5
  // characters at 20 to 24.
  if (PartCount(FirstPartOf(index)) > 1) {
    if (subject.size() > static_cast<size_t>(qwk::kSubjectMax)) {
      subject = qwk::SubjectStem(subject);
    } else if (subject.size() > 20) {
      subject.erase(20, 5);
    }
  }
  // A leading "RRR", in any case, marks a return receipt and is removed from the subject before it
  // reaches the form.
  bool receipt = ui::UpperCase(subject.substr(0, 3)) == "RRR";
  if (receipt) subject.erase(0, 3);
  // StartBuffer resets the UTF-8 fields, the receipt and InReplyTo, so those are set only after
  // it.
  StartBuffer(entry.ReferTo, entry.From, entry.To, subject, static_cast<int16_t>(entry.ConfNumber),
              IsPrivate(entry.Status), StoredTagline(entry));
  if (qwk::IsUtf8Reply(entry)) {
    TheComposeBuffer.Utf8 = true;  // the reply file is written from its UTF-8 text
    TakeUtf8Fields(TheComposeBuffer, entry.To, subject);
    TheComposeBuffer.From = qwk::Utf8ToCp437(entry.From).substr(0, qwk::kNameMax);
  }
  TheComposeBuffer.ReturnReceipt = receipt;
  TheComposeBuffer.InReplyTo = entry.InReplyTo;
}

// Shift-F10 in the edit form: the new header goes into every part of the reply shown,
// each part keeping its marker, and the reply packet is rewritten.
void ChangeReplyHeader(int index) {
  const int first = FirstPartOf(index);
  const int parts = PartCount(first);
  // A UTF-8 reply keeps its header in UTF-8.
  ComposeBuffer buffer = TheComposeBuffer;
  buffer.Utf8 = qwk::IsUtf8Reply(qwk::ReplyAt(first));
  if (buffer.Utf8) PutFieldsInUtf8(buffer);
  for (int part = 1; part <= parts; ++part) {
    qwk::ReplyEntry& entry = qwk::ReplyAt(first + part - 1);
    entry.From = buffer.From;
    entry.To = buffer.To;
    entry.Subject = ReplySubject(buffer, {part, parts});
    entry.MsgNumber = buffer.Conference;  // the header's number field names the conference
    entry.ConfNumber = static_cast<uint16_t>(buffer.Conference);
    entry.Status = buffer.Private ? '*' : ' ';
  }
  qwk::SaveChangedReplies();
}

// Puts the entries stored after the first `before` ones back at position first.
void MoveNewPartsTo(int first, int before) {
  // Example: after the kill 7 replies remain (before = 7); storing two parts gives 9, so the last
  // 2 entries move to first. The current position is then clamped to the new last entry.
  const int added = qwk::ReplyCount() - before;
  qwk::MoveLastReplies(added, first);
  uint16_t& position = qwk::CurrentPosition[qwk::kRepliesIndex];
  if (qwk::ReplyCount() > 0 && position >= qwk::ReplyCount()) position = static_cast<uint16_t>(qwk::ReplyCount() - 1);
}

void FillForwardText(const qwk::MessageEntry& message) {
  const std::string& user = qwk::ThePacketInfo.UserName;
  AddComposeLine(kForwardedFrom + message.From + " to " + message.To + ",");
  // The original conference is named only when it differs from the forward's own.
  if (message.ConfNumber != static_cast<uint16_t>(TheComposeBuffer.Conference)) {
    AddComposeLine("originally in conference " + ConferenceNameOf(message.ConfNumber));
  }
  AddComposeLine("and was forwarded to you by " + user + ".");
  AddComposeLine(std::string(20, ' ') + std::string(25, '-'));
  const bool isReply = qwk::CurrentConference == qwk::kRepliesIndex;
  for (const std::string& line : WholeMessageLines(message, isReply, qwk::kLineWidth)) AddComposeLine(line);
}

// The command with the conference number put in after its first word.
std::string CommandLine(const std::string& command, int conference) {
  // "RESET 500" for conference 17 gives "RESET 17 500"; "ADD" gives "ADD 17".
  size_t blank = command.find(' ');
  if (blank == std::string::npos) return command + " " + std::to_string(conference);
  return command.substr(0, blank) + " " + std::to_string(conference) + command.substr(blank);
}

}  // namespace

bool NewMessage(int conference) {
  if (StoreIsFull()) return false;
  StartBuffer(0, qwk::ThePacketInfo.UserName, "ALL", "", static_cast<int16_t>(conference), false, TaglineChoice());
  // Both files are removed first, so the editor starts on an empty text with no quote from an
  // earlier reply.
  DeleteQuietly(ReplyFile());
  DeleteQuietly(QuotedFile());
  if (!ComposeText(kNewMessageForm, true) || !StoreEditedText()) return false;
  AfterStored();
  return true;
}

void ReplyToMessage() {
  qwk::MessageEntry* message = qwk::CurrentMessageEntry();
  if (!message || StoreIsFull()) return;
  const bool isReply = qwk::CurrentConference == qwk::kRepliesIndex;
  const std::vector<std::string> lines = MessageTextLines(*message, isReply);
  StartBuffer(message->MsgNumber, qwk::ThePacketInfo.UserName, ReplyAddressee(*message, lines),
              SubjectWithoutPartMarker(message->Subject), static_cast<int16_t>(message->ConfNumber),
              IsPrivate(message->Status), TaglineChoice());
  if ((message->Flags & qwk::kFlagUtf8) != 0) {
    // The UTF-8 addressee and subject are kept beside the CP437 ones StartBuffer put in.
    TakeUtf8Fields(TheComposeBuffer, ReplyAddressee(*message, lines), SubjectWithoutPartMarker(message->Subject));
  }
  // Only a message from the board gets an In-Reply-To; a message read in Replies does not.
  if (!isReply) TheComposeBuffer.InReplyTo = qwk::MessageIdOf(*message);
  DeleteQuietly(ReplyFile());
  // A UTF-8 message keeps what CP437 lacks in its quote when the reply may hold it.
  TheComposeBuffer.QuoteUtf8 = (message->Flags & qwk::kFlagUtf8) != 0 && QuoteInUtf8();
  const std::vector<std::string> quoted =
      TheComposeBuffer.QuoteUtf8 ? MessageTextLines(*message, isReply, true) : lines;
  // The quote file must exist before the editor runs; if it cannot be written, the error is shown
  // and nothing is composed.
  if (!WriteQuote(QuotedFile(), *message, quoted, TheComposeBuffer.QuoteUtf8)) {
    ui::ShowMessage("Could not write to file~" + platform::ShownFileName(QuotedFile()), ui::kErrorTitle);
    return;
  }
  if (!ComposeText(kReplyForm, true) || !StoreEditedText()) return;
  AfterStored();
  // The replied-to flag is set only once the reply has been stored.
  message->Flags |= qwk::kFlagRepliedTo;
}

void EditReply() {
  const int index = qwk::CurrentPosition[qwk::kRepliesIndex];
  // An empty Replies list, or a position past its end, leaves nothing to edit.
  if (index >= qwk::ReplyCount()) return;
  StartEditBuffer(index);
  DeleteQuietly(QuotedFile());
  if (!PrepareReplyFile(ReplyFile())) {
    ui::ShowMessage("Could not write to file~" + platform::ShownFileName(ReplyFile()), ui::kErrorTitle);
    return;
  }
  if (FormBefore()) {
    platform::KeyCode code = HeaderForm(kEditForm.title, kEditForm.beforePrompt, true);
    if (code == key::kEsc) return;
    if (code == key::ShiftF(10)) {
      ChangeReplyHeader(index);
      // Only the header is rewritten; the reply file prepared for the editor is no longer needed.
      DeleteQuietly(ReplyFile());
      return;
    }
  }
  if (!RunEditor(false)) {
    ClearComposeLines();
    return;
  }
  if (FormAfter() && HeaderForm(kEditForm.title, kEditForm.afterPrompt, false) == key::kEsc) {
    ClearComposeLines();
    return;
  }
  const int first = FirstPartOf(index);
  KillReply(first, false);
  // The count is taken after the old parts are gone, so only the parts stored next are moved back
  // to first.
  const int before = qwk::ReplyCount();
  StoreEditedText();
  MoveNewPartsTo(first, before);
  AdvanceTagline();
}

void ForwardMessage() {
  qwk::MessageEntry* message = qwk::CurrentMessageEntry();
  if (!message || StoreIsFull()) return;
  // A forward starts private and with an empty addressee, which is typed in the form.
  StartBuffer(message->MsgNumber, qwk::ThePacketInfo.UserName, "", message->Subject,
              static_cast<int16_t>(message->ConfNumber), true, TaglineChoice());
  if (HeaderForm(" Forward Message ", " Press F10 to accept ", false) == key::kEsc) return;
  ClearComposeLines();
  // The text is built here rather than edited, so no reply file is involved and StoreComposed is
  // called directly.
  FillForwardText(*message);
  const bool stored = StoreComposed();
  ClearComposeLines();
  if (stored) AfterStored();
}

void SendDoorCommand(int conferenceIndex, const std::string& command) {
  if (!qwk::ConferenceTable.Contains(conferenceIndex) || !qwk::ConferenceTable[conferenceIndex]) return;
  const int16_t conference = qwk::ConferenceTable[conferenceIndex]->Number;
  // With this door capability the subject is "CONFIG" and the command goes in the body with the
  // conference number; otherwise the command itself is the subject.
  const bool inBody = (qwk::TheDoorInfo.DoorCapabilities & qwk::kDoorConfigCommands) != 0;
  ComposeBuffer& buffer = TheComposeBuffer;
  // StartBuffer clears the copy rows, so they are saved before it and put back after it.
  const auto copies = buffer.Copies;  // a command never sends copies; they stay as they were
  StartBuffer(0, qwk::ThePacketInfo.UserName, qwk::TheDoorInfo.ControlName, inBody ? "CONFIG" : command, conference,
              true, "");
  buffer.Copies = copies;
  if (inBody) AddComposeLine(CommandLine(command, conference));
  StoreComposed();
  ClearComposeLines();
}

void InstallReplies() {
  InstallMacros();
  RegisterFunctionKeys();
}

}  // namespace replies
