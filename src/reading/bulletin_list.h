// The packet's bulletins (BLT*.* in the current directory), each shown in turn in the
// file viewer.
#pragma once

namespace reading {

constexpr int kMaxBulletins = 100;
inline constexpr const char* kBulletinPattern = "BLT*.*";

// Lists the bulletins until Esc or until the last one has been viewed.
void RunBulletinList();

}  // namespace reading
