#pragma once
// "Pesquisa ", the lookup whose caller writes the whole statement. With the
// search panel (WordSearch true) the statement must use the parameter
// :WordSearch, which the form binds to the typed word (upper case, with "%"
// as the chosen mode asks):
//
//   F_PesquisaGlobal()->Query->setSql({"select codigo, nome from t",
//                                      " where upper(nome) like :WordSearch"});
//   F_PesquisaGlobal()->ResultField = 1;
//   F_PesquisaGlobal()->WordSearch = true;
//   QVariant code;
//   F_PesquisaGlobal()->Open(code);      // Null when cancelled
//
// Any other parameter of the statement is bound by the caller. The word is
// always a bound value, never part of the SQL text.
#include <QVariant>
#include <QVariantList>

#include "framework/base/TF_Global_Form.h"
#include "framework/lookups/LookupParts.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

class TF_PesquisaGlobal : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TF_PesquisaGlobal(QWidget* parent = nullptr);

  // --- set by the caller before Open ---------------------------------------
  morva::db::Query* Query = nullptr;  // its SQL (and parameters other than :WordSearch)
  int ResultField = 1;                // 1-based column returned
  bool WordSearch = false;            // show the search panel

  // After a confirmed choice: every column of the chosen row.
  QVariantList Results;
  QVariant GetResults(int index) const;  // 1-based; Null outside the row

  // --- controls ---------------------------------------------------------------
  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  QToolButton* B_Tabela = nullptr;
  QTableView* DBGrid1 = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;  // "Modo de Pesquisa:"
  QLineEdit* Word_Search = nullptr;
  QPushButton* B_Pesquisa = nullptr;
  QRadioButton* RadioButton1 = nullptr;  // "Conteúdo"
  QRadioButton* RadioButton2 = nullptr;  // "Iniciado por"
  QRadioButton* RadioButton3 = nullptr;  // "Finalizado por"
  QMenu* PopupMenu1 = nullptr;
  QAction* Pesquisar1 = nullptr;
  QAction* OK1 = nullptr;
  QAction* Cancela1 = nullptr;
  QMenu* PopupMenu2 = nullptr;  // the search panel's
  QAction* Pesquisar2 = nullptr;

  // Shows the list modally; result is column ResultField of the chosen row,
  // or Null when cancelled. Returns whether a row was chosen.
  bool Open(QVariant& result);

public slots:
  void B_OKClick();
  void B_CancelaClick();
  void B_PesquisaClick();
  // Orders by the column: ascending, or descending when it is ordered
  // ascending by it already.
  void DBGrid1TitleClick(const QString& fieldName);

protected:
  void FormShow() override;

private:
  void bindWord();

  morva::framework::LookupControls m_parts;
};
