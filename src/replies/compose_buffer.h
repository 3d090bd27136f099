// The one message being composed: its header, switches, tagline, silicon copies and text.
// Every compose operation fills it afresh; its text is emptied after every operation.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace replies {

constexpr int kMaxComposeLines = 1000;
constexpr size_t kComposeLineMax = 255;
constexpr size_t kTaglineMax = 57;
constexpr int kSiliconCopyRows = 20;

struct SiliconCopy {
  std::string Name;  // max 25; empty: row not used
  int16_t Conference = 0;
};

struct ComposeBuffer {
  int32_t ReferTo = 0;
  std::string InReplyTo;  // the Message-ID of the message answered; empty when none
  std::string From;     // max 25
  std::string To;       // whole (the header form and the reply header take 25)
  std::string Subject;  // whole (the header form and the reply header take 25)
  int16_t Conference = 0;
  bool Private = false;
  bool SiliconCopies = false;
  bool ReturnReceipt = false;
  bool TaglineFromJh = false;  // the tagline came from the external tagline program
  std::string Tagline;         // max 57; empty: no tagline
  std::array<SiliconCopy, kSiliconCopyRows> Copies;
  std::vector<std::string> ComposeLines;  // at most 1000 lines of up to 255 characters
  bool Utf8 = false;       // ComposeLines are UTF-8 (else CP437)
  bool QuoteUtf8 = false;  // the quoted file was written in UTF-8 (else CP437)
  // The UTF-8 values To and Subject (which the form edits in CP437) were made from, kept
  // for a board that takes UTF-8 while the CP437 values stay as they were made; empty
  // when they were CP437 from the start.
  std::string ToUtf8;
  std::string SubjectUtf8;
};

extern ComposeBuffer TheComposeBuffer;

// Appends a line (cut to 255 characters); ignored when the text holds 1000 lines.
void AddComposeLine(const std::string& line);
void ClearComposeLines();

// Empties every silicon copy row and gives it the compose buffer's conference.
void ClearCopies();

// The subject without the part marker of a split message ("Hello   ...  2/3" gives
// "Hello"): a 25-character subject with digits at its 23rd and 25th characters and '/'
// at its 24th is cut to 22 characters and trimmed.
std::string SubjectWithoutPartMarker(const std::string& subject);

}  // namespace replies
