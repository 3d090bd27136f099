// Connects the lower layers to the reader's dialogs and archivers: the packet model's
// reports, the reply packet's packers, and the quick-exit key.
#pragma once

namespace flow {

void InstallProgramServices();

}  // namespace flow
