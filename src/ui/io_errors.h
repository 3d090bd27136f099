// Pending I/O errors of file operations and their texts. Every file operation is followed
// by CheckIo, which takes the error the platform's file services left pending.
#pragma once
#include <string>

namespace ui {

// Takes the pending error into LastIoError: an error of a directory search or program
// run takes precedence over the I/O result of a file operation; both are cleared.
// True when there was one.
bool CheckIo();
// Code of the last error taken by CheckIo, 0 when there was none.
int LastIoError();
std::string LastIoErrorText();
// Calls CheckIo until nothing is pending.
void ClearIoErrors();

// Text of a DOS error code (1-18), run-time I/O error (100-106) or critical error
// (150-163); "Unknown error #" + the code for any other, "" for 0.
std::string IoErrorText(int code);

// What a box says when name could not be opened for writing with that code: that
// printing needs a print command, naming it, when the printer's could not be found;
// else the code's text and the name.
std::string OpenErrorText(int code, const std::string& name);

}  // namespace ui
