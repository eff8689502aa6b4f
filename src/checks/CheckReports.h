#pragma once
// What `vantle-cli check` and the Check window show: one report of every
// submission's cases in several formats and a CSV summary.
#include <string>
#include <vector>

#include "checks/CheckFile.h"
#include "checks/CheckRunner.h"

using TOutcomes = std::vector<TSubmissionOutcome>;

// Per submission, per case: pass or fail, and for a failure what was
// expected and what happened.
std::string HumanReport(const TCheckFile& checks, const TOutcomes& outcomes);
// Everything, as one JSON object.
std::string JsonReport(const TCheckFile& checks, const TOutcomes& outcomes);
// JUnit XML: a test suite per submission, a test case per case.
std::string JunitReport(const TCheckFile& checks, const TOutcomes& outcomes);
// TAP version 13: one test line per submission and case.
std::string TapReport(const TCheckFile& checks, const TOutcomes& outcomes);
// Gradescope's results.json for one submission.
std::string GradescopeReport(const TCheckFile& checks, const TSubmissionOutcome& outcome);
// submission,score,max_score, then one column of points per case.
std::string CsvSummary(const TCheckFile& checks, const TOutcomes& outcomes);

// "R1 = 3C, R2 = 70, 80-81 = 01 02": how a case starts.
std::string SetupText(const TSetup& setup);
// "3", "1.5": points as people write them.
std::string PointsText(double points);
// "expected X, got Y" for one failure.
std::string FailureText(const TFailure& failure);
