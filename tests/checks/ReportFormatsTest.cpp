// The machine-read formats, read back by real parsers.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include "checks/CheckReports.h"
#include "checks/CheckTestSupport.h"

namespace {

// Gives the tests four submissions of five cases each, in a fixed order that they index by number:
// 0 correct, 1 wrong, 2 endless, 3 not assembling. The first three are really run and judged; the
// last is put together by hand.
class ReportFormatsTest : public testing::Test {
protected:
    // The outcomes keep pointers into Checks.cases, so Checks is filled first and its cases must
    // not be moved or replaced afterwards. Changing a case in place is fine.
    void SetUp() override
    {
        Checks = ParseCheckFile(SumChecks, "sum.toml");
        for (const char* source : {SumCorrect, SumWrong, SumEndless}) {
            TSubmissionOutcome s;
            // This compares addresses, not text, which works because the list holds these very
            // arrays. The third name contains <, & and > so that the XML report has to escape
            // them.
            s.file = source == SumCorrect ? "good.asm"
                     : source == SumWrong ? "wrong.asm"
                                          : "endless <&>.asm";
            const TProgramImage image = AssembleImage(source);
            for (const TCheckCase& c : Checks.cases) {
                TCaseOutcome o;
                o.checkCase = &c;
                o.run = RunCase(image, c);
                o.failures = Judge(c, o.run);
                o.ran = true;
                s.cases.push_back(o);
            }
            Outcomes.push_back(s);
        }
        // A submission that does not assemble.
        TSubmissionOutcome broken;
        broken.file = "broken.asm";
        broken.problems = {"broken.asm:1:11: error: Unexpected end of line. Expected: ','"};
        for (const TCheckCase& c : Checks.cases) {
            TCaseOutcome o;
            o.checkCase = &c;
            // ran is not set, and the case carries the assembler message as a failure of
            // "program". The formats tell such cases apart: JUnit gives an error instead of a
            // failure, JSON a null result.
            o.failures.push_back({"program", "a program that assembles", broken.problems[0]});
            broken.cases.push_back(o);
        }
        Outcomes.push_back(broken);
    }
    TCheckFile Checks;
    TOutcomes Outcomes;
};

// The totals follow from the fixture: 4 * 5 = 20 cases, 2 failures of the wrong solution plus 5 of
// the endless one make 7, and the broken submission adds 5 errors.
TEST_F(ReportFormatsTest, JunitIsWellFormedWithASuitePerSubmission)
{
    QXmlStreamReader xml(QByteArray::fromStdString(JunitReport(Checks, Outcomes)));
    int suites = 0, cases = 0, failures = 0, errors = 0;
    QStringList failedNames;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"testsuites") {
            EXPECT_EQ(xml.attributes().value("tests").toInt(), 20);
            EXPECT_EQ(xml.attributes().value("failures").toInt(), 7);
            // The submission that does not assemble: errors, not failures.
            EXPECT_EQ(xml.attributes().value("errors").toInt(), 5);
        } else if (xml.name() == u"testsuite") {
            ++suites;
        } else if (xml.name() == u"testcase") {
            ++cases;
            EXPECT_FALSE(xml.attributes().value("classname").isEmpty());
            // Common readers of JUnit files split a classname at its dots into packages, so a
            // plain "good.asm" would fail here.
            EXPECT_FALSE(xml.attributes().value("classname").contains('.'));
            bool isNumber = false;
            EXPECT_GE(xml.attributes().value("time").toDouble(&isNumber), 0);
            EXPECT_TRUE(isNumber);
        } else if (xml.name() == u"error") {
            ++errors;
            EXPECT_TRUE(xml.readElementText().contains("broken.asm:1:11: error:"));
        } else if (xml.name() == u"failure") {
            ++failures;
            // The attribute is read before readElementText, which moves the reader on to the end
            // tag.
            EXPECT_FALSE(xml.attributes().value("message").isEmpty());
            failedNames << xml.readElementText();
        }
    }
    // atEnd is also true after a parse error, so the loop alone does not prove the document
    // well-formed, and the counts would mislead.
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(suites, 4);
    EXPECT_EQ(cases, 20);
    EXPECT_EQ(failures, 7);
    EXPECT_EQ(errors, 5);
    // The parser has undone the escaping, so the raw "<" must be back: 0Ch + 30h = 3Ch, where "C"
    // was due.
    EXPECT_TRUE(failedNames.join('\n').contains("expected \"AC\", got \":<\""));
    EXPECT_TRUE(failedNames.join('\n').contains("endless loop: the state at step 2"));
}

// Submissions and cases are addressed by their place in the fixture; case 1 is the first input of
// "digits above 9", 3C + 70.
TEST_F(ReportFormatsTest, JsonHoldsEverything)
{
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray::fromStdString(JsonReport(Checks, Outcomes)), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = doc.object();
    EXPECT_EQ(root["max_score"].toDouble(), 8);
    const QJsonArray submissions = root["submissions"].toArray();
    ASSERT_EQ(submissions.size(), 4);
    EXPECT_EQ(submissions[0].toObject()["score"].toDouble(), 8);
    EXPECT_TRUE(submissions[0].toObject()["passed"].toBool());
    const QJsonObject endlessCase = submissions[2].toObject()["cases"].toArray()[0].toObject();
    EXPECT_EQ(endlessCase["result"].toString(), "loop");
    // The loop consists of the addi into RF and the jump back, hence length 2 and writes_output.
    EXPECT_EQ(endlessCase["loop"].toObject()["length"].toInt(), 2);
    EXPECT_TRUE(endlessCase["loop"].toObject()["writes_output"].toBool());
    const QJsonObject wrongCase = submissions[1].toObject()["cases"].toArray()[1].toObject();
    EXPECT_EQ(wrongCase["output"].toString(), ":<");
    EXPECT_EQ(wrongCase["failures"].toArray()[0].toObject()["what"].toString(), "output");
    EXPECT_EQ(submissions[3].toObject()["problems"].toArray().size(), 1);
    // Qt gives an undefined value for a missing key, and isNull is false for that, so the key has
    // to be there with a null.
    EXPECT_TRUE(submissions[3].toObject()["cases"].toArray()[0].toObject()["result"].isNull());
}

// This format takes one submission per report, so a document is made and parsed for each of the
// four.
TEST_F(ReportFormatsTest, GradescopeHasScoreAndTests)
{
    for (const TSubmissionOutcome& s : Outcomes) {
        SCOPED_TRACE(s.file);
        QJsonParseError error;
        const QJsonDocument doc =
            QJsonDocument::fromJson(QByteArray::fromStdString(GradescopeReport(Checks, s)), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        const QJsonObject root = doc.object();
        EXPECT_EQ(root["score"].toDouble(), s.Score());
        const QJsonArray tests = root["tests"].toArray();
        ASSERT_EQ(tests.size(), 5);
        double sum = 0;
        for (const QJsonValue& t : tests) {
            const QJsonObject test = t.toObject();
            EXPECT_FALSE(test["name"].toString().isEmpty());
            EXPECT_TRUE(test["score"].isDouble());
            EXPECT_TRUE(test["max_score"].isDouble());
            EXPECT_TRUE(test["output"].isString());
            sum += test["max_score"].toDouble();
        }
        EXPECT_EQ(sum, 8);
        EXPECT_EQ(root["output_format"].toString(), "text");
        EXPECT_EQ(root["test_output_format"].toString(), "text");
        EXPECT_FALSE(root.contains("visibility")); // Gradescope's own default
    }
}

// "later" names no visibility and must take after_published from the top of the file, which also
// appears at the root of the report. The other three keep their own.
TEST(ReportVisibility, GradescopeGetsEachCasesVisibilityOverTheFilesDefault)
{
    const TCheckFile checks = ParseCheckFile(R"(visibility = "after_published"
[[case]]
name = "shown"
visibility = "visible"
[[case]]
name = "later"
[[case]]
name = "secret"
visibility = "hidden"
[[case]]
name = "after"
visibility = "after_due_date"
)",
                                             "v.toml");
    // The cases expect nothing beyond the default, so a lone halt passes them all.
    const TSubmissionOutcome s = CheckImage(checks, AssembleImage("halt\n"), "a.asm");
    const QJsonObject root =
        QJsonDocument::fromJson(QByteArray::fromStdString(GradescopeReport(checks, s))).object();
    EXPECT_EQ(root["visibility"].toString(), "after_published");
    QStringList seen;
    for (const QJsonValue& t : root["tests"].toArray()) {
        seen << t.toObject()["visibility"].toString();
        EXPECT_EQ(t.toObject()["status"].toString(), "passed");
    }
    EXPECT_EQ(seen, QStringList({"visible", "after_published", "hidden", "after_due_date"}));
}

// A student reads why a case failed in whatever the school's service shows:
// its description and its set-up are in every format.
TEST_F(ReportFormatsTest, EveryFormatShowsAFailedCasesDescriptionAndSetup)
{
    // Set after SetUp has run; the outcomes see it through their pointers to the cases.
    Checks.cases[1].description = "Sums above 9 need letters";
    const TSubmissionOutcome& wrong = Outcomes[1];
    // The first four formats take the whole list, Gradescope just the wrong solution. The human
    // report has to stay first, as it is read again by index below.
    const struct {
        const char* format;
        std::string report;
    } reports[] = {
        {"human", HumanReport(Checks, Outcomes)},        {"json", JsonReport(Checks, Outcomes)},
        {"junit", JunitReport(Checks, Outcomes)},        {"tap", TapReport(Checks, Outcomes)},
        {"gradescope", GradescopeReport(Checks, wrong)},
    };
    for (const auto& r : reports) {
        SCOPED_TRACE(r.format);
        // These are the two inputs that the wrong solution fails, sums AC and FF, whose digits are
        // above 9.
        EXPECT_NE(r.report.find("R1 = 3C, R2 = 70"), std::string::npos) << r.report;
        EXPECT_NE(r.report.find("R1 = 80, R2 = 7F"), std::string::npos);
        EXPECT_NE(r.report.find("Sums above 9 need letters"), std::string::npos);
    }
    // Pins the layout of the block: the number of the input in brackets, points won out of 2, then
    // description, set-up and failure in this order.
    EXPECT_NE(reports[0].report.find("  FAIL  digits above 9 [1] (0/2)\n"
                                     "        Sums above 9 need letters\n"
                                     "        set-up: R1 = 3C, R2 = 70\n"
                                     "        output: expected \"AC\", got \":<\""),
              std::string::npos)
        << reports[0].report;
}

// Everything is in hexadecimal without a prefix. RF = 00 is listed although it is zero, because
// the set-up names it. Cells 80, 81 and 82 follow each other and become one range with three
// values, while 90 stands apart.
TEST(SetupText, NamesEachCellAndJoinsNeighbouringAddresses)
{
    TSetup setup;
    EXPECT_EQ(SetupText(setup), "none (the program as loaded)");
    setup.pc = 0x10;
    setup.registers = {{1, 0x3C}, {15, 0}};
    setup.memory = {{0x80, 1}, {0x81, 2}, {0x82, 0xFF}, {0x90, 7}};
    EXPECT_EQ(SetupText(setup), "PC = 10, R1 = 3C, RF = 00, 80-82 = 01 02 FF, 90 = 07");
}

} // namespace
