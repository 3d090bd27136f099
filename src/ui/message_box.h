// Message boxes and questions: a double-framed panel centred on the screen, the message
// cut into lines at each '~' (at most 8), and a row of buttons at the bottom.
#pragma once
#include <string>

#include "ui/window.h"

namespace ui {

// Texts of the standard buttons that dialogs place as hot spots in the BUTTON colour.
inline constexpr const char* kEnterOkButton = " Enter-Ok ";
inline constexpr const char* kF10OkButton = " F10-Ok ";
inline constexpr const char* kEscCancelButton = " ESC-Cancel ";
inline constexpr const char* kF1HelpButton = " F1-Help ";
inline constexpr const char* kF2PicklistButton = " F2-Picklist ";

// Titles of error and warning boxes; questions have an empty title.
inline constexpr const char* kErrorTitle = " Error ";
inline constexpr const char* kWarningTitle = " Warning ";

// Ends the program when a window cannot be opened.
inline constexpr const char* kNoWindowMemory = "Insufficient memory to allocate window buffer";

// Opens box for the message: one interior row above the text, three below it for the
// buttons, the width of the widest line + 2 (a line ended by '~' counts one more), or
// minWidth when that is more (so that the buttons of a short message fit side by side).
void OpenMessageBox(PanelWindow& box, const std::string& message, const std::string& title,
                    Attr attr, int minWidth = 0);

// Shows the message with an " Enter-Ok " button until a key (or a click on the button).
void ShowMessage(const std::string& message, const std::string& title, Attr attr);
void ShowMessage(const std::string& message, const std::string& title);  // MESSAGE colour

// Asks with buttons made of the words of choices ("Yes~No~Cancel"); each button is
// chosen by its first letter, a click, or Enter/Space on the selected one. Returns the
// 1-based number of the button. Esc answers the button of escLetter.
int AskChoice(const std::string& message, const std::string& title, const std::string& choices,
              char defaultLetter, char escLetter, Attr attr);
int AskChoice(const std::string& message, const std::string& title, const std::string& choices,
              char defaultLetter, char escLetter);  // MESSAGE colour

// AskChoice with "Yes~No", Yes selected first, Esc answering No; true for Yes.
bool AskYesNo(const std::string& message, const std::string& title, Attr attr);
bool AskYesNo(const std::string& message, const std::string& title);  // MESSAGE colour
// The same with No selected first, for questions whose Yes erases or removes something.
bool AskYesNoDefaultNo(const std::string& message, const std::string& title);

// The parts of a text between '~' separators ("" gives one empty part). A kLiteralTilde
// in the text is a '~' of a part.
std::vector<std::string> SplitTilde(const std::string& text);

// Stands for a '~' that is a character of the text, not a line break. File names never
// hold it.
inline constexpr char kLiteralTilde = '\0';

// The text with each '~' marked as a character, for names put into a message.
std::string LiteralTildes(std::string text);
// A file name or path as a message box shows it: spelt for the screen, its '~' kept.
std::string BoxFileName(const std::string& path);

}  // namespace ui
