#include "help/TextSource.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(TextSource, ReadsInPiecesUpToTheEnd)
{
    TTextSource s("abc");
    char buffer[8] = {};
    EXPECT_EQ(s.Size(), 3);
    EXPECT_EQ(s.Read(buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "ab");
    EXPECT_EQ(s.Read(buffer, 5), 1);
    EXPECT_EQ(buffer[0], 'c');
    EXPECT_EQ(s.Read(buffer, 5), 0);
    EXPECT_EQ(s.Position(), 3);
}

TEST(TextSource, ReadOfNothingMovesNothing)
{
    TTextSource s("abc");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(s.Read(buffer, 0), 0);
    EXPECT_EQ(s.Read(buffer, -3), 0);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST(TextSource, SeekResultsAndPosition)
{
    struct Case {
        long start; // position before the seek
        long offset;
        int origin;
        long result;
        long positionAfter;
    };
    const Case cases[] = {
        {0, 0, 2, 3, 3},   // the end
        {0, 1, 2, 2, 2},   // one back from the end
        {0, 3, 2, 0, 0},   // the start, counted from the end
        {1, 4, 0, -1, 1},  // past the end: refused
        {2, -3, 0, -1, 2}, // before the start: refused
        {0, 3, 0, 3, 3},   // the end from the start
        {1, 1, 1, 2, 2},   // forward from the position
        {2, -2, 1, 0, 0},  // back to the start
        {2, 2, 1, -1, 2},  // forward past the end: refused
        {0, -1, 2, -1, 0}, // beyond the end, counted backwards: refused
        {1, 0, 3, -1, 1},  // no such origin
        {1, 0, -1, -1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "start " << c.start << ", Seek(" << c.offset << ", " << c.origin << ")");
        TTextSource s("abc");
        ASSERT_EQ(s.Seek(c.start, 0), c.start);
        EXPECT_EQ(s.Seek(c.offset, c.origin), c.result);
        EXPECT_EQ(s.Position(), c.positionAfter);
    }
}

TEST(TextSource, ReadsFromWhereSeekLeftIt)
{
    TTextSource s("abcdef");
    char buffer[8] = {};
    ASSERT_EQ(s.Seek(2, 2), 4);
    EXPECT_EQ(s.Read(buffer, 8), 2);
    EXPECT_EQ(std::string(buffer, 2), "ef");
}

TEST(TextSource, WritesNothing)
{
    const char text[] = "abc";
    TTextSource s(text);
    EXPECT_EQ(s.Write("xyz", 3), 0);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_STREQ(text, "abc");
}

TEST(TextSource, EmptyText)
{
    TTextSource s("");
    char buffer[2];
    EXPECT_EQ(s.Read(buffer, 2), 0);
    EXPECT_EQ(s.Seek(0, 2), 0);
    EXPECT_EQ(s.Seek(1, 0), -1);
}

} // namespace
