// A file the engineer keeps must survive a power loss: its bytes reach the
// disk before the rename puts them under the name, and the folder holding
// the rename is flushed after it. A file that every run writes anew is put
// in place by the rename alone, without a flush.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/text.h"
#include "sync_recorder.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct Flushes {
  std::vector<vkstest::SyncEvent> events;
  // Index of the first event matching `pred`, or -1.
  template <class Pred>
  int first(Pred pred) const {
    const auto it = std::find_if(events.begin(), events.end(), pred);
    return it == events.end() ? -1 : static_cast<int>(it - events.begin());
  }
};

Flushes WriteWatched(const fs::path& target, const std::string& bytes, platform::Durability durability) {
  vkstest::SyncRecorder recorder([&] {
    std::error_code ec;
    return fs::exists(target, ec) ? vkstest::read_bytes(target) : std::string("(none)");
  });
  EXPECT_TRUE(platform::write_file_atomic(target, bytes, durability));
  return {recorder.events()};
}

TEST(DurableWrite, FlushesTheBytesBeforeTheRenameAndTheFolderAfterIt) {
  vkstest::ScratchDir dir;
  const fs::path folder = fs::canonical(dir.path());
  // An absolute name over an old file, and a bare name in the current folder.
  for (const fs::path& target : {folder / "out.dat", fs::path("bare.dat")}) {
    SCOPED_TRACE(target.string());
    vkstest::write_bytes(target, "old");
    const Flushes f = WriteWatched(target, "new bytes", platform::Durability::Flushed);
    const int file = f.first([](const vkstest::SyncEvent& e) { return !e.folder && e.bytes == "new bytes"; });
    ASSERT_GE(file, 0) << "the new bytes were never flushed";
    EXPECT_EQ(f.events[file].note, "old") << "the bytes were flushed only after the name showed them";
    EXPECT_NE(f.events[file].path.filename(), target.filename()) << "the temporary file is flushed, not the target";
    const int after = f.first([&](const vkstest::SyncEvent& e) { return e.folder && e.path == folder; });
    ASSERT_GE(after, 0) << "the folder was never flushed";
    EXPECT_GT(after, file);
    EXPECT_EQ(f.events[after].note, "new bytes") << "the folder is flushed after the rename";
    EXPECT_EQ(vkstest::read_bytes(target), "new bytes");
  }
}

TEST(DurableWrite, RenameOnlyReplacesTheFileWholeWithoutAFlush) {
  vkstest::ScratchDir dir;
  vkstest::write_bytes("out.dat", "old");
  const Flushes f = WriteWatched("out.dat", "new bytes", platform::Durability::RenameOnly);
  EXPECT_TRUE(f.events.empty());
  EXPECT_EQ(vkstest::read_bytes("out.dat"), "new bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1) << "a temporary was left";
}

TEST(DurableWrite, SyncFolderFlushesTheNamedOrTheCurrentFolder) {
  vkstest::ScratchDir dir;
  fs::create_directory("sub");
  vkstest::SyncRecorder recorder(nullptr);
  EXPECT_TRUE(platform::sync_folder("sub"));
  EXPECT_TRUE(platform::sync_folder(""));
  EXPECT_FALSE(platform::sync_folder("missing"));
  ASSERT_EQ(recorder.events().size(), 2u);
  EXPECT_EQ(recorder.events()[0].path, fs::canonical("sub"));
  EXPECT_EQ(recorder.events()[1].path, fs::canonical(dir.path()));
  EXPECT_TRUE(recorder.events()[0].folder && recorder.events()[1].folder);
}

}  // namespace
