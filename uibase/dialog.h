#pragma once
// The base of the program's modal dialogs. Controls carry the numeric identifiers
// of the dialog's layout, so that handlers and tests can name them; the dialog sets
// its localised labels in OnInitDialog, once, just before it is first shown.

#include <QDialog>

class QLineEdit;
class QPushButton;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class CDialog : public QDialog {
  Q_OBJECT

 public:
  explicit CDialog(QWidget* parent);

  // Runs the dialog; IDOK when it was closed with OK, IDCANCEL otherwise.
  int DoModal();

  void setVisible(bool visible) override;

  // The control with that identifier, or null.
  template <typename Control>
  Control* GetDlgItem(int id) const {
    return findChild<Control*>(QString::number(id));
  }

 protected:
  virtual void OnInitDialog() {}

  // Gives a control its identifier.
  static void SetDlgItemId(QWidget* control, int id);

  // OK (default button, accepts) and Cancel (rejects), identifiers 1 and 2.
  QPushButton* MakeOkButton();
  QPushButton* MakeCancelButton();

  // OK and Cancel side by side at the right.
  class QHBoxLayout* MakeOkCancelRow();

  // A warning about a field that OK refuses; the box then has the focus with its text
  // selected, for the player to type again.
  void RefuseField(QLineEdit* box, const QString& message);

  // Keeps a dialog laid out by a vertical layout at least this wide, in dialog units.
  void ReserveWidth(class QBoxLayout& layout, int across) const;

  // A size given in dialog units (a quarter of the average character width across,
  // an eighth of the character height down), in pixels of the dialog's font.
  QSize DialogUnits(int across, int down) const;

 private:
  bool m_initialised = false;
};
