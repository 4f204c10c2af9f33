#pragma once
// "Filtro", the filter builder of the generation-2 browse forms: a condition
// written in the memo (by hand or with the operator buttons) and an ordering
// list. OK wraps the browse form's initial SQL as a sub-select
//
//   SELECT * FROM ( <initial SQL>) X where (<condition>)/* Clausula ORDER BY */ order by <list>
//
// and tries that statement on the server (with "1 = 0" added) before the
// dialog closes. The condition is the buyer's own SQL and runs as typed, with
// the buyer's own database rights, on the buyer's session; the trial never
// leaves anything behind on the session (see FilterSql.h, probe()).
//
// Use, as a browse form does:
//   TF_FiltroGlobal f(this);
//   f.SQL_MAINTABLE = initialSql;            // the query's SQL when the form was shown
//   f.MemoWhere->setPlainText(lastCondition);
//   f.CONDICAO_EXTRA = extraCondition;
//   f.ListFieldOrderSelect->addItems(lastOrdering);
//   QString sql;
//   f.Filtro(mainQuery, /*Oculto=*/false, sql);   // sql: new SQL, or the query's current SQL
//   ... f.ParametersValues: the query's parameters (name, type, value) to give back
#include <QHash>
#include <QPointer>
#include <QString>

#include <vector>

#include "framework/base/TF_Global_Form.h"
#include "framework/filters/FilterSql.h"
#include "platform/db/DataType.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;
class QPushButton;

namespace morva::db {
class Query;
}

class TF_FiltroGlobal : public TF_Global_Form {
  Q_OBJECT
public:
  explicit TF_FiltroGlobal(QWidget* parent = nullptr);
  ~TF_FiltroGlobal() override;

  // --- inputs set by the caller before Filtro --------------------------------
  QString SQL_MAINTABLE;   // the main query's initial SQL
  QString CONDICAO_EXTRA;  // an extra condition always added
  // MemoWhere (the condition last used) and ListFieldOrderSelect (the
  // ordering last used, entries "name" or "name desc") are controls below.

  // --- state -----------------------------------------------------------------
  QPointer<morva::db::Query> MTable;
  int ParametersCount = 0;
  std::vector<morva::framework::ParameterValue> ParametersValues;
  QString StrWhere;        // the condition as it was when the dialog opened
  QString ResultCommand;   // the SQL built by OK

  // --- controls --------------------------------------------------------------
  QToolButton* B_OK = nullptr;
  QToolButton* B_Cancela = nullptr;
  QTabWidget* PageControl1 = nullptr;
  QWidget* TabCriterio = nullptr;       // "Critério de Seleção"
  QWidget* TabClassificacao = nullptr;  // "Classificação"
  QListWidget* ListFieldWhere = nullptr;
  QPlainTextEdit* MemoWhere = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // "&Limpar"
  QPushButton* SpeedButton2 = nullptr;  // "&Restaurar"
  QGroupBox* GroupBoxOperadores = nullptr;
  QPushButton* B_Igual = nullptr;
  QPushButton* B_Diferente = nullptr;
  QPushButton* B_Menor = nullptr;
  QPushButton* B_Maior = nullptr;
  QPushButton* B_MenorIgual = nullptr;
  QPushButton* B_MaiorIgual = nullptr;
  QPushButton* B_AbreParenteses = nullptr;
  QPushButton* B_FechaParenteses = nullptr;
  QPushButton* B_E = nullptr;
  QPushButton* B_OU = nullptr;
  QPushButton* B_IniciadoPor = nullptr;
  QPushButton* B_Contendo = nullptr;
  QPushButton* B_FinalizadoPor = nullptr;
  QPushButton* B_Periodo = nullptr;
  QListWidget* ListFieldOrder = nullptr;
  QListWidget* ListFieldOrderSelect = nullptr;
  QPushButton* B_adiciona = nullptr;
  QPushButton* B_Remove = nullptr;
  QCheckBox* ckDesc = nullptr;
  morva::db::Query* Query1 = nullptr;  // the trial of the new statement

  // Oculto: run OK at once without showing the dialog. result: ResultCommand
  // after OK; the main query's current SQL when the user cancels or, hidden,
  // when the statement fails its trial (the failure has been shown).
  void Filtro(morva::db::Query* MainTable, bool Oculto, QString& result);

  // A value typed for the field selected in ListFieldWhere, as SQL text. An
  // invalid date shows "Data Inválida!..." and ends the command silently.
  QString FormataValor(const QString& value);

  // The ordering list with each descending entry written "name" desc.
  static QString NormalizaOrdem(const QString& ordering);

public slots:
  // Builds ResultCommand, tries it on the server and closes with OK; when
  // the server refuses it the error is shown and the dialog stays open.
  void B_OKClick();
  void B_CancelaClick();
  void SpeedButton1Click();  // empties the memo
  void SpeedButton2Click();  // puts StrWhere back
  void B_adicionaClick();
  void B_RemoveClick();

private:
  enum class Comparison { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
  enum class Pattern { Begins, Contains, Ends };

  void connectCommands();
  void comparisonClick(Comparison op);
  void patternClick(Pattern kind);
  void periodoClick();
  void append(const QString& text);
  QString selectedField() const;
  morva::db::DataType fieldType(const QString& name) const;
  QString condition() const;
  QString ordering() const;
  bool runOk();  // true when the statement passed its trial

  QHash<QString, morva::db::DataType> m_fieldTypes;  // lower-case name -> type
};
