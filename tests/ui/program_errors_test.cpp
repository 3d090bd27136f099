/*
 * Checks the texts shown when a program fails to start: the program is the first word of the
 * command line after any "NOSWAP:" or "swap:" prefix, a known archiver gets its Debian package
 * named, and any other program gets the bare sentence.
 */
#include "ui/program_errors.h"

#include <gtest/gtest.h>

#include "ui/io_errors.h"

namespace ui {
namespace {

TEST(ProgramErrorsTest, AMissingProgramIsNamedWithItsPackage) {
  struct Case {
    std::string commandLine;
    std::string text;
  };
  const Case cases[] = {
      {"lhasa xifq !", "lhasa is not installed (Debian package lhasa)."},
      {"jlha a1q !", "jlha is not installed (Debian package jlha-utils)."},
      {"NOSWAP: 7zz e -y !", "7zz is not installed (Debian package 7zip)."},
      {"swap:/opt/bin/arj a !", "/opt/bin/arj is not installed (Debian package arj)."},
      {"myeditor", "myeditor is not installed."},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramNotInstalledText(c.commandLine), c.text) << c.commandLine;
}

TEST(ProgramErrorsTest, OtherStartFailuresGiveTheErrorsText) {
  EXPECT_EQ(ProgramNotStartedText("arc xno !", 2), "arc is not installed (Debian package arc).");
  // Code 2 reads as not installed; any other code gives the start failure with IoErrorText on a
  // second line.
  EXPECT_EQ(ProgramNotStartedText("arc xno !", 5), "arc could not be started:~" + IoErrorText(5));
}

}  // namespace
}  // namespace ui
