#pragma once
// The observations report of one participant ("Observações e Histórico do
// Processo ..."): on A4 landscape paper, the change log of the participant's
// proposal rows with the whole notes, then the proposal observation, then the
// supplier's observation, each section under its grey heading. It prints the
// rows of the observations dialog's Q_Relatorio, whose column QUEBRA (1, 2, 3)
// says the section of each row.
//
//   RelatorioObservacao rel(Q_Relatorio);
//   rel.setCabecalho(processoCompra, razaoSocialFornecedor);
//   preview.Execute(&rel);   // or rel.exportPdf(path)
//
// The company logo is read at the report's first printing; a failure leaves
// the logo empty.
#include "platform/report/Report.h"

class RelatorioObservacao : public morva::report::Report {
  Q_OBJECT
public:
  explicit RelatorioObservacao(morva::db::Query* relatorio, QObject* parent = nullptr);

  // The process ("2026/101") and the supplier named in the page header.
  void setCabecalho(const QString& processoCompra, const QString& fornecedor);

  morva::report::Band* ppHeaderBand1 = nullptr;
  morva::report::Image* ppImage1 = nullptr;
  morva::report::Label* ppLabelTitulo = nullptr;
  morva::report::Label* ppLabelFornecedor = nullptr;
  morva::report::Group* ppGroup1 = nullptr;  // the change log
  morva::report::Group* ppGroup2 = nullptr;  // the proposal observation
  morva::report::Group* ppGroup3 = nullptr;  // the supplier's observation
  morva::report::Band* ppDetailBand1 = nullptr;
  morva::report::Band* ppFooterBand1 = nullptr;

private:
  void carregaLogo();
  morva::report::Label* faixaCinza(morva::report::Band* band, const QString& nome, const QString& texto);

  bool m_logoLido = false;
};
