/*
 * Builds two memo boxes, one for adding or removing winners and one for the quantity. Each is
 * shown only when the winner dialog's matching flag was set before this dialog was built. OK
 * checks that each required memo's trimmed text is not empty. Then, in one transaction, it calls
 * adicionar_vencedor and updates the quantity justification of the ticked rows named in the key
 * lists. Afterwards it writes the audit entry from the winner dialog's before-and-after texts,
 * clears the flags it stored and reloads the material list.
 */
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedoresJustificativa.h"

#include <QGroupBox>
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
#include "quotation/dialogs/TF_CotacaoCompraDetalheVencedores.h"
#include "quotation/dialogs/VencedoresSql.h"

namespace sql = morva::quotation::vencedores;

namespace {

QString k(const char* nome) { return QString::fromLatin1(nome); }

// A memo that keeps at most `maximo` characters.
QPlainTextEdit* memo(QWidget* parent, const QString& nome, int maximo) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(nome);
  m->setMinimumHeight(24);
  // Truncates to maximo on every change: with a limit of 200, a paste reaching 230 characters
  // keeps the first 200. The blocker stops setPlainText from re-entering this handler.
  QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, maximo] {
    const QString t = m->toPlainText();
    if (t.size() <= maximo) return;
    const QSignalBlocker b(m);
    m->setPlainText(t.left(maximo));
    m->moveCursor(QTextCursor::End);
  });
  return m;
}

}  // namespace

TF_CotacaoCompraDetalheVencedoresJustificativa::TF_CotacaoCompraDetalheVencedoresJustificativa(
    TF_CotacaoCompraDetalheVencedores* vencedores)
    : TFilter(vencedores), m_vencedores(vencedores) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
  texts().caption(this, [] { return tr("Justificativa"); });
  // No title-bar buttons: the dialog ends by its own buttons only.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* layout = new QVBoxLayout(clientArea());
  layout->setContentsMargins(4, 4, 4, 4);
  GroupBoxVencedor = new QGroupBox(clientArea());
  GroupBoxVencedor->setObjectName(QStringLiteral("GroupBoxVencedor"));
  texts().caption(GroupBoxVencedor,
                  [] { return tr("Digite a justificativa por adicionar/remover vencedores na proposta de compra"); });
  MemoVencedor = memo(GroupBoxVencedor, QStringLiteral("MemoVencedor"), kTamanhoMaximo);
  (new QVBoxLayout(GroupBoxVencedor))->addWidget(MemoVencedor);
  layout->addWidget(GroupBoxVencedor);

  GroupBoxQuantidade = new QGroupBox(clientArea());
  GroupBoxQuantidade->setObjectName(QStringLiteral("GroupBoxQuantidade"));
  texts().caption(GroupBoxQuantidade,
                  [] { return tr("Digite a justificativa por informar quantidade maior que a solicitada"); });
  MemoQuantidade = memo(GroupBoxQuantidade, QStringLiteral("MemoQuantidade"), kTamanhoMaximo);
  (new QVBoxLayout(GroupBoxQuantidade))->addWidget(MemoQuantidade);
  layout->addWidget(GroupBoxQuantidade);

  // The flags are read only here, so the winner dialog must set them before it constructs this
  // dialog.
  GroupBoxVencedor->setVisible(m_vencedores->vencedor);
  GroupBoxQuantidade->setVisible(m_vencedores->quantidade);
  // A quantity justification cannot be skipped.
  B_Cancela->setVisible(!m_vencedores->quantidade);
  // The dialog is 228 pixels tall with the quantity box and 150 without it.
  resize(480, m_vencedores->quantidade ? kAlturaComQuantidade : kAlturaSemQuantidade);
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::FormShow() {
  // FormShow pins that same height, so the dialog cannot be resized vertically.
  setFixedHeight(m_vencedores->quantidade ? kAlturaComQuantidade : kAlturaSemQuantidade);
}

void TF_CotacaoCompraDetalheVencedoresJustificativa::B_OKClick() {
  TF_CotacaoCompraDetalheVencedores& v = *m_vencedores;
  // Only emptiness is checked here, with no minimum length. A hidden memo is skipped because its
  // flag is false.
  if (v.vencedor && MemoVencedor->toPlainText().trimmed().isEmpty()) {
    morva::ui::dialogs().error(
        tr("É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!"));
    MemoVencedor->setFocus();
    morva::ui::silentAbort();
  }
  if (v.quantidade && MemoQuantidade->toPlainText().trimmed().isEmpty()) {
    morva::ui::dialogs().error(
        tr("É necessário informar a justificativa por informar quantidade maior que a solicitada!"));
    MemoQuantidade->setFocus();
    morva::ui::silentAbort();
  }

  const morva::quotation::ContextoMaterial& c = v.contexto();
  // The flags are copied because they are cleared on the winner dialog further down, after
  // storing.
  const bool vencedor = v.vencedor, quantidade = v.quantidade;
  {
    // The winners and the quantity justification are stored together or not at all.
    morva::db::Transaction tx(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
    if (vencedor) {
      // adicionar_vencedor takes the quotation, the material and the text. It reads the winners
      // from key lists 0 and 2, which the winner dialog's OK filled in this session beforehand.
      std::unique_ptr<morva::db::Query> q(morva::sessionQuery(nullptr, sql::sqlAdicionarVencedor()));
      morva::db::bindValues(*q, {{k("id_cotacao_compra"), c.campo("id_cotacao_compra")},
                                 {k("codigo_material"), c.codigoMaterial},
                                 {k("justificativa"), MemoVencedor->toPlainText()}});
      q->execSql();
    }
    if (quantidade) {
      std::unique_ptr<morva::db::Query> q(
          morva::sessionQuery(nullptr, sql::sqlJustificativaQuantidadeVencedores()));
      // Only the text is bound; the rows are those whose participant is under key 0 and whose
      // material is under key 1.
      morva::db::bindValues(*q, {{k("justificativa"), MemoQuantidade->toPlainText()}});
      q->execSql();
    }
    tx.commit();
  }
  // The audit entry is written only after the commit and only when winners were stored.
  if (vencedor) {
    // The audit entry commits the session's work of its own; it follows ours.
    morva::WriteAuditLog(QStringLiteral("(Alteração) Adicionado/Removido Vencedor no Processo de Compra: ") +
                             c.campo("processo_compra").toString() + QStringLiteral(" (Material: ") +
                             c.codigoMaterial.toString() + QStringLiteral(" - Vencedor(es) Anterior(es): ") +
                             v.vencedores_anteriores + QStringLiteral(" - Vencedores Atuais: ") +
                             v.vencedores_atuais + QStringLiteral(")"),
                         QStringLiteral("UPDATE"), QStringLiteral("F_CotacaoCompraDetalheVencedoresJustificativa"));
    // Clearing the flags tells the winner dialog that these justifications are stored.
    v.vencedor = false;
  }
  if (quantidade) v.quantidade = false;
  // The reload runs only when the context carries the callback.
  if (c.recarregaMaterial) c.recarregaMaterial();
  done(mrOk);
}
