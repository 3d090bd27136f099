// orvo(1) explains every CONFIG.QX keyword the program reads and writes.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "config/config_keywords.h"

namespace config {
namespace {

TEST(ManualPage, ListsEveryConfigKeyword) {
  std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/doc/orvo.1");
  const std::string page(std::istreambuf_iterator<char>(in), {});
  ASSERT_FALSE(page.empty());
  for (const Keyword& keyword : Keywords()) {
    if (keyword.kind == ValueKind::Ignored) continue;
    EXPECT_NE(page.find("\n.B " + keyword.name + "\n"), std::string::npos) << keyword.name;
  }
}

}  // namespace
}  // namespace config
