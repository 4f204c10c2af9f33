#pragma once
// "Pesquisa ", the generation-5 lookup for choosing several rows at once (for
// report parameters). The caller fills parametrosPesquisa and calls Open,
// which returns the ResultField values as texts:
//  - with multiple selection: the rows whose check box (column SEL) is
//    ticked, or the only row when the list has just one; the tool bar offers
//    "Selecionar Todos", "Desmarcar Todos" and "Inverter Seleção";
//  - without it: the current row;
//  - nothing when cancelled.
// With an active-flag column (nomeCampoAtivo, or a column ATIVO when the
// statement names one) the check boxes "Ativos" and "Inativos" restrict the
// rows to active ones (flag 1 or S), inactive ones, or both.
#include <QStringList>

#include <functional>

#include "framework/lookups/TF_PesquisaGlobal5.h"

class QCheckBox;

struct TParametrosPesquisa {
  QString sql;              // the statement
  int ResultField = 1;      // 1-based, among the statement's columns
  int DefaultField = 1;
  int DefaultOperator = 1;
  QString nomeCampoAtivo;   // the active-flag column (empty: ATIVO when the statement names it)
  pgStyle Style = pgWordSearch;
  bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
  Q_OBJECT
public:
  explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

  TParametrosPesquisa parametrosPesquisa;

  QToolButton* B_SelecionarTodos = nullptr;
  QToolButton* B_DesmarcarTodos = nullptr;
  QToolButton* B_InverterSelecao = nullptr;
  QCheckBox* cbAtivos = nullptr;
  QCheckBox* cbInativos = nullptr;

  QStringList Open();

public slots:
  void B_SelecionarTodosClick();
  void B_DesmarcarTodosClick();
  void B_InverterSelecaoClick();

private:
  QString activeColumn() const;
  QString innerSql(const QString& active) const;
  void load();    // opens the statement with the selection column and activity condition
  void reload();  // load() again after the activity choice changed
  void setSelection(const std::function<int(int)>& newValue);

  QString m_active;
};
