#pragma once
// The window side of the board (m_pClientDC): what the window shows is the off-screen
// image as it was last shown, stretched over the whole view, with whatever has been
// drawn straight onto the window since: rings, the frame under the pointer, the move
// hints, the end-of-game lines and the search's progress. Showing again wipes them.
//
// Qt paints a widget only inside its paint event. So showing and drawing on the window
// keep what is to be seen here and repaint the widget at once; the paint event presents
// it and does nothing else. The things drawn on the window are painted at the window's
// resolution through the mapping of the logical surface, not enlarged from a small
// picture.

#include <QImage>
#include <QRect>
#include <QTransform>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/flow_seams.h"

class QPainter;
class QWidget;
class COffscreenImage;

class BoardWindowLayer : public BoardWindow {
 public:
  BoardWindowLayer(QWidget& widget, const COffscreenImage& image, std::function<void()> requestRepaint)
      : m_widget(widget), m_image(image), m_requestRepaint(std::move(requestRepaint)) {}

  void Show() override;
  void DrawRing(const Box& box, Rgb colour) override;
  void DrawPointerFrame(Square square) override;
  void DrawMoveHints(const std::vector<std::vector<Point>>& moves) override;
  void DrawTextLine(Point topLeft, const std::string& text) override;
  void RequestRepaint() override { m_requestRepaint(); }

  // The text cut at its spaces into lines that each fit the logical width, as
  // DrawTextLine writes them; a word longer than the width has a line of its own.
  std::vector<std::string> Wrapped(const std::string& text, double width) const;

  // The share of the computer's search done, drawn until the next showing; none wipes it.
  void SetProgress(std::optional<double> share);

  // The paint event's work: the last frame shown and what was drawn on the window since.
  void Paint(QPainter& painter, const QRect& region);
  // Inside a repaint that showing or drawing asked for, as opposed to an exposure.
  bool Presenting() const { return m_presenting; }

  const QImage& shownFrame() const { return m_shown; }

 private:
  struct Ring {
    Box box;
    Rgb colour;
  };
  struct PointerFrame {
    Square square;
  };
  struct Hints {
    std::vector<std::vector<Point>> moves;
  };
  struct TextLine {
    Point topLeft;
    std::string text;
  };
  using Drawing = std::variant<Ring, PointerFrame, Hints, TextLine>;

  QTransform Mapping() const;
  // The window rectangle that a logical box covers, a few pixels wider for the pens.
  QRect WindowRect(const QRectF& logical) const;
  void Add(Drawing drawing, const QRectF& logicalBounds);
  void Repaint(const QRect& windowRect);
  void PaintFrame(QPainter& painter);
  void PaintDrawing(QPainter& painter, const Drawing& drawing) const;
  void PaintProgress(QPainter& painter) const;

  QWidget& m_widget;
  const COffscreenImage& m_image;
  std::function<void()> m_requestRepaint;
  QImage m_shown;      // the off-screen image as it was last shown
  QImage m_stretched;  // that image at the window's size
  bool m_stretchedStale = true;
  std::vector<Drawing> m_drawings;
  std::optional<double> m_progress;
  bool m_presenting = false;
};
