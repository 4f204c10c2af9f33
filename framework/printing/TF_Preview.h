#pragma once
// The preview window of the module's reports ("Visualização"): the viewer
// ppViewer1, the page buttons, the page number box NumEdit1, the zoom list and
// printing.
//
//   TF_Preview preview;
//   preview.Execute(report);   // modal; the pages are made when the page box
//                              // first gets the focus
//
// Keys in the page box: Up/Down and Left/Right scroll one step; Page Up and
// Page Down scroll ten steps, or, at the top (bottom) of the page, go to the
// previous page's bottom (the next page's top); Home and End show the top and
// bottom of the page, Ctrl+Home and Ctrl+End the first and last page; Enter,
// or leaving the box, goes to the page typed.
#include <QDialog>

#include <memory>

#include "platform/i18n/FormTexts.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QToolButton;

namespace morva::report {
class Document;
class Report;
class Viewer;
}  // namespace morva::report

class TF_Preview : public QDialog {
  Q_OBJECT
public:
  explicit TF_Preview(QWidget* parent = nullptr);
  ~TF_Preview() override;

  // Attaches the report to the viewer and shows the preview modally.
  void Execute(morva::report::Report* report);
  // Attaches the report without showing anything.
  void setReport(morva::report::Report* report);
  morva::report::Report* report() const { return m_report; }

  morva::report::Viewer* ppViewer1 = nullptr;
  QToolButton* B_Sair = nullptr;
  QToolButton* B_Imprime = nullptr;
  QToolButton* SpeedButton3 = nullptr;  // first page
  QToolButton* SpeedButton4 = nullptr;  // previous page
  QToolButton* SpeedButton5 = nullptr;  // next page
  QToolButton* SpeedButton6 = nullptr;  // last page
  QLineEdit* NumEdit1 = nullptr;        // page number box
  QComboBox* AdrockComboBox1 = nullptr; // zoom list
  QLabel* L_Status = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Imprime1 = nullptr;
  QAction* Irparapgina1 = nullptr;
  QAction* Zoom1 = nullptr;
  QAction* Sair1 = nullptr;

  // The report's pages have been made.
  bool Executed = false;

  // The printer B_Imprime prints on (after the printer dialog).
  QPrinter* printer();

  // Makes the pages unless they were made already.
  void GeraRelatorio();

public slots:
  void B_SairClick();
  void B_ImprimeClick();
  void AdrockComboBox1Change();
  // Goes to the page typed in the page box.
  void VaiParaPagina();

protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool pageBoxKey(QKeyEvent* key);
  void showPageNumber();

  morva::report::Report* m_report = nullptr;
  morva::i18n::FormTexts* m_texts = nullptr;
  std::unique_ptr<QPrinter> m_printer;
};
