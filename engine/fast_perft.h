#pragma once
// Perft on the fast generator: the same counts as Perft, every path of every legal list
// counted (a king's captures in every order and with every touch-down it may choose),
// the last ply counted without making its moves.

#include <cstdint>

#include "engine/fast_board.h"

std::uint64_t FastPerft(const fast::Position& position, char side, char humanColour, int depth);
