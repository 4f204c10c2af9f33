#pragma once
// The notification composer (caption "Notificação"): the buyer writes one
// message and queues it, personalised, for several commercial entities at
// once. Nothing is sent from here: each notification and its attachments are
// stored in MORVA.notificacao / MORVA.notificacao_anexo with enviado = 0, and
// the ERP's mail service delivers them.
//
// Calling order:
//   TF_Notify f;
//   f.gerenciarNotificacoes("MORVA_MAT.PROCESSO_COMPRA", entidades, true, empresa, 2);
//   f.adicionarAnexo(anexo, 0);            // for each file
//   f.exec();
// notificar() may also be called without showing the form.
#include <QString>
#include <QVariant>

#include "framework/base/TF_Single_Form.h"
#include "framework/notify/Notificacoes.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

namespace morva::db { class Query; }
namespace morva::ui { class GridAdapter; }

class TF_Notify : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_Notify(QWidget* parent = nullptr);
  ~TF_Notify() override;

  // Notification processes the module uses.
  static constexpr int kProcessoFinanceiro = 1;
  static constexpr int kProcessoCompras = 2;
  // Message memo heights with and without the attachment panel.
  static constexpr int kAlturaMensagemComAnexos = 248;
  static constexpr int kAlturaMensagemSemAnexos = 378;

  // --- state -----------------------------------------------------------------
  int idProcesso = 0;
  double codigoEmpresa = 0;
  QString vTabela;
  TListaEntidades ListaEntidades;  // the caller's entities, keyed by the entity id as text
  TListaAnexos listaAnexos;        // the composer's attachments, keyed by file name
  TListaNotificacoes listaNotificacoes;

  // --- controls --------------------------------------------------------------
  QToolButton* btnEnviar = nullptr;
  QLabel* lblRemetente = nullptr;
  QComboBox* cmbRemetente = nullptr;
  QLabel* lblAssunto = nullptr;
  QLineEdit* edtAssunto = nullptr;
  QToolButton* btnLocalizarAssunto = nullptr;
  QLabel* lblMensagem = nullptr;
  QPlainTextEdit* meMensagens = nullptr;
  QGroupBox* gbDestinatarios = nullptr;
  QTableView* grdDestinatario = nullptr;
  morva::ui::GridAdapter* tvDestinatario = nullptr;
  QToolButton* btnEmailDestinatario = nullptr;
  QToolButton* b_SelecionarTodos = nullptr;
  QToolButton* b_DesmarcarTodos = nullptr;
  QToolButton* b_InverterSelecao = nullptr;
  QWidget* pnlAnexo = nullptr;
  QLabel* lblAnexo = nullptr;
  QPushButton* btnAnexarArquivo = nullptr;
  QPushButton* btnRemoverAnexo = nullptr;
  QTreeWidget* lvAnexos = nullptr;

  // --- queries on the session (sessionQuery) -------------------------------------
  morva::db::Query* qryDestinatario = nullptr;  // in-memory recipient list
  morva::db::Query* qryRemetente = nullptr;
  morva::db::Query* qryEntidade = nullptr;
  morva::db::Query* qryInserirNotificacoes = nullptr;
  morva::db::Query* qryInserirAnexoNotificacao = nullptr;
  morva::db::Query* qryLocalizaEmailEntidade = nullptr;
  morva::db::Query* qryInserirEmailEntidade = nullptr;

  // --- interface ---------------------------------------------------------------
  // Sets the composer up for one use: the table the notifications refer to,
  // the recipients, whether the attachment panel shows, the company and the
  // notification process.
  void gerenciarNotificacoes(const QString& tabela, const TListaEntidades& ListaEntidade, bool vExibiListaAnexos,
                             double vCodigoEmpresa, int idTipoProcesso);
  // Adds a copy of anexo for the entity idEntidade (0: every recipient).
  // False, with a warning, when a file of that name is already attached
  // (whatever folder it came from).
  bool adicionarAnexo(const TAnexo& anexo, const QVariant& idEntidade);
  void removerAnexo(const QString& arquivo);
  // Stores every notification of the list, with its attachments, in the
  // queue. A failed insert is reported and the others go on; what was stored
  // stays stored. True only when every notification and every attachment was
  // stored; false for an empty list.
  bool notificar(TListaNotificacoes& pListaNotificacoes);
  // Stores the addresses of the notifications that the entity does not have
  // yet (type by process: "FI", "CP", else "PE"), in lower case.
  void GravaEmailsEntidade(const TListaNotificacoes& pListaNotificacoes);

  static QString getTamanhoArquivoFormatado(const QString& Caminho);
  // The file's size in bytes; the largest unsigned 64-bit value when there is
  // no such file.
  static quint64 TamanhoArquivoBytes(const QString& arquivo);
  static QString FormataTamanho(quint64 tamanho);
  // The text with each tag's placeholder (letter case ignored) replaced by
  // the tag's value. Values are inserted as they are: a placeholder inside a
  // value is not replaced again.
  static QString SubstituiVariavelMensagem(const TLista<TTag>& ListaTags, const QString& mensagemOriginal);
  static bool ValidaEmail(const QString& email);
  // The address type of a notification process ("FI" for 1, "CP" for 2,
  // otherwise `outro`).
  static QString tipoEmailProcesso(int processo, const QString& outro);

public slots:
  void btnEnviarClick();
  void btnLocalizarAssuntoClick();
  void btnEmailDestinatarioClick();
  void b_SelecionarTodosClick();
  void b_DesmarcarTodosClick();
  void b_InverterSelecaoClick();
  void btnAnexarArquivoClick();
  void btnRemoverAnexoClick();
  void lvAnexosDblClick(QTreeWidgetItem* item);

protected:
  void FormCreate();
  void FormShow() override;

private:
  void buildHeader(QVBoxLayout* layout);
  void buildRecipients(QVBoxLayout* layout);
  void buildAttachments(QVBoxLayout* layout);
  void preencherDestinatarios(const TListaEntidades& lista);
  void preencherRemetentes();
  void listarAnexos();
  void marcarDestinatarios(int modo);
  void encerrarEdicaoGrade();
  bool montarNotificacoes();
  bool validarNotificacoes();
  void desmarcarGravados();
  // The notification's row in the queue, under a new id (returned).
  qlonglong insertNotification(const TNotificacoes& n, const QString& subject, const QString& message);
  // Stores each attachment for the notification; a failure is reported and
  // the next goes on. False when any failed.
  bool storeAttachments(qlonglong notificationId, const QList<const TAnexo*>& attachments);
  QVariant remetenteSelecionado() const;
};
