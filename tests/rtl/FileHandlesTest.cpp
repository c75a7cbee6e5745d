/*
 * Exercises the handle-based file calls on real files in a temporary folder, comparing what the
 * calls return with what the disk holds afterwards. The tests cover three matters: which paths may
 * be opened and by how many handles at once, where reads and writes land when a buffer stands
 * between the handle and the file, and how failures come back. Buffered bytes may reach the disk
 * as late as the close, so file contents are checked after FileClose, and its result counts as
 * much as that of a write.
 */
#include "rtl/FileHandles.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace rtl;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

// Gives each test its own folder with a five-byte source file in it. The member dir must stay
// declared before source, whose initialiser calls it.
class FileHandles : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::string source = dir.File("source.sgy");
    void SetUp() override { WriteBytes(source, {1, 2, 3, 4, 5}); }
};

} // namespace

// The lock belongs to the file and not to its name: a dotted path, a symbolic link and a hard link
// all lead to the same file and are refused while the first handle is open.
TEST_F(FileHandles, HeldSourceCannotBeOpenedAgainByAnyName) {
    std::filesystem::create_symlink(source, dir.File("link.sgy"));
    std::filesystem::create_hard_link(source, dir.File("hard.sgy"));
    int h = FileOpenRead(source);
    ASSERT_NE(h, InvalidHandle);
    for (const std::string& other :
         {source, dir.File("./source.sgy"), dir.File("link.sgy"), dir.File("hard.sgy")}) {
        EXPECT_EQ(FileOpenRead(other), InvalidHandle) << other;
        // A refused create must not have emptied the file on its way; the five bytes read after
        // the close show that.
        EXPECT_EQ(FileCreate(other), InvalidHandle) << other;
    }
    EXPECT_TRUE(FileClose(h));
    EXPECT_EQ(ReadBytes(source), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    // Closing gives the file free again, here through another of its names.
    h = FileOpenRead(dir.File("link.sgy"));
    EXPECT_NE(h, InvalidHandle);
    FileClose(h);
}

TEST_F(FileHandles, CreateReplacesAnExistingFileAndMakesAMissingOne) {
    int h = FileCreate(source);
    ASSERT_NE(h, InvalidHandle);
    // An end at 0 shows that the five old bytes are gone before anything is written.
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::End), 0);
    EXPECT_EQ(FileWrite(h, "ab", 2), 2);
    EXPECT_TRUE(FileClose(h));
    EXPECT_EQ(ReadBytes(source), (std::vector<uint8_t>{'a', 'b'}));

    h = FileCreate(dir.File("new.sgy"));
    ASSERT_NE(h, InvalidHandle);
    FileClose(h);
    EXPECT_TRUE(std::filesystem::exists(dir.File("new.sgy")));
}

TEST_F(FileHandles, OnlyRegularFilesOpenAndNothingBlocks) {
    // Opening a FIFO for reading normally waits until a writer comes, so a plain open would hang
    // the test here instead of failing.
    std::string fifo = dir.File("fifo.sgy");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {dir.Path().string(), fifo, std::string("/dev/null"), std::string()}) {
        EXPECT_EQ(FileOpenRead(path), InvalidHandle) << path;
        EXPECT_EQ(FileCreate(path), InvalidHandle) << path;
    }
    EXPECT_EQ(FileOpenRead(dir.File("missing.sgy")), InvalidHandle);
    EXPECT_EQ(FileCreate(dir.File("no/such/folder.sgy")), InvalidHandle);
}

TEST_F(FileHandles, BufferedReadsAndWritesKeepPositionsAndCountsHonest) {
    std::vector<uint8_t> data(3 << 20);
    std::iota(data.begin(), data.end(), uint8_t{0});
    std::string out = dir.File("out.sgy");
    int h = FileCreate(out);
    ASSERT_NE(h, InvalidHandle);
    // Seeking past the end of the empty file leaves a gap of 100 bytes, which the last check of
    // the test reads back as zero.
    EXPECT_EQ(FileSeek(h, 100, SeekOrigin::Begin), 100);
    EXPECT_EQ(FileWrite(h, data.data(), 1000), 1000);              // buffered
    EXPECT_EQ(FileWrite(h, data.data() + 1000, 2 << 20), 2 << 20); // larger than the buffer
    EXPECT_EQ(FileWrite(h, data.data() + 1000 + (2 << 20), 7), 7);
    // The logical position counts buffered bytes too: 100 + 1000 + 2097152 + 7 = 2098259.
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::Current), 100 + 1007 + (2 << 20));
    EXPECT_EQ(FileSeek(h, 100, SeekOrigin::Begin), 100);
    // The filler 0xEE shows whether a short read touches bytes beyond the count it returns.
    std::vector<uint8_t> back(3 << 20, 0xEE);
    EXPECT_EQ(FileRead(h, back.data(), 10), 10);
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::Current), 110);
    // Of the 2098159 bytes after the gap ten are already read, so 2098149 come back although more
    // were asked for.
    EXPECT_EQ(FileRead(h, back.data() + 10, 3 << 20), 1007 + (2 << 20) - 10); // short at the end
    EXPECT_TRUE(std::equal(back.begin(), back.begin() + 1007 + (2 << 20), data.begin()));
    EXPECT_EQ(back[1007 + (2 << 20)], 0xEE); // the rest of the buffer is left alone
    // At the end of the file a read gives 0, which is no error.
    EXPECT_EQ(FileRead(h, back.data(), 1), 0);
    EXPECT_TRUE(FileClose(h));
    EXPECT_EQ(ReadBytes(out).size(), 100u + 1007 + (2 << 20));
    EXPECT_EQ(ReadBytes(out)[0], 0); // never written: reads back as zero
}

TEST_F(FileHandles, PositionsBeyondFourGigabytes) {
    std::string big = dir.File("big.sgy");
    // This is 5368709123; cut to 32 bits it would become 1073741827, and the seeks and the size
    // would not match.
    const int64_t far = (int64_t{5} << 30) + 3;
    int h = FileCreate(big);
    ASSERT_NE(h, InvalidHandle);
    EXPECT_EQ(FileSeek(h, far, SeekOrigin::Begin), far);
    EXPECT_EQ(FileWrite(h, "xyz", 3), 3);
    EXPECT_TRUE(FileClose(h));
    h = FileOpenRead(big);
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::End), far + 3);
    EXPECT_EQ(FileSeek(h, far + 1, SeekOrigin::Begin), far + 1);
    char c[2] = {};
    EXPECT_EQ(FileRead(h, c, 2), 2);
    EXPECT_EQ(std::string(c, 2), "yz");
    FileClose(h);
}

TEST_F(FileHandles, WriteErrorsReachTheCaller) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Lowering just the soft limit lets the test raise it again without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<uint8_t> block(3000, 7);
    int h = FileCreate(dir.File("limited.sgy"));
    ASSERT_NE(h, InvalidHandle);
    int64_t first = FileWrite(h, block.data(), 3000);
    // The two blocks make 6000 bytes, more than the 4096 allowed, but the second still fits the
    // buffer and is reported as written. FileClose is then the last call that can tell the caller
    // of the loss.
    int64_t second = FileWrite(h, block.data(), 3000);
    bool closed = FileClose(h);
    // The limit holds for the whole process, so it is put back before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(first, 3000); // still in the buffer
    EXPECT_TRUE(second == 3000 && !closed) << "the failed flush must show at the close";
    EXPECT_EQ(FileWrite(h, block.data(), 1), -1); // closed handle
}

TEST_F(FileHandles, LargeWriteBeyondTheLimitFailsAtOnce) {
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 1 << 20;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::vector<uint8_t> block(2 << 20, 7);
    int h = FileCreate(dir.File("limited.sgy"));
    // At twice the limit the write may end short or with -1; both count as less than the block.
    // The single byte after it must get -1 and not vanish into the buffer as if nothing had
    // happened.
    int64_t written = FileWrite(h, block.data(), static_cast<int64_t>(block.size()));
    int64_t after = FileWrite(h, block.data(), 1);
    FileClose(h);
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_LT(written, static_cast<int64_t>(block.size()));
    EXPECT_EQ(after, -1);
}

// Positioning inside what a read has buffered moves within the buffer; every later read and
// write still lands at the logical position.
TEST_F(FileHandles, SeeksWithinTheReadAheadKeepPositionsRight) {
    std::vector<uint8_t> data(3 << 20);
    // The values repeat after 256 bytes, so a read that is off by any other distance shows up in
    // the comparison.
    std::iota(data.begin(), data.end(), uint8_t{7});
    std::string file = dir.File("file.sgy");
    WriteBytes(file, data);
    int h = FileOpenRead(file);
    ASSERT_NE(h, InvalidHandle);
    uint8_t b[16];
    // Reads where the handle stands and does not seek; expectedPos just names the place. The
    // handle moves on by 16, which the relative seeks below count on.
    auto readAt = [&](int64_t expectedPos) {
        EXPECT_EQ(FileRead(h, b, 16), 16);
        EXPECT_TRUE(std::equal(b, b + 16, data.begin() + expectedPos)) << expectedPos;
    };
    EXPECT_EQ(FileSeek(h, 1000, SeekOrigin::Begin), 1000);
    readAt(1000);
    EXPECT_EQ(FileSeek(h, 1016, SeekOrigin::Begin), 1016); // where the handle stands
    readAt(1016);
    EXPECT_EQ(FileSeek(h, 10, SeekOrigin::Begin), 10); // back, before the first read
    readAt(10);
    // The last read ended at 26, hence 30026.
    EXPECT_EQ(FileSeek(h, 30000, SeekOrigin::Current), 30026); // forward within
    readAt(30026);
    EXPECT_EQ(FileSeek(h, (2 << 20) + 5, SeekOrigin::Begin), (2 << 20) + 5); // beyond
    readAt((2 << 20) + 5);
    // The last read ended at 2097173, and 21 less is exactly 2 << 20.
    EXPECT_EQ(FileSeek(h, -21, SeekOrigin::Current), 2 << 20);
    readAt(2 << 20);
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::End), 3 << 20);
    EXPECT_EQ(FileRead(h, b, 16), 0);
    FileClose(h);

    h = FileCreate(file);
    ASSERT_NE(h, InvalidHandle);
    EXPECT_EQ(FileWrite(h, data.data(), 100000), 100000);
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::Begin), 0);
    readAt(0);
    EXPECT_EQ(FileSeek(h, 50000, SeekOrigin::Begin), 50000);
    // The read at 0 may have fetched far more than its 16 bytes, so the system's file offset need
    // not be 50000. The write has to go to the logical position, and the read after it has to
    // carry on at 50002 without a seek between them.
    EXPECT_EQ(FileWrite(h, "ab", 2), 2);
    EXPECT_EQ(FileSeek(h, 0, SeekOrigin::Current), 50002);
    readAt(50002);
    EXPECT_TRUE(FileClose(h));
    std::vector<uint8_t> written = ReadBytes(file);
    ASSERT_EQ(written.size(), 100000u);
    EXPECT_EQ(written[50000], 'a');
    EXPECT_EQ(written[50001], 'b');
    EXPECT_TRUE(std::equal(written.begin(), written.begin() + 50000, data.begin()));
    EXPECT_TRUE(std::equal(written.begin() + 50002, written.end(), data.begin() + 50002));
}

// Emptying goes through the handle: what was buffered is dropped, not written at the close, and
// the other name of the file holds nothing either.
TEST_F(FileHandles, TruncateEmptiesTheFileUnderEveryName) {
    std::filesystem::create_hard_link(source, dir.File("hard.sgy"));
    int h = FileCreate(source);
    ASSERT_NE(h, InvalidHandle);
    std::vector<uint8_t> block(3 << 20, 7);
    // The flush puts a megabyte on the disk and the next write leaves 1000 bytes pending, so
    // truncation has both kinds to remove.
    EXPECT_EQ(FileWrite(h, block.data(), 1 << 20), 1 << 20);
    EXPECT_TRUE(FileFlush(h));
    EXPECT_EQ(FileWrite(h, block.data(), 1000), 1000); // buffered
    EXPECT_TRUE(FileTruncate(h));
    EXPECT_TRUE(FileClose(h));
    EXPECT_EQ(std::filesystem::file_size(source), 0u);
    EXPECT_EQ(std::filesystem::file_size(dir.File("hard.sgy")), 0u);
}

// A NUL ends the name the system sees: "victim\0.txt" would open, replace or remove "victim".
TEST_F(FileHandles, APathWithANulNamesNoFile) {
    using namespace std::string_literals;
    const std::string victim = dir.File("victim");
    WriteBytes(victim, {9, 9});
    // The s suffix keeps the NUL inside the string; a plain literal would end there and name the
    // victim itself.
    for (const std::string& path : {victim + "\0.txt"s, victim + "\0"s, dir.File("new\0.sgy"s)}) {
        EXPECT_EQ(FileOpenRead(path), InvalidHandle);
        EXPECT_EQ(FileCreate(path), InvalidHandle);
        EXPECT_FALSE(FileDelete(path));
    }
    EXPECT_EQ(ReadBytes(victim), (std::vector<uint8_t>{9, 9}));
    EXPECT_FALSE(std::filesystem::exists(dir.File("new")));
}
