#pragma once
// Every move of one piece, and the legal moves of a side under the rule that taking
// is compulsory and that the sequence taking the most pieces must be played.
//
// The order of the results is part of the rules of this program: the computer plays
// the first of equally good moves and the mouse takes the first path ending on the
// clicked square. Pieces come in list order; a man's simple moves (toward column + 1
// first) precede its captures; captures come in depth-first order of the search below.

#include "engine/types.h"

class MoveGenerator {
 public:
  // The human's men move toward row 0, the other colour's toward row 9.
  explicit MoveGenerator(char humanColour) : m_humanColour(humanColour) {}

  // Appends the piece's simple moves and complete capture sequences, before the
  // maximum-capture rule. A cell that is neither a man nor a king adds nothing.
  void GeneratePieceMoves(const Cell& cell, const Board& board, char side, PathList& out) const;

  // Appends the complete capture sequences of a man continuing the given path.
  void ExtendManCapture(PathList& out, const Path& path, const Board& board, char side) const;

  // Appends every capture path of a king that has just landed on the last square of
  // the given path after jumping in direction (dr, dc), with all its landing variants.
  void ExtendKingCapture(PathList& out, const Path& path, int dr, int dc, const Board& board,
                         char side) const;

  // The legal moves of a side: black's pieces when side is "N", white's otherwise.
  // `scratch` holds one piece's moves at a time; passing the same lists again reuses
  // their room, so a search allocates nothing once they have grown.
  void GenerateMoves(const PieceList& white, const PieceList& black, const Board& board, char side,
                     PathList& result, PathList& scratch) const;
  PathList GenerateMoves(const PieceList& white, const PieceList& black, const Board& board, char side) const;

  char humanColour() const { return m_humanColour; }

 private:
  void GenerateManMoves(const Cell& cell, const Board& board, char side, PathList& out) const;
  void GenerateKingMoves(const Cell& cell, const Board& board, char side, PathList& out) const;
  void ScanKingTurn(PathList& out, const Path& path, int dr, int dc, const Board& board, char side) const;

  char m_humanColour;
};
