/*
 * Saves or prints messages. SaveOrPrintMessages opens a dialog with a destination field and a list
 * of four choices. WriteMessages then writes this message, the marked messages, or a whole
 * conference to the resolved destination. Every message written gets the saved flag and loses its
 * mark. The last save and print names stay in MessageSaveName and MessagePrintName for the next
 * dialog, and SetCurrentMessageExportHook lets other code write the shown message through
 * WriteCurrentMessage.
 */
#include "reading/save_print.h"

#include <iterator>
#include <vector>

#include "qwk/conference_table.h"
#include "qwk/message_export.h"
#include "reading/dialog_window.h"
#include "reading/item_list.h"
#include "reading/list_window.h"
#include "reading/save_destination.h"
#include "reading/save_pick_list.h"
#include "ui/entry_field.h"
#include "ui/fatal_error.h"
#include "ui/message_box.h"
#include "ui/path_field.h"
#include "ui/pick_list_field.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"
#include "ui/wait_key.h"

namespace reading {

std::string MessageSaveName;
// Printing starts at the PRN device. The save name starts empty and takes the save list's first
// entry on the first save.
std::string MessagePrintName = "PRN";

namespace {

namespace key = platform::key;

constexpr int kHelpSaveMessages = 37;

struct ChoiceText {
  const char* text;
  char hotKey;
};

// The order must follow SaveChoice, because the highlighted row is cast to a SaveChoice.
constexpr ChoiceText kChoices[] = {{" This message", 'T'},
                                   {" All marked messages", 'M'},
                                   {" Marked messages in conference ", 'C'},
                                   {" All messages in conference ", 'A'}};

void MarkWritten(qwk::MessageEntry& message) {
  // Because the mark is cleared, a second run of All marked messages skips what was already
  // written.
  message.Flags = static_cast<uint16_t>((message.Flags | qwk::kFlagSaved) & ~qwk::kFlagMarked);
}

// Writes the messages of one conference that pass the filter to the open output; false
// at the first failure.
bool WriteConference(int conferenceIndex, bool onlyMarked, int& written) {
  qwk::ConferenceEntry& conference = *qwk::ConferenceTable[conferenceIndex];
  const bool isReply = conferenceIndex == qwk::kRepliesIndex;
  for (int i = 0; i < conference.MessageCount; ++i) {
    qwk::MessageEntry& message = *conference.Messages[static_cast<size_t>(i)];
    if (onlyMarked && (message.Flags & qwk::kFlagMarked) == 0) continue;
    // A failed write stops the walk; messages written before it keep their new flags.
    if (!qwk::WriteMessageToOutput(message, isReply)) return false;
    MarkWritten(message);
    ++written;
  }
  return true;
}

// The conferences a choice walks: Replies first, then the real ones in table order.
std::vector<int> ConferencesOf(SaveChoice choice, int conferenceIndex) {
  // Only All marked messages walks every conference, Replies first and then indexes 0 to
  // qwk::LastConference.
  if (choice != SaveChoice::kAllMarked) return {conferenceIndex};
  std::vector<int> indexes{qwk::kRepliesIndex};
  for (int i = 0; i <= qwk::LastConference; ++i) indexes.push_back(i);
  return indexes;
}

void OpenSaveWindow(ui::PanelWindow& window, bool print) {
  const ui::ColourSet& colours = ui::TheSettings.colours;
  OpenDialogWindow(window, 7, 9, 10, 61, print ? " Print Message(s) " : " Save Message(s) ",
                   {{6, ui::kEnterOkButton, key::kEnter},
                    {18, ui::kEscCancelButton, key::kEsc},
                    {32, ui::kF1HelpButton, key::kF1},
                    {43, ui::kF2PicklistButton, key::F(2)}});
  if (print) {
    window.WriteText(1, 1, "Print to:", colours.WINDOW);
  } else {
    window.WriteText(1, 2, "Save to:", colours.WINDOW);
  }
}

// A left click in the dialog: steers the choice list when it lands there.
ListAction ClickOnList(ListWindow& list) {
  int row = 0;
  int col = 0;
  ui::LastClickPosition(row, col);
  const ui::PanelWindow& panel = list.Panel();
  // HandleClick reads ui::ClickRow and ui::ClickCol relative to the list's panel, so the screen
  // position is converted first.
  ui::ClickRow = static_cast<int16_t>(row - panel.Row());
  ui::ClickCol = static_cast<int16_t>(col - panel.Col());
  return list.HandleClick();
}

// Edits the destination while the choice list follows the other keys; false on Esc.
bool AskDestination(ui::PanelWindow& window, ListWindow& list, std::string& name) {
  for (;;) {
    platform::KeyCode code = EditSaveListPath(window, 11, name, kMessageNameMax, kHelpSaveMessages);
    if (code == key::kF10) code = key::kEnter;
    if (code == key::kEsc) return false;
    if (code == key::kEnter) return true;
    // Other keys the field hands back move the choice list, and a left click steers it. Choosing a
    // row there also accepts the dialog.
    const ListAction action = code == key::kMouseLeft ? ClickOnList(list) : list.HandleKey(code, true);
    if (action == ListAction::kChosen) return true;
  }
}

}  // namespace

int WriteMessages(SaveChoice choice, int conferenceIndex, qwk::MessageEntry& current,
                  const std::string& outputName, bool print) {
  const bool currentIsReply = conferenceIndex == qwk::kRepliesIndex;
  if (choice == SaveChoice::kThisMessage) {
    // This message is written through ExportMessage, without opening the shared output.
    if (!qwk::ExportMessage(current, currentIsReply, outputName, print)) return 0;
    MarkWritten(current);
    return 1;
  }
  if (!qwk::OpenOutput(outputName, print)) return 0;
  int written = 0;
  // Both marked choices write only marked messages, while All messages in conference writes them
  // all.
  const bool onlyMarked = choice != SaveChoice::kAllInConference;
  for (int index : ConferencesOf(choice, conferenceIndex)) {
    // Indexes the table lacks, or whose slot is empty, are skipped.
    if (!qwk::ConferenceTable.Contains(index) || !qwk::ConferenceTable[index]) continue;
    // On failure the walk ends, but the output is still closed and the count so far is returned; 0
    // is returned when the output cannot be opened.
    if (!WriteConference(index, onlyMarked, written)) break;
  }
  qwk::CloseOutput();
  return written;
}

void SaveOrPrintMessages(int conferenceIndex, qwk::MessageEntry& current, bool print) {
  ui::PickListSource& saveList = SavePickList();
  if (!print && MessageSaveName.empty() && saveList.Count() > 0) {
    MessageSaveName = platform::TypedFileName(saveList.Entry(0));
  }
  std::string name = print ? MessagePrintName : MessageSaveName;

  ui::PanelWindow window;
  OpenSaveWindow(window, print);
  ItemList items(static_cast<int>(std::size(kChoices)));
  for (const ChoiceText& choice : kChoices) items.Add(true, false, choice.hotKey, choice.text);
  ListWindow list(items);
  ListColours colours = SettingsListColours();
  if (!list.Open(window.Row() + 3, window.Col() + 13, 4, 31, colours, ui::kNoFrame, "")) {
    ui::FatalError(ui::kNoWindowMemory);
    return;
  }
  const bool accepted = AskDestination(window, list, name);
  // The highlight is read even after Esc, but it is used only when the dialog was accepted.
  const auto choice = static_cast<SaveChoice>(list.Highlighted());
  list.Close();
  const ui::Attr attr = ui::TheSettings.colours.WINDOW;
  window.Clear(' ', attr);
  if (print) {
    window.WriteText(4, 4, "Please wait, printing message(s)...", attr);
  } else {
    window.WriteText(4, 5, "Please wait, saving message(s)...", attr);
  }
  ui::FlushScreen();
  if (accepted) {
    // The name is kept as typed; where it writes is settled only when writing, so a
    // long directory never cuts the field's text.
    name = ui::Trim(name);
    (print ? MessagePrintName : MessageSaveName) = name;
    // Path macros are expanded before SaveDestination, and an empty result writes nothing.
    const std::string output = SaveDestination(ui::ExpandPathMacros(name));
    if (!output.empty() && !RefuseWorkDirectoryDestination(output)) {
      WriteMessages(choice, conferenceIndex, current, output, print);
    }
  }
  window.Close();
}

bool WriteCurrentMessage(qwk::MessageEntry& message, bool inReplies, const std::string& fileName,
                         bool markSaved) {
  // Unlike MarkWritten, this leaves the marked flag as it is and sets the saved flag only when
  // markSaved is true.
  if (!qwk::ExportMessage(message, inReplies, fileName, false)) {
    ui::ShowMessage("Could not write message to " + ui::BoxFileName(fileName), ui::kWarningTitle);
    return false;
  }
  if (markSaved) message.Flags |= qwk::kFlagSaved;
  return true;
}

void SetCurrentMessageExportHook(qwk::MessageEntry& message, bool inReplies) {
  // The hook holds a reference to message, so that entry must stay alive for as long as the hook
  // can be called.
  ui::SetMessageExportHook([&message, inReplies](const std::string& fileName, bool markSaved) {
    return WriteCurrentMessage(message, inReplies, fileName, markSaved);
  });
}

}  // namespace reading
