// Connects the lower layers to the reader's dialogs and archivers: the packet model's
// reports, the reply packet's packers, the quick-exit key and the packet window's opener.
#pragma once

namespace flow {

void InstallProgramServices();

}  // namespace flow
