#pragma once
// A message-box double for the table readers and small helpers shared by the
// table tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tables/table_messages.h"
#include "test_support.h"

namespace tabletest {

class RecordingMessages : public vorenta::tables::MessageBoxService {
 public:
  void Show(const vorenta::tables::TableMessage& m) override { shown.push_back(m); }
  std::vector<vorenta::tables::TableMessage> shown;
};

// Installs the double for one test and works in a scratch folder.
class TableTest : public ::testing::Test {
 protected:
  void SetUp() override { vorenta::tables::SetMessageBoxService(&messages); }
  void TearDown() override { vorenta::tables::SetMessageBoxService(nullptr); }
  RecordingMessages messages;
  vkstest::ScratchDir dir;
};

// The program folder with the shipped tables.
std::filesystem::path ProgramDir();

// Copies the shipped sheet-pile tables into `to`, so a test can damage one.
void CopyShippedTables(const std::filesystem::path& to);

}  // namespace tabletest
