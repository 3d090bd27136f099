// Alt-V anywhere: asks for a file name and shows that file in the file viewer, without
// saving or printing.
#pragma once

namespace reading {

// Registers the Alt-V global key with WaitKey.
void RegisterViewFileKey();

// What Alt-V does: the " View File " prompt, then the viewer; nothing while a viewer is
// open already.
void ViewFileFromPrompt();

}  // namespace reading
