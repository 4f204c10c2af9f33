// The quotation detail: proposal entry. The totals, the lowest price and the
// deviations of the material row being edited; storing a material row (its
// checks, then every participant's proposal row and total); closing and
// reopening a participant's proposal.
#include <QScopedValueRollback>
#include <QSet>
#include <QTableView>

#include <memory>
#include <optional>
#include <vector>

#include "boundary/shared/SessionQuery.h"
#include "platform/db/Bind.h"
#include "platform/db/DbError.h"
#include "platform/db/Param.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/DialogService.h"
#include "quotation/detail/DetalheSql.h"
#include "quotation/detail/MaterialPivot.h"
#include "quotation/detail/TF_CotacaoCompraDetalhe.h"
#include "quotation/dialogs/TF_CotacaoCompraDetalheJustificativa.h"

using morva::db::Field;
using morva::db::Query;
namespace sqld = morva::quotation::detalhe;
using morva::quotation::colunaFornecedor;

namespace {

// Turns a Latin-1 literal field name into a QString.
QString k(const char* nome) { return QString::fromLatin1(nome); }

// The proposal-row columns a material row writes, from the slot field of the
// same name. Numbers are compared as stored (an empty amount reads 0); the
// tax kind is stored "P" / "V" and shown "%" / "$".
struct CampoProposta {
  const char* nome;
  // The kind chooses both how mesmoValor compares two values and which old-value condition
  // sqlGravaProposta writes.
  enum Tipo { Numero, Texto, TipoImposto } tipo;
};
// There are twelve columns. Each one is written only when its slot field differs from the value
// read from the pivot.
constexpr CampoProposta kCamposProposta[] = {
    {"quantidade", CampoProposta::Numero},      {"quantidade_compra", CampoProposta::Numero},
    {"valor_unitario", CampoProposta::Numero},  {"valor_imposto", CampoProposta::Numero},
    {"percentual_icms", CampoProposta::Numero}, {"tipo_imposto", CampoProposta::TipoImposto},
    {"valor_total", CampoProposta::Numero},     {"prazo_entrega", CampoProposta::Numero},
    {"marca", CampoProposta::Texto},            {"valor_acrescimo", CampoProposta::Numero},
    {"valor_desconto", CampoProposta::Numero},  {"valor_icms_st", CampoProposta::Numero},
};

// Whether two values of a field are the same for storing (a number within a
// millionth, a text with empty equal to nothing).
bool mesmoValor(const QVariant& a, const QVariant& b, CampoProposta::Tipo tipo) {
  if (tipo == CampoProposta::Numero) return qAbs(a.toDouble() - b.toDouble()) < 1e-6;
  // Text and tax kind compare as strings. A null value reads as an empty string, so it equals "".
  return a.toString() == b.toString();
}

// The stored form of a shown value.
QVariant valorGravado(const QVariant& v, CampoProposta::Tipo tipo) {
  // Anything other than "%", including an empty or null value, is stored as "V".
  if (tipo == CampoProposta::TipoImposto) return v.toString() == QLatin1String("%") ? k("P") : k("V");
  // Empty text is stored as null.
  if (tipo == CampoProposta::Texto && v.toString().isEmpty()) return {};
  return v;
}

// The statement that writes the changed columns of one proposal row, refusing
// (no row matched) when another user stored a different value of any of them
// since the screen read it. Column names come from kCamposProposta only.
QString sqlGravaProposta(const std::vector<const CampoProposta*>& campos, bool unidade) {
  // sets holds one assignment per changed column. confere holds one condition per changed column
  // on the value the screen read.
  QStringList sets, confere;
  for (const CampoProposta* c : campos) {
    const QString nome = k(c->nome);
    sets << QStringLiteral("%1 = :novo_%1").arg(nome);
    switch (c->tipo) {
      case CampoProposta::Numero:
        // For numbers, a null on either side counts as 0, with the same millionth tolerance as
        // mesmoValor.
        confere << QStringLiteral("ABS(COALESCE(%1, 0) - COALESCE(CAST(:antigo_%1 AS numeric), 0)) < 0.000001").arg(nome);
        break;
      case CampoProposta::Texto:
        // For text, null and empty count as equal on both sides.
        confere << QStringLiteral("COALESCE(%1, '') = COALESCE(CAST(:antigo_%1 AS varchar), '')").arg(nome);
        break;
      case CampoProposta::TipoImposto:
        // For the tax kind, the stored P/V is turned back into the shown %/$ and compared with the
        // shown old value. That is why depoisDeGravarMaterial binds the old tax kind unconverted.
        // A stored null maps to '$'.
        confere << QStringLiteral("CASE WHEN %1 = 'P' THEN '%' ELSE '$' END = :antigo_%1").arg(nome);
        break;
    }
  }
  // The unit is written, but no condition checks it for a change made by another user.
  if (unidade) sets << QStringLiteral("codigo_unidade_medida = :novo_codigo_unidade_medida");
  // When only the unit changed, confere is empty and the WHERE has just the row key, so the row is
  // always updated.
  return QStringLiteral("UPDATE /*PRG# 7131*/ morva_mat.cotacao_compra_material SET %1\n"
                        " WHERE id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor\n"
                        "   AND codigo_material = :codigo_material%2")
      .arg(sets.join(QStringLiteral(", ")),
           confere.isEmpty() ? QString() : QStringLiteral("\n   AND ") + confere.join(QStringLiteral("\n   AND ")));
}

}  // namespace

QString TF_CotacaoCompraDetalhe::SaiaEEntre() {
  // This text is added to the errors raised when another user changed the data since the screen
  // read it.
  return tr("Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ");
}

// ---------------------------------------------------------------------------
// Totals of the row being edited
// ---------------------------------------------------------------------------

std::optional<double> TF_CotacaoCompraDetalhe::fatorDoSlot(int n) {
  // Factors are cached per slot and currency under keys like "2:" plus the currency code. A slot
  // without a participant has a null currency, so its key is just "2:".
  Query* f = QueryFornecedor(n);
  const QVariant moeda = f ? f->fieldByName(k("codigo_moeda")).value() : QVariant();
  const QString chave = QString::number(n) + u':' + moeda.toString();
  const auto it = m_fatores.constFind(chave);
  // The cache also keeps "no factor", so a missing index is not queried again while the cache
  // holds it.
  if (it != m_fatores.constEnd()) return *it;
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlValorIndice()));
  // An empty conversion setting is bound as "N".
  morva::db::bindValues(*q, {{k("converter"), m_converter.isEmpty() ? k("N") : m_converter},
                             {k("codigo_moeda"), moeda},
                             {k("data_base"), dataAbertura()}});
  q->open();
  // No index value up to the opening date: nothing to compare it by.
  const Field& lido = q->fieldByName(k("fator"));
  const std::optional<double> fator = lido.isNull() ? std::nullopt : std::optional<double>(lido.asFloat());
  m_fatores.insert(chave, fator);
  return fator;
}

void TF_CotacaoCompraDetalhe::RecalculaTotalItem() {
  Query* m = Q_Material;
  // The flag stops a nested call while this one runs, and the rollback on the next line resets it
  // on any exit. The method works only on a row being edited.
  if (m_recalculando || !m->isActive() || !m->isEditing()) return;
  QScopedValueRollback recalculando(m_recalculando, true);
  auto campo = [m](const char* nome, int n) { return m->findField(colunaFornecedor(k(nome), n)); };
  auto valor = [&](const char* nome, int n) {
    const Field* f = campo(nome, n);
    return f ? f->asFloat() : 0.0;
  };

  // Index 0 is left unused, so slot n maps to convertidos[n].
  std::vector<double> convertidos(size_t(m_numFornecedores) + 1, 0.0);
  bool algum = false;
  double menor = 0;
  for (int n = 1; n <= m_numFornecedores; ++n) {
    Field* total = campo("valor_total", n);
    if (!total || !slotComFornecedor(n)) continue;
    const double q = valor("quantidade_compra", n), u = valor("valor_unitario", n);
    const double icms = valor("percentual_icms", n), ipi = valor("valor_imposto", n);
    const Field* tipo = campo("tipo_imposto", n);
    // With "%", both rates are percentages of quantity times price: q=10, u=5, icms=12, ipi=5
    // gives 50*17/100 = 8.5. Otherwise the two are amounts and are simply added: 12+5 = 17.
    const double imposto = tipo && tipo->asString() == QLatin1String("%") ? q * u * (icms + ipi) / 100 : ipi + icms;
    // The item total is tax + q*u + ICMS ST − discount + addition. Continuing the example with ST
    // 0, discount 2 and addition 1: 8.5+50−2+1 = 57.5.
    const double item = imposto + q * u + valor("valor_icms_st", n) - valor("valor_desconto", n) +
                        valor("valor_acrescimo", n);
    total->setAsFloat(item);
    const std::optional<double> fator = fatorDoSlot(n);
    // Without a factor, the converted total counts as 0 and so never competes for the lowest
    // price.
    const double convertido = fator ? item * *fator : 0;
    if (Field* c = campo("valor_total_convertido", n)) {
      if (fator) c->setAsFloat(convertido);
      else c->clear();
    }
    convertidos[size_t(n)] = convertido;
    // Zero totals are skipped, so the lowest price is the smallest nonzero converted total. For
    // totals 0, 120 and 95 it is 95.
    if (convertido != 0 && (!algum || convertido < menor)) {
      menor = convertido;
      algum = true;
    }
  }
  // With no price at all the row keeps its "Valor Ideal".
  Field& menorValor = m->fieldByName(k("menor_valor"));
  if (algum) {
    Field& total = m->fieldByName(k("total_menor_valor"));
    // The grand total is adjusted by the difference. With a total of 300, an old lowest of 100 and
    // a new lowest of 80, it becomes 280.
    total.setAsFloat(total.asFloat() - menorValor.asFloat() + menor);
    menorValor.setAsFloat(menor);
  }
  const double mv = menorValor.asFloat();
  for (int n = 1; n <= m_numFornecedores; ++n) {
    Field* p = campo("percentual_menor_valor", n);
    if (!p || !slotComFornecedor(n)) continue;
    // Each slot's deviation is taken from the lowest price. A null result clears the field.
    const QVariant desvio = morva::quotation::PercentualMenorValor(convertidos[size_t(n)], mv);
    if (desvio.isNull()) p->clear();
    else p->setAsFloat(desvio.toDouble());
  }
}

// ---------------------------------------------------------------------------
// Storing a material row
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::antesDeGravarMaterial() {
  Query* m = Q_Material;
  const QString material = m->fieldByName(k("codigo_material")).asString();
  const QString unidade = m->fieldByName(k("codigo_unidade_medida")).asString();
  for (int n = 1; n <= m_numFornecedores; ++n) {
    const Field* tipo = m->findField(colunaFornecedor(k("tipo_imposto"), n));
    // A null tax kind passes. Any value other than "%" or "$" shows the error and stops the store.
    if (tipo && !tipo->isNull() && tipo->asString() != QLatin1String("%") && tipo->asString() != QLatin1String("$")) {
      morva::ui::dialogs().error(tr("Tipo imposto inválido. Os valores permitidos são \"%\" e \"$\" !"));
      morva::ui::silentAbort();
    }
  }
  for (int n = 1; n <= m_numFornecedores; ++n) {
    const Field* u = m->findField(colunaFornecedor(k("unidade_compra"), n));
    // A blank purchase unit, or the material's own unit, needs no conversion.
    if (!u || u->asString().isEmpty() || u->asString() == unidade) continue;
    std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlConversaoUnidade()));
    morva::db::bindValues(*q, {{k("codigo_material"), m->fieldByName(k("codigo_material")).value()},
                               {k("unidade"), u->asString()}});
    q->open();
    // No conversion row for that unit: the slot's grid takes focus and storing stops.
    if (q->isEmpty()) {
      morva::ui::dialogs().error(
          tr("A unidade de medida informada não está cadastrada para o material %1!").arg(material) + u'\n' +
          tr("Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo "
             "Conversão de Unidades!"));
      if (Coluna* s = slot(n)) s->grade()->setFocus();
      morva::ui::silentAbort();
    }
  }
  // Under the BRC rule, items are either all tracked or all untracked. Once tracked items exist,
  // each new item must have a BRC type; while there are none, no item may have one.
  if (m_utilizaNormativaBrc) {
    const bool rastreado = !m->fieldByName(k("id_tipo_material_brc")).isNull();
    if (m_itensRastreados > 0 && !rastreado) {
      morva::ui::dialogs().error(tr("ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não "
                                    "rastreado. Por favor verifique."));
      morva::ui::silentAbort();
    }
    if (m_itensRastreados == 0 && rastreado) {
      morva::ui::dialogs().error(tr("ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item "
                                    "rastreado. Por favor verifique."));
      morva::ui::silentAbort();
    }
  }
  // The quantity and price checks may put values back to what was read, so the totals are
  // recalculated after both. The closed-quotation check comes last.
  ValidaQuantidadeItem();
  ValidaValorItem();
  RecalculaTotalItem();
  VerificaCotacaoFechada();
}

morva::quotation::ContextoMaterial TF_CotacaoCompraDetalhe::contextoMaterial() const {
  Query* m = Q_Material;
  morva::quotation::ContextoMaterial c;
  // participants always has m_numFornecedores entries, with empty ones for unoccupied slots, so
  // entry n−1 belongs to slot n.
  c.registro = MainTable.data();
  c.codigoMaterial = m->fieldByName(k("codigo_material")).value();
  c.nomeMaterial = m->fieldByName(k("nome_material")).asString();
  c.quantidadeSolicitacao = m->fieldByName(k("quantidade_solicitacao")).value();
  c.vencedor = int(m->fieldByName(k("vencedor")).asInteger());
  for (int n = 1; n <= m_numFornecedores; ++n) {
    morva::quotation::ParticipanteSlot p;
    if (slotComFornecedor(n)) {
      Query& f = *slot(n)->participante();
      p.idCotacaoCompra = f.fieldByName(k("id_cotacao_compra")).value();
      p.idCotacaoCompraFornecedor = f.fieldByName(k("id_cotacao_compra_fornecedor")).value();
      p.codigoFornecedor = f.fieldByName(k("codigo_fornecedor")).value();
      const Field* v = m->findField(colunaFornecedor(k("vencedor"), n));
      // A slot is the winner only when its winner column holds exactly 1.
      p.vencedor = v && v->asInteger() == 1;
    }
    c.participantes.push_back(p);
  }
  // Lets the dialog read the pivot again by closing and reopening the query.
  c.recarregaMaterial = [this] {
    Q_Material->close();
    Q_Material->open();
  };
  return c;
}

void TF_CotacaoCompraDetalhe::ValidaQuantidadeItem() {
  Query* m = Q_Material;
  const int row = m->currentRow();
  for (int n = 1; n <= m_numFornecedores; ++n) {
    Field* quantidade = m->findField(colunaFornecedor(k("quantidade_compra"), n));
    if (!quantidade || !slotComFornecedor(n)) continue;
    // The value as read from the database; a quantity that has not changed (within 1e-9) is
    // skipped.
    const QVariant anterior = m->oldValue(row, quantidade->index());
    if (qAbs(quantidade->asFloat() - anterior.toDouble()) < 1e-9) continue;
    const Field* unidade = m->findField(colunaFornecedor(k("unidade_compra"), n));
    // The database converts the keyed quantity into the material's unit, so it can be compared
    // with the requested quantity.
    std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlQuantidadeEstoque()));
    morva::db::bindValues(*q, {{k("quantidade"), quantidade->value()},
                               {k("codigo_material"), m->fieldByName(k("codigo_material")).value()},
                               {k("unidade"), unidade ? unidade->asString() : QString()}});
    q->open();
    const QVariant idParticipante = slot(n)->participante()->fieldByName(k("id_cotacao_compra_fornecedor")).value();
    // This runs before the row is stored, and the clearing commits in its own transaction.
    if (qAbs(q->fieldByName(k("quantidade")).asFloat() - m->fieldByName(k("quantidade_solicitacao")).asFloat()) < 1e-9) {
      // The requested quantity again: no justification is needed any more.
      std::unique_ptr<Query> limpa(morva::sessionQuery(nullptr, sqld::sqlLimpaJustificativaQuantidade()));
      morva::db::bindValues(*limpa, {{k("id_cotacao_compra_fornecedor"), idParticipante},
                                     {k("codigo_material"), m->fieldByName(k("codigo_material")).value()}});
      morva::db::Transaction t(morva::sessionConnection(), morva::db::Transaction::CommitJoined);
      limpa->execSql();
      t.commit();
      continue;
    }
    // Any other quantity needs a justification. When the dialog closes without one, the quantity
    // goes back to the value read.
    v_informouJustificativa = false;
    const morva::quotation::ContextoMaterial contexto = contextoMaterial();
    TF_CotacaoCompraDetalheJustificativa d(contexto, this);
    // The dialog works on slot n's participant, which is entry n−1.
    d.QueryFornecedor = contexto.participantes[size_t(n - 1)];
    d.vencedor = false;
    d.exec();
    v_informouJustificativa = d.v_informouJustificativa;
    if (!v_informouJustificativa) quantidade->setValue(anterior);
  }
}

void TF_CotacaoCompraDetalhe::ValidaValorItem() {
  Query* m = Q_Material;
  const int row = m->currentRow();
  // The slots whose unit price changed, and their suppliers: one reading for all.
  std::vector<std::pair<Field*, QVariant>> alterados;
  // Supplier codes of the changed slots, for a single contract query.
  QStringList fornecedores;
  for (int n = 1; n <= m_numFornecedores; ++n) {
    Field* preco = m->findField(colunaFornecedor(k("valor_unitario"), n));
    if (!preco || !slotComFornecedor(n)) continue;
    const QVariant anterior = m->oldValue(row, preco->index());
    if (qAbs(preco->asFloat() - anterior.toDouble()) < 1e-9) continue;
    const QVariant fornecedor = slot(n)->participante()->fieldByName(k("codigo_fornecedor")).value();
    alterados.emplace_back(preco, fornecedor);
    // Codes are sent as integers in an array literal, for example {12,40}.
    fornecedores << QString::number(fornecedor.toLongLong());
  }
  if (alterados.empty()) return;
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlItemDeContrato()));
  morva::db::bindValues(*q, {{k("fornecedores"), QStringLiteral("{%1}").arg(fornecedores.join(u','))},
                             {k("codigo_material"), m->fieldByName(k("codigo_material")).value()},
                             {k("codigo_empresa"), codigoEmpresa()}});
  q->open();
  QSet<qlonglong> deContrato;
  // Column 0 of each returned row is a supplier whose item comes from a contract.
  for (int r = 0; r < q->recordCount(); ++r) deContrato.insert(q->value(r, 0).toLongLong());
  for (const auto& [preco, fornecedor] : alterados) {
    // Only changed prices of contract suppliers are refused; the other changed prices are kept.
    if (!deContrato.contains(fornecedor.toLongLong())) continue;
    morva::ui::dialogs().error(tr("Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!"));
    preco->setValue(m->oldValue(row, preco->index()));  // the store goes on with the contract's price
  }
}

void TF_CotacaoCompraDetalhe::VerificaCotacaoFechada() {
  // Any winner row means the quotation is closed to changes, and the store stops.
  abre(Q_ExisteVencedor, {{k("id_cotacao_compra"), idCotacaoCompra()}});
  if (!Q_ExisteVencedor->isEmpty()) {
    morva::ui::dialogs().information(tr("Não é possível alterar os dados, a cotação está encerrada!"));
    morva::ui::silentAbort();
  }
}

void TF_CotacaoCompraDetalhe::depoisDeGravarMaterial() {
  Query* m = Q_Material;
  const int row = m->currentRow();
  // Without a current row there is nothing to store.
  if (row < 0) return;
  auto atual = [&](const QString& nome) {
    const Field* f = m->findField(nome);
    return f ? m->value(row, f->index()) : QVariant();
  };
  auto lido = [&](const QString& nome) {
    const Field* f = m->findField(nome);
    return f ? m->oldValue(row, f->index()) : QVariant();
  };
  const QVariant material = atual(k("codigo_material"));
  // The unit counts as changed when the current code differs from the one read.
  const bool unidade = atual(k("codigo_unidade_medida")).toString() != lido(k("codigo_unidade_medida")).toString();
  try {
    // Every participant's row in one transaction: all stored, or none.
    morva::db::Transaction t(morva::sessionConnection(), morva::db::Transaction::LeaveJoinedOpen);
    for (int n = 1; n <= m_numFornecedores; ++n) {
      if (!slotComFornecedor(n)) continue;
      std::vector<const CampoProposta*> alterados;
      for (const CampoProposta& c : kCamposProposta) {
        const QString nome = colunaFornecedor(k(c.nome), n);
        if (m->findField(nome) && !mesmoValor(atual(nome), lido(nome), c.tipo)) alterados.push_back(&c);
      }
      // A participant with no changed column and an unchanged unit sends nothing.
      if (alterados.empty() && !unidade) continue;
      // The statement text is built for each participant, because the set of changed columns can
      // differ between them.
      std::unique_ptr<Query> q(morva::sessionQuery(nullptr, {}));
      q->setSqlText(sqlGravaProposta(alterados, unidade));
      std::vector<morva::db::NamedValue> valores{
          {k("id_cotacao_compra_fornecedor"), slot(n)->participante()->fieldByName(k("id_cotacao_compra_fornecedor")).value()},
          {k("codigo_material"), material}};
      for (const CampoProposta* c : alterados) {
        const QString nome = colunaFornecedor(k(c->nome), n);
        valores.push_back({QStringLiteral("novo_") + k(c->nome), valorGravado(atual(nome), c->tipo)});
        // The old tax kind is bound as shown (%/$), because the statement converts the stored
        // value to match. The other old values are bound in stored form.
        valores.push_back({QStringLiteral("antigo_") + k(c->nome),
                           c->tipo == CampoProposta::TipoImposto ? lido(nome) : valorGravado(lido(nome), c->tipo)});
      }
      if (unidade) valores.push_back({k("novo_codigo_unidade_medida"), atual(k("codigo_unidade_medida"))});
      for (const morva::db::NamedValue& v : valores) q->paramByName(v.first).setValue(v.second);
      // Zero rows updated means another user changed a checked value or the row is gone. The throw
      // leaves the transaction uncommitted for every participant.
      if (q->execSql() == 0)
        throw morva::db::DbError(tr("Os valores do material %1 deste participante foram alterados por outro usuário. ")
                                     .arg(material.toString()) +
                                 SaiaEEntre());
    }
    t.commit();
  } catch (...) {
    // Nothing was stored: the row is back in edit with what the user keyed.
    m->edit();
    throw;
  }
  // The pivot's changes are accepted only after the database commit.
  m->commitUpdates();
  // Each participant's total is recalculated from what was just stored.
  for (int n = 1; n <= m_numFornecedores; ++n)
    if (slotComFornecedor(n)) ValorTotalFornecedor(n);
}

// ---------------------------------------------------------------------------
// The participant's total
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::ValorTotalFornecedor(int n) {
  Coluna* s = slot(n);
  if (!s || !slotComFornecedor(n)) return;
  Query& f = *s->participante();
  auto tipo = [&](const char* nome) {
    const QString v = f.fieldByName(k(nome)).asString();
    // "V", or anything starting with "$", is an amount. Everything else, including null, is a
    // percentage.
    return v == QLatin1String("V") || v.startsWith(u'$') ? k("V") : k("P");
  };
  // The database calculates the participant's total from its stored material rows plus freight,
  // addition and discount.
  std::unique_ptr<Query> q(morva::sessionQuery(nullptr, sqld::sqlTotalParticipante()));
  morva::db::bindValues(*q, {{k("id_cotacao_compra_fornecedor"), f.fieldByName(k("id_cotacao_compra_fornecedor")).value()},
                             {k("valor_frete"), f.fieldByName(k("valor_frete")).value()},
                             {k("acrescimo"), f.fieldByName(k("acrescimo")).value()},
                             {k("tipo_acrescimo"), tipo("tipo_acrescimo")},
                             {k("desconto"), f.fieldByName(k("desconto")).value()},
                             {k("tipo_desconto"), tipo("tipo_desconto")}});
  q->open();
  f.edit();
  f.fieldByName(k("valor_total")).setValue(q->fieldByName(k("valor_total")).value());
}

// ---------------------------------------------------------------------------
// Closing and reopening a participant's proposal
// ---------------------------------------------------------------------------

void TF_CotacaoCompraDetalhe::EncerrarCotacao(int n) {
  Coluna* s = slot(n);
  if (!s || !slotComFornecedor(n)) return;
  PostaMaterial();
  Query& f = *s->participante();
  // Closing and reopening both require the payment condition and the delivery term.
  if (f.fieldByName(k("id_condicao_pagamento_compra")).isNull() || f.fieldByName(k("prazo_entrega")).isNull()) {
    morva::ui::dialogs().error(tr("É necessário informar os Prazos! "));
    return;
  }
  // The flag as stored now: another buyer may have closed or reopened it.
  std::unique_ptr<Query> banco(morva::sessionQuery(nullptr, sqld::sqlSituacaoParticipante()));
  morva::db::bindValues(*banco, {{k("id_cotacao_compra_fornecedor"), f.fieldByName(k("id_cotacao_compra_fornecedor")).value()}});
  banco->open();
  f.edit();
  // When the screen shows the proposal closed, the command reopens it, but only if the database
  // still has it closed.
  if (f.fieldByName(k("encerrada")).asInteger() != 0) {
    if (banco->fieldByName(k("encerrada")).asInteger() == 0) {
      f.cancel();
      morva::ui::dialogs().error(tr("Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste "
                                    "Processo de Compra para Atualizar a sua tela! "));
      return;
    }
    f.fieldByName(k("encerrada")).setValue(0);
  } else {
    // Closing requires, as stored, at least one priced item and a proposal that is not already
    // closed.
    if (banco->fieldByName(k("itens_com_valor")).asInteger() == 0) {
      f.cancel();
      morva::ui::dialogs().error(tr("É necessário digitar os valores dos materiais !"));
      return;
    }
    if (banco->fieldByName(k("encerrada")).asInteger() == 1) {
      f.cancel();
      morva::ui::dialogs().error(tr("Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste "
                                    "Processo de Compra para Atualizar a sua tela! "));
      return;
    }
    // The total is recalculated before the closed flag is set, so the post stores both.
    ValorTotalFornecedor(n);
    f.fieldByName(k("encerrada")).setValue(1);
  }
  f.post();  // the participant's checks, then its store
  s->reabre();
  HabilitaDesabilitaBotaoVencedor();
}
