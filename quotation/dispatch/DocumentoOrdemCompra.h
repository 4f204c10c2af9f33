#pragma once
// The purchase-order document: one section per order (starting on a new
// page) with the billing company, the supplier, freight, delivery, payment
// condition and instalments, the items with the requests behind each item,
// the totals, the approval (or signature lines) and the supply conditions.
// A4, margins 6.35 mm.
//
//   DocumentoOrdemCompra doc;
//   doc.abre(ano, numero, chave);        // Q_Relatorio: numero 0 = every order of the key
//   doc.ppReport->exportPdf(caminho);    // or the preview
//
// Producing the document writes nothing: whoever sends it marks the orders
// sent once they really went out.
#include <QObject>
#include <QPair>
#include <QVariant>

namespace morva::db { class Query; }
namespace morva::report { class Report; }

namespace morva::quotation::envio {

class DocumentoOrdemCompra : public QObject {
  Q_OBJECT
public:
  explicit DocumentoOrdemCompra(QObject* parent = nullptr);

  db::Query* Q_Relatorio = nullptr;
  db::Query* Q_Parcelas = nullptr;
  db::Query* Q_SolicitacoesProcesso = nullptr;  // every request of the section's process, read once
  db::Query* Q_Solicitacoes = nullptr;          // those behind the current item
  db::Query* Q_Condicoes = nullptr;
  report::Report* ppReport = nullptr;

  // Reopens Q_Relatorio for the orders of year `ano` listed under `chave`
  // (only order `numero` unless it is 0).
  void abre(const QVariant& ano, const QVariant& numero, int chave);
  // The instalment column: due dates ("Data Vencimento") or days ("Dias Vencimento").
  void defineColunaParcelas(bool dataVencimento);
  bool colunaDataVencimento() const { return m_dataVencimento; }
  // The orders (year, number) the data holds, in order.
  QList<QPair<QVariant, QVariant>> ordens() const;

private:
  void monta();
  void montaCabecalho();
  void montaItens();
  void montaRodape();

  bool m_dataVencimento = true;
  bool m_mostraSolicitacoes = true;
  int m_sequencia = 0;
  QString m_mascaraCnpj;
  QVariant m_anoProcesso, m_numeroProcesso;  // whose requests Q_SolicitacoesProcesso holds
  QVariant m_planoContas;
};

// Writes the digits of `valor` into the placeholders ('0', '9', '#') of an
// edit mask such as "00.000.000/0000-00;0;"; literals between placeholders
// are kept while digits remain.
QString aplicaMascara(const QString& valor, const QString& mascara);

}  // namespace morva::quotation::envio
