#pragma once
// "Enviar Orden(s) de Compra": sends the approved purchase orders of one
// process to their suppliers. Orders ticked under "Enviar" go by e-mail (any
// format but "Impresso": the order document as ORDEM_COMPRA.PDF plus the
// requests' files marked for the supplier, queued in the ERP's notification
// tables) or on paper (one preview of every printed order).
//
// An order is marked sent (enviada = 1, data_envio = today) only when it went
// out: an e-mailed order in the same transaction that queues its
// notification, a printed order when the preview really printed it. The
// quotation's status follows ("Aprovado" becomes "Aguardando Recebimento").
// Documents and request files of one command live in a private temporary
// folder, removed when the command ends.
//
//   TF_CotacaoCompraEnviarOrdemCompra d(browser, registro);   // opens Q_Fornecedor
//   d.exec();
#include <QString>
#include <QVariant>

#include <memory>

#include "framework/base/TF_Single_Form.h"

class QAction;
class QComboBox;
class QLabel;
class QTableView;
class QTemporaryDir;
class QToolButton;
class TF_Notify;

namespace morva::db { class Connection; class Query; }
namespace morva::ui { class GridAdapter; }

namespace morva::quotation::envio {
class DocumentoOrdemCompra;

// The quotation record the dialog works on (the browser's current row).
struct RegistroEnvio {
  QVariant anoProcesso;
  QVariant numeroProcesso;
  QVariant codigoEmpresa;
  QString processoCompra;   // "year/number"
  QString situacaoCompra;   // status label
};
}  // namespace morva::quotation::envio

class TF_CotacaoCompraEnviarOrdemCompra : public TF_Single_Form {
  Q_OBJECT
public:
  TF_CotacaoCompraEnviarOrdemCompra(QWidget* parent, const morva::quotation::envio::RegistroEnvio& registro);
  ~TF_CotacaoCompraEnviarOrdemCompra() override;

  // The quotation's status as this dialog leaves it.
  QString situacaoCompra() const { return m_registro.situacaoCompra; }

  // ---- data sets ----------------------------------------------------------------
  morva::db::Query* Q_Fornecedor = nullptr;
  morva::db::Query* qryRemetente = nullptr;
  morva::db::Query* Q_Parametros = nullptr;
  morva::db::Query* Q_Dados_Empresa = nullptr;
  morva::db::Query* qryDadosEmail = nullptr;
  morva::db::Query* qryEntidade = nullptr;
  morva::db::Query* qryAnexos = nullptr;  // on the attachments connection
  morva::quotation::envio::DocumentoOrdemCompra* documento = nullptr;

  // ---- controls -----------------------------------------------------------------
  QLabel* lblRemetente = nullptr;
  QComboBox* cbRemetente = nullptr;
  QTableView* cxGrid1 = nullptr;
  morva::ui::GridAdapter* cxGridDBTableView1 = nullptr;
  QToolButton* b_Enviar = nullptr;
  QToolButton* b_SelecionarTodos = nullptr;
  QAction* Enviar1 = nullptr;           // Ctrl+E
  QAction* SelecionarTodos1 = nullptr;  // Ctrl+L

  // Binary transfer size of the attachments connection (kilobytes).
  qlonglong tamanhoTransferenciaKb() const { return m_transferenciaKb; }

public slots:
  void b_EnviarClick();
  void b_SelecionarTodosClick();

protected:
  void FormShow() override;
  void closeEvent(QCloseEvent* event) override;
  void done(int r) override;

private:
  struct Ordem {
    QVariant ano, numero, idEntidade, codigoFornecedor;
    QString ordemCompraFornecedor, razaoSocialFornecedor, nomeVendedor;
  };
  void montaTela();
  void abreFornecedores();
  void abreConexaoAnexos();
  void fechaConexaoAnexos();
  // E-mails one order; false when a refusal stops the whole dispatch.
  bool enviaEmail(const Ordem& o, TF_Notify& notify, QTemporaryDir& pasta);
  void imprime(const QVariant& ano);
  // Marks the orders sent in one transaction (each locked and still approved).
  void marcaEnviadas(const QList<QPair<QVariant, QVariant>>& ordens);
  bool marcaEnviada(const QVariant& ano, const QVariant& numero);
  void atualizaSituacao();
  // The request files saved in the command's folder (once per command): path, name, request.
  struct Arquivo {
    QString caminho, nome;
    QVariant ano, numero;
  };
  QList<Arquivo> salvaAnexos(QTemporaryDir& pasta);

  morva::quotation::envio::RegistroEnvio m_registro;
  std::unique_ptr<morva::db::Connection> m_dbAnexo;
  double m_limiteMb = 0;
  qlonglong m_transferenciaKb = 0;
  QList<Arquivo> m_arquivos;
  bool m_arquivosSalvos = false;
};
