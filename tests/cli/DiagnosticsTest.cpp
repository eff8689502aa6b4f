/*
 * Checks how diagnostics are cut into writes on the error stream. A recording stream buffer stands
 * in for standard error: text gathers in it until a flush, which closes one entry. The tests then
 * compare the entries with the lines that were sent, both for single lines and for lines collected
 * in a TDiagnosticBuffer.
 */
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
    // No put area is set up, so single characters arrive here and longer text in xsputn; both must
    // append to the same pending text to keep the order.
    int overflow(int c) override
    {
        pending_ += static_cast<char>(c);
        return c;
    }
    int sync() override
    {
        // A flush with nothing pending adds no entry, so a recorded write is never empty and
        // back() may be called on it.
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
        // The inner scope ends the buffer's life before the checks, so that what it still holds is
        // handed on.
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
    // The ordinary lines average about 70 bytes, so one write per line, 3000 in all, would fail
    // this.
    EXPECT_LT(recorder.writes.size(), all.size() / 1000);
}

} // namespace
