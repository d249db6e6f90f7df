/*
 * Checks rtf_text::GroupDepth against one table of RTF texts, one named test per row. The expected
 * depths count neither escaped braces nor the four bytes after "\bin4" as groups, and they give 0
 * for an empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/case_name.h"
#include "ui/rtf_text.h"

namespace {

struct DepthCase {
  const char* name;
  std::string rtf;
  size_t depth;
};

// "Unbalanced" expects 3: the two leading closing braces must not drive the count below zero
// before the three opening braces. "DeepTrap" expects 41: forty nested groups inside the outer
// one.
const DepthCase kDepthCases[] = {
    {"Plain", "{\\rtf1 text}", 1},
    {"Nested", "{\\rtf1{\\b{\\i x}}{y}}", 3},
    {"Siblings", "{\\rtf1{a}{b}{c}}", 2},
    {"EscapedBraces", "{\\rtf1 \\{\\{\\{ \\} x}", 1},
    {"EscapedBackslashBeforeBrace", "{\\rtf1 \\\\{x}}", 2},
    {"BinaryBytesAreNoGroups", std::string("{\\rtf1{\\bin4 {{{{}x}"), 2},
    {"BinaryWithoutNumberIsAWord", "{\\rtf1\\bin{x}}", 2},
    {"Unbalanced", "}}{\\rtf1{{x", 3},
    {"Empty", "", 0},
    {"DeepTrap", "{\\rtf1" + std::string(40, '{') + "x" + std::string(40, '}') + "}", 41},
};

class RtfGroupDepth : public testing::TestWithParam<DepthCase> {};

TEST_P(RtfGroupDepth, CountsTheDeepestGroupByTheRtfRules) {
  EXPECT_EQ(rtf_text::GroupDepth(GetParam().rtf), GetParam().depth);
}

INSTANTIATE_TEST_SUITE_P(Texts, RtfGroupDepth, testing::ValuesIn(kDepthCases),
                         CaseName<DepthCase>);

}  // namespace
