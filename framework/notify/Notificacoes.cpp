/*
 * Keeps one tag per placeholder text in an entity: a placeholder already present, letter case
 * ignored, gets the new value in its place, otherwise a copy of the tag is appended.
 */
#include "framework/notify/Notificacoes.h"

void TEntidade::adicionarTag(const TTag& tag) {
  const QString chave = tag.variavel.toString();
  if (TTag* existente = ListaTags.localizar(chave)) {
    existente->valor = tag.valor;
    return;
  }
  ListaTags.adicionar(chave, std::make_shared<TTag>(tag));
}

void TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor) { adicionarTag(TTag(variavel, valor)); }
