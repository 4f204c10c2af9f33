#pragma once
// "Filtro", the filter builder of the generation-5 browse forms: a list of
// criterion rows (connector, field, operator, one or two values) kept in the
// in-memory query Q_Criterio. On OK the main query's SQL is rewritten from
// its last line "/* Clausula WHERE */" on:
//
//   <main SQL up to the WHERE marker>
//   /* Clausula WHERE */
//   WHERE
//     "campo" = 'valor'            (first row: no connector)
//   AND  "outro" BETWEEN 1 AND 9
//   <the ordering lines, from the last "/* Clausula ORDER BY */" on>
//
// The new statement is tried on the server first ("AND 1 = 0" added);
// a statement the server refuses leaves the main query as it was.
//
// Use, as a browse form does:
//   TF_FiltroGlobal2 f(this);
//   CopiaCriterios(*Q_Criterio_Filtro2, *f.Q_Criterio);
//   f.Filtro(MainTable);
//   if (f.OK) CopiaCriterios(*f.Q_Criterio, *Q_Criterio_Filtro2);
#include <QHash>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

#include "framework/base/TF_Global_Form.h"
#include "framework/filters/FilterSql.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace morva::db {
class Query;
class UpdateSet;
}  // namespace morva::db

namespace morva::framework {
class DBCtrlGrid;

// Copies every row of source into target by field position: the target is
// closed and reopened (which empties it), then each source row is appended
// and posted.
void CopiaCriterios(db::Query& source, db::Query& target);

// The SQL of an empty in-memory criterion list (columns conector, campo,
// operador, valor1, valor2) and the comment statements of its update set.
QStringList criterionListSql();
void fillCommentUpdateSet(db::UpdateSet& updateSet);
}  // namespace morva::framework

class TF_FiltroGlobal2 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
  ~TF_FiltroGlobal2() override;

  // --- criterion rows --------------------------------------------------------
  morva::db::Query* Q_Criterio = nullptr;       // cached updates, in memory
  morva::db::UpdateSet* Upd_Criterio = nullptr;  // comments only

  // --- state -----------------------------------------------------------------
  QString CampoDefault;  // the main query's first field name
  std::vector<morva::framework::ParameterValue> ParametersValues;
  bool OK = false;       // the last Filtro changed the main query
  morva::db::Query* QryTeste = nullptr;

  // --- controls --------------------------------------------------------------
  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  morva::framework::DBCtrlGrid* DBCtrlGrid1 = nullptr;  // 8 visible rows
  QWidget* DBNavigator1 = nullptr;
  QToolButton* nbInsert = nullptr;
  QToolButton* nbDelete = nullptr;
  QComboBox* DBComboBox3 = nullptr;  // conector: "E", "OU"
  QComboBox* DBComboBox1 = nullptr;  // campo: the main query's field names
  QComboBox* DBComboBox2 = nullptr;  // operador
  QLineEdit* DBEdit1 = nullptr;      // valor1
  QLineEdit* DBEdit2 = nullptr;      // valor2

  // Shows the dialog; on OK rewrites and reopens MTable and sets OK.
  void Filtro(morva::db::Query* MTable);

  // Puts the lines into QryTeste with "AND 1 = 0" (rows) or "WHERE 1 = 0"
  // (no rows), gives it the recorded parameters and opens it; true when the
  // server accepted it. Nothing the trial does stays on the session.
  bool TestaCriterio(const QStringList& lines, bool hasRows);

  // The operators of the list, sorted.
  static QStringList operadores();

public slots:
  void B_OKClick();
  void B_CancelaClick();

private:
  void Q_CriterioAfterInsert();
  void loadEditors();
  void writeField(const QString& field, const QString& value);
  void operatorChosen(const QString& op);
  void applyValueRules();
  // The rewritten lines, or nothing when a date value was refused (its
  // message has been shown).
  std::optional<QStringList> rewrite(const QStringList& sql, QStringList& orderingLines);

  bool eventFilter(QObject* watched, QEvent* event) override;

  QPointer<morva::db::Query> m_main;
  QHash<QString, int> m_fieldTypes;  // lower-case name -> morva::db::DataType
  bool m_loading = false;
};
