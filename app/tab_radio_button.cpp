#include "app/tab_radio_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace {

// The gap between the two parts, in average character widths.
constexpr int kTabGapChars = 2;

}  // namespace

CTabRadioButton::CTabRadioButton(QWidget* parent) : QRadioButton(parent) {}

int CTabRadioButton::LeadingWidth() const { return fontMetrics().horizontalAdvance(Leading()); }

void CTabRadioButton::SetTabColumn(int pixels) {
  m_tabColumn = pixels;
  updateGeometry();
  update();
}

QSize CTabRadioButton::sizeHint() const {
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  const QSize indicator = style()->sizeFromContents(QStyle::CT_RadioButton, &option, QSize(), this);
  const int label = LabelWidth();
  const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
  return {indicator.width() + spacing + label + 2, std::max(indicator.height(), fontMetrics().height() + 2)};
}

void CTabRadioButton::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  painter.drawControl(QStyle::CE_RadioButton, option);

  const QRect label = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(label, flags, Leading());
  if (!Trailing().isEmpty()) painter.drawText(label.adjusted(TabColumn(), 0, 0, 0), flags, Trailing());

  if (hasFocus()) {  // the style draws the focus frame only around a label it draws itself
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = QRect(label.left(), label.top(), LabelWidth(), label.height());
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

int CTabRadioButton::TabColumn() const {
  return std::max(m_tabColumn, LeadingWidth() + kTabGapChars * fontMetrics().averageCharWidth());
}

int CTabRadioButton::LabelWidth() const {
  return Trailing().isEmpty() ? LeadingWidth() : TabColumn() + fontMetrics().horizontalAdvance(Trailing());
}

void AlignTabColumns(const QList<CTabRadioButton*>& buttons) {
  int widest = 0;
  for (const CTabRadioButton* button : buttons) widest = std::max(widest, button->LeadingWidth());
  for (CTabRadioButton* button : buttons)
    button->SetTabColumn(widest + kTabGapChars * button->fontMetrics().averageCharWidth());
}
