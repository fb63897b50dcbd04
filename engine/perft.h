#pragma once
// Counting the tree of legal moves: every path of every legal list counts,
// duplicates included, each move carried out as the game carries it out.

#include <cstdint>

#include "engine/types.h"

struct PerftPosition {
  Board board;
  PieceList white;
  PieceList black;
};

std::uint64_t Perft(const PerftPosition& position, char side, char humanColour, int depth);
