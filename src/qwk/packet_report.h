// How the packet model reports progress and errors: the status line, message boxes and
// "please wait" notices. The status and message handlers can be replaced, so that a
// test's recorder (or a program without a screen) receives the texts.
#pragma once
#include <string>

#include "ui/window.h"

namespace qwk {

using StatusHandler = void (*)(int column, const std::string& text);
using MessageHandler = void (*)(const std::string& message, const std::string& title);

// Installs handlers; nullptr restores the default: the status line, and no message box
// (the program installs its boxes at start).
void SetReportHandlers(StatusHandler status, MessageHandler message);

// Shows text on the status line from the column on.
void ReportStatus(int column, const std::string& text);
// Shows a message box with the title (" Error ", or empty) and waits for a key.
void ReportMessage(const std::string& message, const std::string& title);

// "Please wait, sorting messages..." in a small framed window (3 rows by 34 columns at
// row 15, column 22) while the object lives. Nothing is shown without a screen.
class SortingNotice {
 public:
  SortingNotice();
  ~SortingNotice();
  SortingNotice(const SortingNotice&) = delete;
  SortingNotice& operator=(const SortingNotice&) = delete;

 private:
  ui::Window window_;
};

}  // namespace qwk
