// HEADERS.DAT of a packet: its sections and their values, and the header lines at the
// top of a message text (the input read as a text too).
#include "fuzz_support.h"
#include "qwk/body_kludges.h"
#include "qwk/headers_dat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::Bytes(data, size));
  qwk::SetHeadersFile(bytes);
  for (int32_t offset = 0x80; offset < 0x80 * 16; offset += 0x80) {
    if (const std::optional<qwk::HeaderSection> section = qwk::FindHeaderSection(offset)) {
      section->Value("Subject");
      section->IsUtf8();
      section->Lines();
    }
  }
  qwk::ReleaseHeadersFile();
  qwk::KludgeContext context;
  context.headerSubject = "Hello";
  qwk::FindBodyKludges(bytes, qwk::LineBreaks::kSingleByte, context);
  qwk::FindBodyKludges(bytes, qwk::LineBreaks::kDetectedUtf8, context);
  context.qwke = true;
  qwk::FindBodyKludges(bytes, qwk::LineBreaks::kLf, context);
  return 0;
}
