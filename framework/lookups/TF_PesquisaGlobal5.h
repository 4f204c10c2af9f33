#pragma once
// "Pesquisa ", generation 5: as TF_PesquisaGlobal2 (the caller's statement
// wrapped, the form's own condition and ordering after the markers), with an
// optional initial ordering field, the search button B_Localiza, and a search
// that returns at once when it finds exactly one row.
//
// Columns named ROWID (any letter case) are never shown and never offered
// for the search: a statement that needs a row's physical address selects it
// under that name (for example `CAST(ctid AS VARCHAR) AS rowid`).
//
//   QVariant code;
//   F_PesquisaGlobal5()->Open(sql, 1, code, "nome", pgWordSearch, 1, 2);
#include <QVariant>

#include "framework/base/TF_Global_Form.h"
#include "framework/lookups/LookupParts.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"  // pgStyle

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

class TF_PesquisaGlobal5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

  morva::db::Query* Query = nullptr;
  int Tag = 0;  // 1 while the search panel is on

  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  QToolButton* B_Tabela = nullptr;
  QTableView* DBGrid1 = nullptr;
  QWidget* Panel1 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QComboBox* ComboBox2 = nullptr;
  QLineEdit* Word_Search = nullptr;
  QRadioButton* RadioMaiuscula = nullptr;
  QRadioButton* RadioMinuscula = nullptr;
  QRadioButton* RadioIdentico = nullptr;
  QPushButton* B_Localiza = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Pesquisar1 = nullptr;
  QAction* OK1 = nullptr;
  QAction* Cancela1 = nullptr;

  // Shows the rows of SQL, ordered by OrderField when it is not empty;
  // result is column ResultField (1-based) of the chosen row, or Null when
  // cancelled. Returns whether a row was chosen.
  bool Open(const QString& SQL, int ResultField, QVariant& result, const QString& OrderField = {},
            pgStyle Style = pgWordSearch, int DefaultOperator = 1, int DefaultField = 1);

  // The operator list: "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>".
  static morva::framework::LookupOperator operatorAt(int index);

public slots:
  void B_OKClick();
  void B_CancelaClick();
  // Runs the search; exactly one row found confirms it at once, two or more
  // put the list on the first.
  void B_LocalizaClick();
  void DBGrid1TitleClick(const QString& fieldName);

protected:
  void FormShow() override;
  // The statement opened, the panel set up, ready to show.
  void prepareOpen(const QString& SQL, const QString& OrderField, pgStyle Style, int DefaultOperator,
                   int DefaultField);

  morva::framework::LookupControls m_parts;
  morva::framework::WrappedPanel m_panel;
  morva::framework::WrappedSearch m_search{nullptr};
};
