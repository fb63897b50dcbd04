#pragma once
// A position written in FEN, for tests that start from one.

#include <gtest/gtest.h>

#include <string>

#include "game/fen.h"

inline StandardPosition Fen(const std::string& text) {
  StandardPosition position;
  std::string error;
  EXPECT_TRUE(ParseFen(text, position, error)) << text << ": " << error;
  return position;
}
