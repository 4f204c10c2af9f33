/*
 * Shows and edits one supplier's contact data through Q_Fornecedor, a query that abre opens for a
 * bound supplier code. Its edits are held as cached updates and written by the Q_AtualizaDados
 * update set. Eight edits are bound to the query's fields: code and CNPJ are read only, and the
 * two names are disabled but painted with the window colour behind them. Before each post the
 * names and the seller are upper-cased and the e-mail lower-cased. B_SairClick and closeEvent both
 * call descarta first, so unsaved changes are dropped whichever way the window is left.
 */
#include "quotation/pickers/TF_CotacaoCompraDetalheFornecedor.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QLabel>
#include <QPalette>
#include <QToolButton>

#include "boundary/shared/SessionQuery.h"
#include "framework/records/DBControls.h"
#include "platform/db/Bind.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSet.h"
#include "quotation/pickers/SeletoresSql.h"

using morva::db::Query;
namespace sql = morva::quotation::seletores;

namespace {
QString k(const char* nome) { return QString::fromLatin1(nome); }
}  // namespace

TF_CotacaoCompraDetalheFornecedor::TF_CotacaoCompraDetalheFornecedor(QWidget* parent) : TF_DetailGrid2(parent) {
  setObjectName(QStringLiteral("F_CotacaoCompraDetalheFornecedor"));
  texts().caption(this, [] { return tr("Detalhes Participante"); });
  resize(560, 300);
  // The dialog only edits the one row that abre opened, so the inherited new-record button, and
  // its menu entry when there is one, are hidden or disabled.
  B_Novo->hide();
  B_Novo->setEnabled(false);
  if (Novo1) Novo1->setEnabled(false);

  Q_Fornecedor = morva::sessionQuery(this, sql::sqlFornecedorDados(), QStringLiteral("Q_Fornecedor"));
  Upd_Fornecedor = new morva::db::UpdateSet(this);
  Upd_Fornecedor->setObjectName(QStringLiteral("Q_AtualizaDados"));
  Upd_Fornecedor->setModifySql(sql::sqlAtualizaDados());
  // With cached updates the edits stay in the query until they are applied, which is what lets
  // descarta throw them away; the update set supplies the statement that applies them.
  Q_Fornecedor->setCachedUpdates(true);
  Q_Fornecedor->setUpdateObject(Upd_Fornecedor);
  // Names and the seller in upper case, the e-mail in lower case.
  Q_Fornecedor->beforePost = [](Query& q) {
    // Null fields stay null and are not turned into empty text; for example "Casa Nova ltda" is
    // posted as "CASA NOVA LTDA".
    for (const char* campo : {"razao_social", "nome_fantasia", "nome_vendedor"}) {
      auto& f = q.fieldByName(k(campo));
      if (!f.isNull()) f.setValue(f.asString().toUpper());
    }
    auto& email = q.fieldByName(k("e_mail"));
    if (!email.isNull()) email.setValue(email.asString().toLower());
  };

  auto* form = new QFormLayout(clientArea());
  // Each call builds one labelled edit bound to a Q_Fornecedor field and appends it as a form row,
  // so the rows appear in the order of the calls below.
  auto campo = [&](const char* nome, const char* campoDados, auto rotulo) {
    auto* e = new TDBEdit(clientArea());
    e->setObjectName(QString::fromLatin1(nome));
    e->setDataSource(Q_Fornecedor, k(campoDados));
    auto* l = new QLabel(clientArea());
    texts().caption(l, rotulo);
    form->addRow(l, e);
    return e;
  };
  edtCodigo = campo("edtCodigo", "codigo_fornecedor", [] { return tr("Código"); });
  edtCnpj = campo("edtCnpj", "cgc", [] { return tr("CNPJ"); });
  edtRazaoSocial = campo("edtRazaoSocial", "razao_social", [] { return tr("Razão Social"); });
  edtNomeFantasia = campo("edtNomeFantasia", "nome_fantasia", [] { return tr("Nome Fantasia"); });
  edtTelefone = campo("edtTelefone", "fone", [] { return tr("Telefone"); });
  edtEmail = campo("edtEmail", "e_mail", [] { return tr("E-Mail"); });
  edtVendedor = campo("edtVendedor", "nome_vendedor", [] { return tr("Vendedor"); });
  edtFax = campo("edtFax", "fax", [] { return tr("Fax"); });
  edtCodigo->setReadOnly(true);
  edtCnpj->setReadOnly(true);
  // These two are disabled rather than made read only, and their palette uses the window colour as
  // the disabled background.
  for (TDBEdit* e : {edtRazaoSocial, edtNomeFantasia}) {
    e->setEnabled(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Disabled, QPalette::Base, palette().color(QPalette::Window));
    e->setPalette(p);
  }
  // The edits cut telephone and fax input at 15 characters.
  edtTelefone->setMaxLength(15);
  edtFax->setMaxLength(15);
  FirstTabField = edtVendedor;
}

TF_CotacaoCompraDetalheFornecedor::~TF_CotacaoCompraDetalheFornecedor() = default;

// The query is closed before binding so the new supplier code is used on the next open; calling
// abre again replaces the row shown.
void TF_CotacaoCompraDetalheFornecedor::abre(const QVariant& codigoFornecedor) {
  Q_Fornecedor->close();
  morva::db::bindValues(*Q_Fornecedor, {{k("codigo_fornecedor"), codigoFornecedor}});
  Q_Fornecedor->open();
}

// Returns at once when the query was never opened. It cancels the edit in progress first and then
// the cached updates, so both the posted changes and the one being typed are dropped.
void TF_CotacaoCompraDetalheFornecedor::descarta() {
  if (!Q_Fornecedor->isActive()) return;
  if (Q_Fornecedor->isEditing()) Q_Fornecedor->cancel();
  if (Q_Fornecedor->updatesPending()) Q_Fornecedor->cancelUpdates();
}

void TF_CotacaoCompraDetalheFornecedor::B_SairClick() {
  descarta();
  close();
}

// descarta runs before the base class handles the close, so edits are discarded even when the
// window is closed without Sair.
void TF_CotacaoCompraDetalheFornecedor::closeEvent(QCloseEvent* event) {
  descarta();
  TF_DetailGrid2::closeEvent(event);
}
