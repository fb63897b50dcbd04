#include "engine/fast_movegen.h"

#include <bit>

namespace fast {

namespace {

// The squares beyond each square in each direction, up to the edge of the board.
struct RayTable {
  Bits ray[kBits][4];
  constexpr RayTable() : ray{} {
    for (int bit = 0; bit < kBits; ++bit)
      for (int dir = 0; dir < 4; ++dir)
        for (int q = kSteps.next[bit][dir]; q >= 0; q = kSteps.next[q][dir]) ray[bit][dir] |= Bit(q);
  }
};
inline constexpr RayTable kRays{};

// The nearest square of `squares` along the line from `at` in direction `dir`, or -1.
inline int Nearest(int at, int dir, Bits squares) {
  const Bits on = kRays.ray[at][dir] & squares;
  if (!on) return -1;
  // The lines toward higher bits meet their nearest square at the lowest bit.
  return kShift[dir] > 0 ? LowestBit(on) : 63 - std::countl_zero(on);
}

// Collects the capture sequences of one side, keeping only those that take the most.
// The pieces jumped stay on the board until the move is over: they block every line,
// and only the moving piece's own start square counts as free while it is away.
class CaptureSearch {
 public:
  CaptureSearch(Bits opponents, Bits occupied, MoveList& out) : m_opponents(opponents), m_occupied(occupied), m_out(out) {}

  void FromMan(int start) {
    Begin(start);
    ExtendMan(start, 0, false);
  }

  void FromKing(int start) {
    Begin(start);
    for (int dir = 0; dir < 4; ++dir) {
      const int q = Nearest(start, dir, ~m_free);
      if (q < 0 || !(m_opponents & Bit(q))) continue;
      const int land = Step(q, dir);
      if (land < 0 || !IsFree(land)) continue;
      Emit(land, Bit(q), 1);
      ExtendKing(land, dir, Bit(q), 1);
    }
  }

  int greatest() const { return m_greatest; }

 private:
  void Begin(int start) {
    m_start = start;
    m_free = ~(m_occupied & ~Bit(start)) & kBoardMask;
  }
  bool IsFree(int bit) const { return (m_free >> bit) & 1; }
  bool CanTake(int bit, Bits taken) const { return ((m_opponents & ~taken) >> bit) & 1; }

  void Emit(int to, Bits taken, std::uint64_t count) {
    const int measure = PopCount(taken);
    if (measure > m_greatest) {
      m_out.clear();
      m_greatest = measure;
    }
    if (measure == m_greatest) m_out.push_back({taken, count, static_cast<std::uint8_t>(m_start), static_cast<std::uint8_t>(to)});
  }

  // A man jumps two squares at a time in all four directions; only a sequence that
  // cannot go on is a move.
  void ExtendMan(int at, Bits taken, bool started) {
    bool jumped = false;
    for (int dir = 0; dir < 4; ++dir) {
      const int over = Step(at, dir);
      if (over < 0 || !CanTake(over, taken)) continue;
      const int land = Step(over, dir);
      if (land < 0 || !IsFree(land)) continue;
      jumped = true;
      ExtendMan(land, taken | Bit(over), true);
    }
    if (!jumped && started) Emit(at, taken, 1);
  }

  // A king that has just landed on `at` after a jump in direction `dir` may stop on any
  // free square further along the line, and from each of them take a piece to either
  // side; it may also take the next piece straight on. MoveGenerator lists that straight
  // capture once for every square of the line it could have stopped on, so its count
  // grows by the number of those squares.
  void ExtendKing(int at, int dir, Bits taken, std::uint64_t count) {
    int stops[kBoardSize];
    int stopCount = 0;
    stops[stopCount++] = at;
    int q = Step(at, dir);
    while (q >= 0 && IsFree(q)) {
      Emit(q, taken, count);
      stops[stopCount++] = q;
      q = Step(q, dir);
    }
    for (int i = 0; i < stopCount; ++i) {
      TurnFrom(stops[i], SameRowTurn(dir), taken, count);
      TurnFrom(stops[i], SameColTurn(dir), taken, count);
    }
    if (q < 0 || !CanTake(q, taken)) return;
    const int land = Step(q, dir);
    if (land < 0 || !IsFree(land)) return;
    const std::uint64_t straight = count * static_cast<std::uint64_t>(stopCount);
    Emit(land, taken | Bit(q), straight);
    ExtendKing(land, dir, taken | Bit(q), straight);
  }

  void TurnFrom(int at, int dir, Bits taken, std::uint64_t count) {
    const int q = Nearest(at, dir, ~m_free);
    if (q < 0 || !CanTake(q, taken)) return;
    const int land = Step(q, dir);
    if (land < 0 || !IsFree(land)) return;
    Emit(land, taken | Bit(q), count);
    ExtendKing(land, dir, taken | Bit(q), count);
  }

  const Bits m_opponents;
  const Bits m_occupied;
  MoveList& m_out;
  Bits m_free = 0;
  int m_start = 0;
  int m_greatest = 1;  // a capture takes at least one piece
};

// The men of `men` that have a piece of `opponents` next to them with an empty square behind.
Bits MenThatCanTake(Bits men, Bits opponents, Bits empty) {
  Bits takers = 0;
  for (const int shift : kShift) takers |= men & Shift(opponents & Shift(empty, -shift), -shift);
  return takers;
}

// Whether the king on `from` sees, along a line of empty squares in direction `dir`, a
// piece of `opponents` with an empty square right behind it: its first capture.
inline bool KingCanTakeAlong(int from, int dir, Bits opponents, Bits empty) {
  const int first = Nearest(from, dir, ~empty);
  if (first < 0 || !(opponents & Bit(first))) return false;
  const int behind = Step(first, dir);
  return behind >= 0 && (empty & Bit(behind));
}

// Whether a king of `kings` can take: one look along each of its four lines.
bool KingsCanTake(Bits kings, Bits opponents, Bits empty) {
  for (Bits rest = kings; rest; rest &= rest - 1) {
    const int from = LowestBit(rest);
    if (KingCanTakeAlong(from, 0, opponents, empty) || KingCanTakeAlong(from, 1, opponents, empty) ||
        KingCanTakeAlong(from, 2, opponents, empty) || KingCanTakeAlong(from, 3, opponents, empty))
      return true;
  }
  return false;
}

void AddSimple(MoveList& out, int from, int to) {
  out.push_back({0, 1, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to)});
}

}  // namespace

void Generator::Generate(const Position& position, char side, MoveList& out) const {
  GenerateCaptures(position, side, out);
  if (out.empty()) GenerateSimpleMoves(position, side, out);
}

void Generator::GenerateCaptures(const Position& position, char side, MoveList& out) const {
  out.clear();
  const bool black = side == kBlack;
  const Bits own = black ? position.black : position.white;
  const Bits opponents = black ? position.white : position.black;
  const Bits occupied = position.white | position.black;
  const Bits ownKings = own & position.kings;
  const Bits ownMen = own & ~position.kings;
  // A piece that cannot take at once takes nothing at all.
  const Bits empty = ~occupied & kBoardMask;
  const Bits pieces =
      MenThatCanTake(ownMen, opponents, empty) | (ownKings && KingsCanTake(ownKings, opponents, empty) ? ownKings : 0);
  if (!pieces) return;
  CaptureSearch search(opponents, occupied, out);
  for (Bits rest = pieces; rest; rest &= rest - 1) {
    const int from = LowestBit(rest);
    if (position.kings & Bit(from))
      search.FromKing(from);
    else
      search.FromMan(from);
  }
}

void Generator::GenerateSimpleMoves(const Position& position, char side, MoveList& out) const {
  const Bits own = side == kBlack ? position.black : position.white;
  const Bits empty = ~(position.white | position.black) & kBoardMask;
  const int firstDir = MovesUp(side) ? 2 : 0;
  const int shiftA = kShift[firstDir], shiftB = kShift[firstDir + 1];
  const Bits kings = own & position.kings;
  const Bits stepA = own & ~position.kings & Shift(empty, -shiftA);  // men with the square ahead free
  const Bits stepB = own & ~position.kings & Shift(empty, -shiftB);
  // Piece by piece in board order: the search finds its cut-offs sooner this way.
  for (Bits pieces = kings | stepA | stepB; pieces; pieces &= pieces - 1) {
    const int from = LowestBit(pieces);
    const Bits piece = Bit(from);
    if (kings & piece) {
      for (int dir = 0; dir < 4; ++dir)
        for (int to = Step(from, dir); to >= 0 && (empty & Bit(to)); to = Step(to, dir)) AddSimple(out, from, to);
      continue;
    }
    if (stepA & piece) AddSimple(out, from, from + shiftA);
    if (stepB & piece) AddSimple(out, from, from + shiftB);
  }
}

bool Generator::CanTake(const Position& position, char side) const {
  const bool black = side == kBlack;
  const Bits own = black ? position.black : position.white;
  const Bits opponents = black ? position.white : position.black;
  const Bits empty = ~(position.white | position.black) & kBoardMask;
  return MenThatCanTake(own & ~position.kings, opponents, empty) ||
         ((own & position.kings) && KingsCanTake(own & position.kings, opponents, empty));
}

Generator::SimpleMoveKinds Generator::SimpleMovesOf(const Position& position, char side) const {
  const Bits own = side == kBlack ? position.black : position.white;
  const Bits empty = ~(position.white | position.black) & kBoardMask;
  const int firstDir = MovesUp(side) ? 2 : 0;
  const Bits men = own & ~position.kings;
  const Bits targets = (Shift(men, kShift[firstDir]) | Shift(men, kShift[firstDir + 1])) & empty;
  Bits kingSteps = 0;
  for (const int shift : kShift) kingSteps |= Shift(own & position.kings, shift) & empty;
  return {(targets & PromotionRow(side)) != 0, ((targets & ~PromotionRow(side)) | kingSteps) != 0};
}

std::uint64_t Generator::CountPaths(const Position& position, char side, MoveList& scratch) const {
  GenerateCaptures(position, side, scratch);
  std::uint64_t total = 0;
  if (!scratch.empty()) {
    for (const Move& move : scratch) total += move.count;
    return total;
  }
  const bool black = side == kBlack;
  const Bits own = black ? position.black : position.white;
  const Bits empty = ~(position.white | position.black) & kBoardMask;
  const Bits men = own & ~position.kings;
  const int firstDir = MovesUp(side) ? 2 : 0;
  total += static_cast<std::uint64_t>(PopCount(Shift(men, kShift[firstDir]) & empty) +
                                      PopCount(Shift(men, kShift[firstDir + 1]) & empty));
  for (Bits kings = own & position.kings; kings; kings &= kings - 1) {
    const int from = LowestBit(kings);
    for (int dir = 0; dir < 4; ++dir)
      for (int to = Step(from, dir); to >= 0 && (empty & Bit(to)); to = Step(to, dir)) ++total;
  }
  return total;
}

Position Generator::Apply(const Position& position, const Move& move, char side) const {
  const bool black = side == kBlack;
  Position next = position;
  Bits& own = black ? next.black : next.white;
  Bits& opponents = black ? next.white : next.black;
  const Bits from = Bit(move.from), to = Bit(move.to);
  const bool king = (position.kings & from) != 0;
  // Leave the start first: a sequence may end where it began.
  own = (own & ~from) | to;
  next.kings &= ~from;
  if (king || (to & PromotionRow(side))) next.kings |= to;
  opponents &= ~move.taken;
  next.kings &= ~move.taken;
  return next;
}

}  // namespace fast
