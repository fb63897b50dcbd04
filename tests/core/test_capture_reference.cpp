// The legal moves checked against a second, independent statement of the capture rules on
// random positions: every sequence of jumps in which a man jumps an adjacent piece, a king
// flies over empty squares to a piece and lands on any empty square behind it, no piece is
// jumped twice, jumped pieces stay on the board until the end, and only complete sequences
// taking the greatest number of pieces are legal. The order is checked elsewhere; here the
// lists must hold the same paths, each as many times.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "board_fixture.h"
#include "engine/movegen.h"
#include "engine/notation.h"

namespace {

struct Reference {
  const Board& board;
  char side;
  char human;
  std::vector<std::string> out;

  bool Opponent(int r, int c) const {
    const char code = board.at(r, c);
    return side == kBlack ? code == kWhiteMan || code == kWhiteKing : code == kBlackMan || code == kBlackKing;
  }
  bool Free(const Path& p, int r, int c) const {
    return board.at(r, c) == kEmpty || Square{r, c} == p.squares[0];
  }
  bool Taken(const Path& p, int r, int c) const {
    return std::find(p.taken.begin(), p.taken.end(), Square{r, c}) != p.taken.end();
  }

  void Extend(const Path& p, bool king) {
    bool more = false;
    const Square at = p.squares.back();
    for (int dr : {-1, 1}) {
      for (int dc : {-1, 1}) {
        int r = at.row + dr, c = at.col + dc;
        if (king)
          while (IsInside(r, c) && Free(p, r, c)) r += dr, c += dc;
        if (!IsInside(r, c) || !Opponent(r, c) || Taken(p, r, c)) continue;
        for (int lr = r + dr, lc = c + dc; IsInside(lr, lc) && Free(p, lr, lc); lr += dr, lc += dc) {
          Path next = p;
          next.squares.push_back({lr, lc});
          next.taken.push_back({r, c});
          more = true;
          Extend(next, king);
          if (!king) break;
        }
      }
    }
    if (!more && !p.taken.empty()) out.push_back(FormatPath(p));
  }

  std::vector<std::string> Legal() {
    const int forward = side == human ? -1 : 1;
    std::vector<std::string> simple;
    for (int r = 0; r < kBoardSize; ++r) {
      for (int c = 0; c < kBoardSize; ++c) {
        const char code = board.at(r, c);
        if (code != side && code != KingOf(side)) continue;
        const bool king = code == KingOf(side);
        Path start;
        start.squares.push_back({r, c});
        Extend(start, king);
        for (int dr : {-1, 1}) {
          for (int dc : {-1, 1}) {
            if (!king && dr != forward) continue;
            for (int k = 1; IsInside(r + k * dr, c + k * dc) && board.at(r + k * dr, c + k * dc) == kEmpty;
                 ++k) {
              simple.push_back(FormatPath(MakePath({{r, c}, {r + k * dr, c + k * dc}})));
              if (!king) break;
            }
          }
        }
      }
    }
    if (out.empty()) return simple;
    auto takes = [](const std::string& m) { return std::count(m.begin(), m.end(), ',') + 1; };
    const auto most = takes(
        *std::max_element(out.begin(), out.end(), [&](auto& a, auto& b) { return takes(a) < takes(b); }));
    std::vector<std::string> best;
    for (const std::string& m : out)
      if (takes(m) == most) best.push_back(m);
    return best;
  }
};

Board RandomBoard(std::mt19937& random) {
  static constexpr char kCodes[] = {'B', 'N', 'D', 'M'};
  Board board = EmptyBoard();
  const int pieces = 4 + static_cast<int>(random() % 24);
  const bool kingRich = random() % 2 == 0;
  for (int i = 0; i < pieces; ++i) {
    const int square = static_cast<int>(random() % 50);
    const int row = square / 5, col = 2 * (square % 5) + (row % 2 == 0 ? 1 : 0);
    char code = kCodes[random() % 2];
    if (kingRich ? random() % 3 == 0 : random() % 12 == 0) code = KingOf(code);
    board.at(row, col) = code;
  }
  return board;
}

TEST(CaptureReference, SameLegalPathsOnRandomPositions) {
  std::mt19937 random(20261218);
  int captures = 0;
  for (int n = 0; n < 4000; ++n) {
    const Board board = RandomBoard(random);
    const char human = random() % 2 ? kWhite : kBlack;
    const char side = random() % 2 ? kWhite : kBlack;
    const GameState game = GameOn(board, human, side);
    std::vector<std::string> ours;
    for (const Path& p :
         MoveGenerator(human).GenerateMoves(game.m_whitePieces, game.m_blackPieces, board, side))
      ours.push_back(FormatPath(p));
    std::vector<std::string> theirs = Reference{board, side, human, {}}.Legal();
    captures += !theirs.empty() && theirs[0].find('x') != std::string::npos;
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    ASSERT_EQ(ours, theirs) << "position " << n;
  }
  EXPECT_GT(captures, 1000);  // the batch really exercises captures
}

}  // namespace
