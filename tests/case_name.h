// Names each case of a parameterised test after the `name` field of its parameters, so that test
// listings and CTest say which case ran:
//   INSTANTIATE_TEST_SUITE_P(Files, Loading, testing::ValuesIn(kCases), CaseName<LoadCase>);
#pragma once
#include <string>

#include <gtest/gtest.h>

template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.name);
}
