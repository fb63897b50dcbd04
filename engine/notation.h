#pragma once
// The command-line tool's notation: a square as two digits, row then column ("65"),
// a path as its squares joined by "-", followed for a capture by "x" and the taken
// squares joined by ",": "52-34-16x43,25".

#include <string>

#include "engine/types.h"

std::string FormatSquare(const Square& square);
std::string FormatPath(const Path& path);
