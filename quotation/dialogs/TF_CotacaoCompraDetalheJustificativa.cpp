/*
 * Implements the justification dialog in two modes, chosen through vencedor before exec. Winner
 * mode asks for confirmation, checks the text and calls mudar_vencedor in a transaction. It then
 * writes the audit entry, reloads the material list and closes. Quantity mode checks the text and
 * updates one participant's row of the material, and it asks for confirmation only when
 * alteracaoJustificativa is false. Both modes judge the trimmed text against kTamanhoMinimo but
 * store the untrimmed text. v_informouJustificativa is the result the opener reads back.
 */
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"

#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

#include "boundary/shared/SharedRoutines.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/dialogs/VencedoresSql.h"

namespace sql = morva::quotation::vencedores;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
}  // namespace

TF_CotacaoCompraDetalheJustificativa::TF_CotacaoCompraDetalheJustificativa(
    const morva::quotation::ContextoMaterial& contexto, QWidget* parent)
    : TFilter(parent), m_contexto(contexto) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
  texts().caption(this, [] { return tr("Justificativa"); });
  resize(480, 200);

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  lblJustificativa = new QLabel(clientArea());
  lblJustificativa->setObjectName(QStringLiteral("lblJustificativa"));
  layout->addWidget(lblJustificativa);
  MemoJustificativa = new QPlainTextEdit(clientArea());
  MemoJustificativa->setObjectName(QStringLiteral("MemoJustificativa"));
  // Caps the memo at kTamanhoMaximo characters: pasting 520 characters leaves the first 500. The
  // blocker keeps setPlainText from firing this handler again, and the cursor goes back to the
  // end.
  connect(MemoJustificativa, &QPlainTextEdit::textChanged, this, [this] {
    const QString t = MemoJustificativa->toPlainText();
    if (t.size() <= kTamanhoMaximo) return;
    const QSignalBlocker b(MemoJustificativa);
    MemoJustificativa->setPlainText(t.left(kTamanhoMaximo));
    MemoJustificativa->moveCursor(QTextCursor::End);
  });
  layout->addWidget(MemoJustificativa);
  // Picks the label from vencedor as it stands when the texts are retranslated. FormShow sets the
  // same text again because the opener sets vencedor only after construction.
  texts().onRetranslate([this] {
    lblJustificativa->setText(vencedor ? tr("Digite a justificativa para mudar o vencedor da proposta de compra")
                                       : tr("Digite a justificativa para informar quantidade diferente da solicitada"));
  });
}

void TF_CotacaoCompraDetalheJustificativa::setJustificativa(const QString& texto) {
  MemoJustificativa->setPlainText(texto);
}

QString TF_CotacaoCompraDetalheJustificativa::justificativa() const { return MemoJustificativa->toPlainText(); }

void TF_CotacaoCompraDetalheJustificativa::FormShow() {
  MemoJustificativa->setEnabled(true);
  if (vencedor) {
    lblJustificativa->setText(tr("Digite a justificativa para mudar o vencedor da proposta de compra"));
    // In winner mode the memo's Base role takes the form's own Base colour.
    QPalette p = MemoJustificativa->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Base));
    MemoJustificativa->setPalette(p);
  } else {
    lblJustificativa->setText(tr("Digite a justificativa para informar quantidade diferente da solicitada"));
  }
  B_Cancela->setVisible(true);
}

// Winner mode hands over to mudaVencedor, which closes the dialog itself. In quantity mode an edit
// is stored without asking, while a new justification is stored only if the buyer confirms. The
// dialog closes with mrOk either way, and v_informouJustificativa stays false when he declined.
void TF_CotacaoCompraDetalheJustificativa::B_OKClick() {
  if (vencedor) {
    mudaVencedor();
    return;
  }
  if (alteracaoJustificativa) {
    gravaJustificativaQuantidade();
  } else if (morva::ui::dialogs().confirm(
                 tr("Deseja realmente informar uma quantidade diferente da solicitada do material ") +
                 m_contexto.nomeMaterial + tr(" ?"))) {
    gravaJustificativaQuantidade();
  }
  done(mrOk);
}

// If the buyer declines, nothing is stored or audited, but the reload, the flag and the mrOk close
// at the end still run.
void TF_CotacaoCompraDetalheJustificativa::mudaVencedor() {
  const QString texto = MemoJustificativa->toPlainText();
  if (morva::ui::dialogs().confirm(tr("Deseja mudar o vencedor do material ") + m_contexto.nomeMaterial +
                                   tr(" ?"))) {
    // The checks use the trimmed text while the untrimmed text is bound. Fifteen spaces count as
    // empty, and "short text" wrapped in spaces is judged by its 10 inner characters.
    const QString aparado = texto.trimmed();
    if (aparado.isEmpty()) {
      morva::ui::dialogs().error(tr("É necessário informar a justificativa!"));
      morva::ui::silentAbort();
    }
    if (aparado.size() < kTamanhoMinimo) {
      morva::ui::dialogs().error(tr("A justificativa deve ter no minimo 15 caracteres"));
      morva::ui::silentAbort();
    }
    // vencedor is a 1-based slot into participantes, so 2 reads participantes[1]. A value of 0, or
    // a slot past the end, leaves the previous winner blank in the audit text.
    const int n = m_contexto.vencedor;
    const QString anterior = n >= 1 && n <= int(m_contexto.participantes.size())
                                 ? m_contexto.participantes[size_t(n - 1)].codigoFornecedor.toString()
                                 : QString();
    {
      // The enclosing block ends the transaction and deletes the query before the audit entry is
      // written.
      morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
      std::unique_ptr<morva::db::Query> q(morva::sessionQuery(nullptr, sql::sqlMudarVencedor()));
      // QueryFornecedor is the participant that becomes the single winner; the material comes from
      // the context.
      morva::db::bindValues(*q, {{k("id_cotacao_compra"), QueryFornecedor.idCotacaoCompra},
                                 {k("id_cotacao_compra_fornecedor"), QueryFornecedor.idCotacaoCompraFornecedor},
                                 {k("codigo_material"), m_contexto.codigoMaterial},
                                 {k("justificativa"), texto}});
      q->execSql();
      tx.commit();
    }
    // The audit entry commits the session's work of its own; it follows ours.
    morva::WriteAuditLog(QStringLiteral("(Alteração) Alterado o Vencedor do Processo de Compra: ") +
                             m_contexto.campo("processo_compra").toString() + QStringLiteral(" (Material: ") +
                             m_contexto.codigoMaterial.toString() + QStringLiteral(" - Vencedor Anterior: ") +
                             anterior + QStringLiteral(" - Vencedor Atual: ") +
                             QueryFornecedor.codigoFornecedor.toString() + QStringLiteral(")"),
                         QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheJustificativa"));
  }
  // The reload runs only when the opener supplied a callback.
  if (m_contexto.recarregaMaterial) m_contexto.recarregaMaterial();
  v_informouJustificativa = true;
  done(mrOk);
}

// Applies the same trimmed checks as mudaVencedor. On success it updates the row of
// QueryFornecedor's participant for the context's material, and only then sets
// v_informouJustificativa.
void TF_CotacaoCompraDetalheJustificativa::gravaJustificativaQuantidade() {
  const QString texto = MemoJustificativa->toPlainText();
  const QString aparado = texto.trimmed();
  if (aparado.isEmpty()) {
    morva::ui::dialogs().error(tr("É necessário informar a justificativa!"));
    morva::ui::silentAbort();
  }
  if (aparado.size() < kTamanhoMinimo) {
    morva::ui::dialogs().error(tr("A justificativa deve ter no mínimo 15 caracteres"));
    morva::ui::silentAbort();
  }
  morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
  std::unique_ptr<morva::db::Query> q(morva::sessionQuery(nullptr, sql::sqlJustificativaQuantidade()));
  morva::db::bindValues(*q, {{k("justificativa"), texto},
                             {k("id_cotacao_compra_fornecedor"), QueryFornecedor.idCotacaoCompraFornecedor},
                             {k("codigo_material"), m_contexto.codigoMaterial}});
  q->execSql();
  tx.commit();
  v_informouJustificativa = true;
}
