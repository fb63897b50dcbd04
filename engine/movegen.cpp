#include "engine/movegen.h"

#include "engine/position.h"

namespace {

constexpr int kDirections[4][2] = {{+1, +1}, {+1, -1}, {-1, +1}, {-1, -1}};
// A man tries its jumps in this order, whatever its colour.
constexpr int kManCaptureDirections[4][2] = {{+1, -1}, {+1, +1}, {-1, -1}, {-1, +1}};

bool IsOpponent(char code, char side) {
  return side == kBlack ? (code == kWhiteMan || code == kWhiteKing)
                        : (code == kBlackMan || code == kBlackKing);
}

bool IsOwn(char code, char side) { return code == side || code == KingOf(side); }

// The moving piece has left its start square, so that square can be landed on and crossed.
bool IsFree(const Board& board, const Path& path, int row, int col) {
  const Square start = path.squares.front();
  return board.at(row, col) == kEmpty || (row == start.row && col == start.col);
}

Path SimpleMove(int row, int col, int toRow, int toCol) {
  Path path;
  path.squares.push_back({row, col});
  path.squares.push_back({toRow, toCol});
  return path;
}

// (value + 1, squares + landing, taken + jumped)
Path Continued(const Path& path, int jumpedRow, int jumpedCol, int landRow, int landCol) {
  Path next = path;
  ++next.value;
  next.squares.push_back({landRow, landCol});
  next.taken.push_back({jumpedRow, jumpedCol});
  return next;
}

}  // namespace

void MoveGenerator::GeneratePieceMoves(const Cell& cell, const Board& board, char side, PathList& out) const {
  if (cell.tag == kManTag)
    GenerateManMoves(cell, board, side, out);
  else if (cell.tag == kKingTag)
    GenerateKingMoves(cell, board, side, out);
}

void MoveGenerator::GenerateManMoves(const Cell& cell, const Board& board, char side, PathList& out) const {
  const int r = cell.row, c = cell.col;
  const int f = side == m_humanColour ? -1 : +1;
  for (int dc : {+1, -1})
    if (IsInside(r + f, c + dc) && board.at(r + f, c + dc) == kEmpty)
      out.push_back(SimpleMove(r, c, r + f, c + dc));
  Path start;
  start.squares.push_back({r, c});
  ExtendManCapture(out, start, board, side);
}

void MoveGenerator::GenerateKingMoves(const Cell& cell, const Board& board, char side, PathList& out) const {
  const int r = cell.row, c = cell.col;
  for (const auto& d : kDirections) {
    const int dr = d[0], dc = d[1];
    for (int k = 1; k <= 9; ++k) {
      const int qr = r + k * dr, qc = c + k * dc;
      if (!IsInside(qr, qc)) break;
      if (board.at(qr, qc) == kEmpty) {
        out.push_back(SimpleMove(r, c, qr, qc));
        continue;
      }
      const int nr = qr + dr, nc = qc + dc;
      if (IsOpponent(board.at(qr, qc), side) && IsInside(nr, nc) && board.at(nr, nc) == kEmpty) {
        Path capture = SimpleMove(r, c, nr, nc);
        capture.value = 1;
        capture.taken.push_back({qr, qc});
        out.push_back(capture);
        ExtendKingCapture(out, capture, dr, dc, board, side);
      }
      break;
    }
  }
}

void MoveGenerator::ExtendManCapture(PathList& out, const Path& path, const Board& board, char side) const {
  const Square at = path.squares.back();
  bool jumped = false;
  for (const auto& d : kManCaptureDirections) {
    const int mr = at.row + d[0], mc = at.col + d[1];
    const int lr = at.row + 2 * d[0], lc = at.col + 2 * d[1];
    if (!IsInside(lr, lc) || !SquareNotIn(path.taken, mr, mc)) continue;
    if (!IsFree(board, path, lr, lc) || !IsOpponent(board.at(mr, mc), side)) continue;
    jumped = true;
    ExtendManCapture(out, Continued(path, mr, mc, lr, lc), board, side);
  }
  // Only finished sequences count; the empty start path never does.
  if (!jumped && path.squares.size() > 1) out.push_back(path);
}

void MoveGenerator::ExtendKingCapture(PathList& out, const Path& path, int dr, int dc, const Board& board,
                                      char side) const {
  const Square at = path.squares.back();
  // Straight on: the next landing square along the line, then the capture at the end
  // of the free run. Later free squares are reached through the variant's own call,
  // so each landing square of a line is produced once per sequence.
  for (int k = 1; k <= 9; ++k) {
    const int qr = at.row + k * dr, qc = at.col + k * dc;
    if (!IsInside(qr, qc)) break;
    if (IsFree(board, path, qr, qc)) {
      if (k == 1) {
        Path variant = path;
        variant.squares.back() = {qr, qc};
        out.push_back(variant);
        ExtendKingCapture(out, variant, dr, dc, board, side);
      }
      continue;
    }
    const int nr = qr + dr, nc = qc + dc;
    if (IsOpponent(board.at(qr, qc), side) && SquareNotIn(path.taken, qr, qc) && IsInside(nr, nc) &&
        IsFree(board, path, nr, nc)) {
      Path capture = Continued(path, qr, qc, nr, nc);
      out.push_back(capture);
      ExtendKingCapture(out, capture, dr, dc, board, side);
    }
    break;
  }
  // Turning to either side; never back over the piece just taken.
  ScanKingTurn(out, path, dr, -dc, board, side);
  ScanKingTurn(out, path, -dr, dc, board, side);
}

void MoveGenerator::ScanKingTurn(PathList& out, const Path& path, int dr, int dc, const Board& board,
                                 char side) const {
  const Square at = path.squares.back();
  for (int k = 1; k <= 9; ++k) {
    const int qr = at.row + k * dr, qc = at.col + k * dc;
    if (!IsInside(qr, qc)) return;
    if (IsFree(board, path, qr, qc)) continue;
    const char code = board.at(qr, qc);
    if (IsOwn(code, side) || !SquareNotIn(path.taken, qr, qc)) return;
    if (IsOpponent(code, side)) {
      const int nr = qr + dr, nc = qc + dc;
      if (IsInside(nr, nc) && IsFree(board, path, nr, nc)) {
        Path capture = Continued(path, qr, qc, nr, nc);
        out.push_back(capture);
        ExtendKingCapture(out, capture, dr, dc, board, side);
      }
    }
    return;
  }
}

void MoveGenerator::GenerateMoves(const PieceList& white, const PieceList& black, const Board& board,
                                  char side, PathList& result, PathList& scratch) const {
  result.clear();
  std::size_t greatest = 0;
  for (const Cell& cell : side == kBlack ? black : white) {
    scratch.clear();
    GeneratePieceMoves(cell, board, side, scratch);
    for (const Path& path : scratch) {
      const std::size_t measure = path.taken.size();
      if (measure == greatest) result.push_back(path);
      if (measure > greatest) {
        result.clear();
        result.push_back(path);
        greatest = measure;
      }
    }
  }
}

PathList MoveGenerator::GenerateMoves(const PieceList& white, const PieceList& black, const Board& board,
                                      char side) const {
  PathList result, scratch;
  result.reserve(1000);
  scratch.reserve(1000);
  GenerateMoves(white, black, board, side, result, scratch);
  return result;
}
