// CONFIG.QX parsed into the settings, its problems turned into messages, and the settings
// written back out.
#include <vector>

#include "config/config_parser.h"
#include "config/config_writer.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ui::Settings settings;
  std::vector<config::ConfigProblem> problems;
  config::ParseConfiguration(fuzz::Bytes(data, size), settings, problems);
  for (const config::ConfigProblem& problem : problems) config::ProblemMessage(problem, "CONFIG.QX");
  config::FormatConfiguration(settings);
  return 0;
}
