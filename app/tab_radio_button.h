#pragma once
// A radio button whose label may hold a tab, drawn as in a menu: the part after the
// tab starts at a column shared by the buttons of a group, so that "(Level 1)" to
// "(Level 11)" line up under each other.

#include <QRadioButton>

class CTabRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  explicit CTabRadioButton(QWidget* parent);

  // Width, in pixels, of the label's part before the tab.
  int LeadingWidth() const;

  // Where the part after the tab starts, from the start of the label.
  void SetTabColumn(int pixels);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString Leading() const { return text().section(QLatin1Char('\t'), 0, 0); }
  QString Trailing() const { return text().section(QLatin1Char('\t'), 1); }
  int TabColumn() const;
  int LabelWidth() const;

  int m_tabColumn = 0;
};

// Gives every button of a group the same tab column, after their labels are set.
void AlignTabColumns(const QList<CTabRadioButton*>& buttons);
