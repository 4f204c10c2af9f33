#pragma once
// The decisions of the purchase-order dispatch as plain functions: which
// orders are e-mailed, the notification key of an order, the attachment
// limits, the texts of the oversized-file warning and of the order
// document's captions. The dialog applies them; tests check them with tables.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace morva::quotation::envio {

// List keys of MORVA.CLAUSULA_IN: orders to be printed, orders to be e-mailed.
inline constexpr int kChaveImpressas = 1;
inline constexpr int kChaveEmail = 2;
// The notification process of purchase-order e-mails.
inline constexpr int kProcessoOrdemCompra = 2;
// The file name the supplier sees for the order document.
inline constexpr char kArquivoOrdemCompra[] = "ORDEM_COMPRA.PDF";
inline constexpr char kTabelaNotificacao[] = "MORVA_MAT.ORDEM_COMPRA";

// Every format but "Impresso" is e-mailed ("E-Mail", "E-mail", "Web").
bool enviaPorEmail(const QString& formaEnvio);

// The notification key of an order: the year's digits followed by the
// number's digits, without padding (2026 and 15 give 202615).
qlonglong chaveNotificacao(const QVariant& ano, const QVariant& numero);

// The binary transfer size of the attachments connection in kilobytes:
// (limit in megabytes + 5) x 1024.
qlonglong tamanhoTransferenciaKb(double limiteMb);
// The largest file attached, in bytes: limit in megabytes x 1,048,576.
quint64 limiteAnexoBytes(double limiteMb);

// One entry of the list of files left out.
QString arquivoExcedenteOrdem(const QString& arquivo, const QString& processo);
QString arquivoExcedenteSolicitacao(const QString& arquivo, const QVariant& ano, const QVariant& numero);
// The warning over the files left out (entries joined by ", ").
QString avisoArquivosExcedentes(double limiteMb, const QStringList& arquivos);

// The caption of an order's total by its currency description.
QString rotuloTotal(const QString& descricaoMoeda);
// The caption of the account of a request: "Conta Contábil:" when the
// unified ledger plan is on (configuration value 1), else "Empenho:".
QString rotuloConta(const QVariant& planoContasUnificado);
// The installment column: "D" prints due dates, anything else days.
bool imprimeDataVencimento(const QVariant& imprimePrazoPgtoOc);

}  // namespace morva::quotation::envio
