#pragma once
// The two static evaluations on bitboards, giving exactly what EvaluateMaterial and
// EvaluateStyled give for the same position: counts of men and kings by popcount, the
// advancement bonus by row, and the rear cover by shifting a side's pieces one step
// back onto the pieces they cover.

#include "ai/evaluation.h"
#include "engine/fast_board.h"

class FastEvaluator {
 public:
  explicit FastEvaluator(const EvaluationStyle& style);

  bool IsStyled() const { return m_styled; }

  // White-positive, as Evaluate.
  int operator()(const fast::Position& position) const {
    return m_styled ? Styled(position) : Material(position);
  }

  // How much the evaluation changes when a side makes a simple move (no capture) from
  // `from` to `to`, crowning its man when `crowns`: the same as evaluating the position
  // after it, but looking only at the squares the move touches.
  int SimpleMoveChange(const fast::Position& position, bool black, int from, int to, bool crowns) const;

 private:
  static int Base(const fast::Position& position);
  static int Material(const fast::Position& position);
  int Styled(const fast::Position& position) const;
  int Advance(fast::Bits men, const int* bonusByRow) const;
  int Cover(fast::Bits pieces, fast::Bits firstBranch, int backShiftA, int backShiftB) const;

  bool m_styled;
  bool m_aggressivity;
  bool m_defence;
  int m_whiteBonus[kBoardSize];  // by row
  int m_blackBonus[kBoardSize];
  int m_whiteBonusAt[fast::kBits];  // by square
  int m_blackBonusAt[fast::kBits];
  fast::Bits m_whiteFirstBranch;  // edge columns and white's back row
  fast::Bits m_blackFirstBranch;
  int m_whiteBack[2];  // shifts that bring the squares behind a white piece onto it
  int m_blackBack[2];
  // By square: the two squares diagonally behind it and in front of it, for each side.
  fast::Bits m_whiteBehind[fast::kBits], m_blackBehind[fast::kBits];
  fast::Bits m_whiteInFront[fast::kBits], m_blackInFront[fast::kBits];
};
