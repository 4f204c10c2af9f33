#pragma once
// "Pesquisa ", the lookups that wrap the caller's statement and write their
// own condition and ordering after it:
//
//   SELECT * FROM (
//   <caller's SQL>
//   ) X
//   /* Clausula WHERE */
//   WHERE Upper("nome") LIKE :WordSearch       (after a search)
//   /* Clausula ORDER BY */
//   ORDER BY "nome"                            (after a title click)
//
// The typed word reaches the server only as the bound text :WordSearch.
//
//   QVariant code;
//   F_PesquisaGlobal2()->Open(sql, 1, code, pgWordSearch, 3, 2);
//   if (!code.isNull()) ...                    // Null: cancelled
#include <QVariant>

#include "framework/base/TF_Global_Form.h"
#include "framework/lookups/LookupParts.h"

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// Style of a call: the list only, or the list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

class TF_PesquisaGlobal2 : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

  morva::db::Query* Query = nullptr;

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
  QPushButton* B_Pesquisa = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QAction* Pesquisar1 = nullptr;
  QAction* OK1 = nullptr;
  QAction* Cancela1 = nullptr;
  QMenu* PopupMenu2 = nullptr;
  QAction* Localizar1 = nullptr;

  // Shows the rows of SQL; result is column ResultField (1-based) of the
  // chosen row, or Null when cancelled. DefaultOperator and DefaultField are
  // 1-based positions in the operator and field lists. Returns whether a
  // row was chosen.
  bool Open(const QString& SQL, int ResultField, QVariant& result, pgStyle Style = pgWordSearch,
            int DefaultOperator = 1, int DefaultField = 1);

  // The operator list: "Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>".
  static morva::framework::LookupOperator operatorAt(int index);

public slots:
  void B_OKClick();
  void B_CancelaClick();
  void B_PesquisaClick();
  void DBGrid1TitleClick(const QString& fieldName);

protected:
  void FormShow() override;

private:
  morva::framework::LookupControls m_parts;
  morva::framework::WrappedPanel m_panel;
  morva::framework::WrappedSearch m_search{nullptr};
};
