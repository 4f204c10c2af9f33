#pragma once
// "Adiciona Participante na Cotação de Compra": the participant picker of the
// quotation detail. Two lists of suppliers that are not yet participants,
// "Sugeridos" (linked to a material of the process or to its family and
// group) and "Todos" (every other active supplier with an entity), each with
// its own search (field and operator from fixed lists, the typed text a bound
// parameter) and title-click ordering. OK adds the selected suppliers of the
// list whose grid has the focus through the detail's InsereFornecedor; an
// inactive entity or, for tracked materials, a missing BRC approval ends the
// walk with its message and keeps the picker open.
//
//   TF_CotacaoCompraDetalheParticipante picker(detalhe);
//   picker.exec();   // the detail reads its participants again afterwards
#include <memory>
#include <optional>
#include <vector>

#include "framework/filters/TFilter.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class TF_CotacaoCompraDetalhe;

namespace morva::db {
class Query;
}
namespace morva::ui {
class GridAdapter;
}

class TF_CotacaoCompraDetalheParticipante : public TFilter {
  Q_OBJECT
public:
  explicit TF_CotacaoCompraDetalheParticipante(TF_CotacaoCompraDetalhe& detalhe, QWidget* parent = nullptr);
  ~TF_CotacaoCompraDetalheParticipante() override;

  void B_OKClick() override;
  // "&Pesquisar" (suggested list) and "P&esquisar" (all).
  void btnPesquisarSugeridoClick();
  void btnPesquisarTodosClick();

protected:
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  struct Lista {
    morva::db::Query* query = nullptr;
    QTableView* grade = nullptr;
    morva::ui::GridAdapter* adaptador = nullptr;
    QComboBox* campo = nullptr;
    QComboBox* operador = nullptr;
    QLineEdit* texto = nullptr;
    QPushButton* pesquisar = nullptr;
    bool sugerido = true;
  };
  QWidget* montaLista(Lista& l, QWidget* pai, const QString& sufixo);
  void pesquisa(Lista& l);
  void ordena(Lista& l, const QString& campo);
  void abre(Lista& l);
  // Binds the quotation and process on a list's statement.
  void liga(morva::db::Query& q) const;
  std::vector<int> selecionadas(const Lista& l) const;
  // The refusals of one supplier (message shown, then true).
  bool recusado(const QVariant& fornecedor);

  TF_CotacaoCompraDetalhe& m_detalhe;
  Lista m_sugerido;
  Lista m_todos;
  Lista* m_ultimaFocada = nullptr;
  std::optional<bool> m_regraBrc;
  std::unique_ptr<morva::db::Query> m_ambas;  // both lists, until the picker is first shown
};
