#include <gtest/gtest.h>

#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/Diagnostics.h"

namespace {

// Records what reaches the stream between two flushes: one entry per write
// the program makes to its standard error.
class TWriteRecorder : public std::streambuf {
public:
    std::vector<std::string> writes;

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        pending_.append(s, static_cast<size_t>(n));
        return n;
    }
    int overflow(int c) override
    {
        pending_ += static_cast<char>(c);
        return c;
    }
    int sync() override
    {
        if (!pending_.empty())
            writes.push_back(pending_);
        pending_.clear();
        return 0;
    }

private:
    std::string pending_;
};

TEST(Diagnostics, ALineIsOneWrite)
{
    TWriteRecorder recorder;
    std::ostream err(&recorder);
    WriteDiagnostic(err, "vantle-cli: one\n");
    WriteDiagnostic(err, "vantle-cli: two\n");
    EXPECT_EQ(recorder.writes,
              (std::vector<std::string>{"vantle-cli: one\n", "vantle-cli: two\n"}));
}

TEST(Diagnostics, BatchesHoldWholeLinesOnly)
{
    TWriteRecorder recorder;
    std::ostream err(&recorder);
    std::string all;
    {
        TDiagnosticBuffer buffer(err);
        for (int i = 0; i < 3000; ++i) {
            // Lines of varying length, one far longer than a batch.
            std::string line = "p.asm:" + std::to_string(i + 1) +
                               ":1: error: " + std::string(static_cast<size_t>(i % 97), 'x') + "\n";
            if (i == 1500)
                line = std::string(3 * TDiagnosticBuffer::BatchSize, 'y') + "\n";
            all += line;
            buffer.Add(line);
        }
    }
    ASSERT_GT(recorder.writes.size(), 1u);
    std::string joined;
    for (const std::string& w : recorder.writes) {
        EXPECT_EQ(w.back(), '\n');
        // Only a single line may exceed a batch.
        if (w.size() > TDiagnosticBuffer::BatchSize) {
            EXPECT_EQ(w.find('\n'), w.size() - 1);
        }
        joined += w;
    }
    EXPECT_EQ(joined, all);
    EXPECT_LT(recorder.writes.size(), all.size() / 1000);
}

TEST(Diagnostics, WriteDecimalGivesTheDigits)
{
    const struct {
        int Value;
        const char* Text;
    } cases[] = {
        {0, "0"},
        {7, "7"},
        {10, "10"},
        {99, "99"},
        {100, "100"},
        {1001, "1001"},
        {9100000, "9100000"},
        {999999999, "999999999"},
        {1000000000, "1000000000"},
        {2147483647, "2147483647"},
        {-1, "-1"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        char digits[16];
        const char* end = WriteDecimal(digits, c.Value);
        EXPECT_EQ(std::string(digits, static_cast<std::size_t>(end - digits)), c.Text);
    }
}

TEST(Diagnostics, DecimalTextFollowsAnyOrderOfValues)
{
    // Mostly counted up by one, with jumps, repeats and carries.
    const int values[] = {1,   2,          3,          9,          10,   11,      11,      99,
                          100, 5,          999,        1000,       1001, 0,       1,       -3,
                          -2,  2147483646, 2147483647, 2147483647, 8,    9999999, 10000000};
    TDecimalText text;
    for (int v : values) {
        SCOPED_TRACE(v);
        char room[TDecimalText::Room + 4];
        const char* end = text.Write(room, v);
        EXPECT_EQ(std::string(room, static_cast<std::size_t>(end - room)), std::to_string(v));
    }
}

// Counting up one by one carries through every digit position.
TEST(Diagnostics, DecimalTextCountsUpThroughEveryCarry)
{
    const struct {
        int From, To;
    } runs[] = {{0, 120000},
                {1099990, 1100010},
                {9999990, 10000010},
                {99999990, 100000010},
                {2147483600, 2147483647}};
    for (const auto& r : runs) {
        TDecimalText text;
        for (int v = r.From;; ++v) {
            char room[TDecimalText::Room + 4];
            const char* end = text.Write(room, v);
            ASSERT_EQ(std::string(room, static_cast<std::size_t>(end - room)), std::to_string(v));
            if (v == r.To)
                break;
        }
    }
}

} // namespace
