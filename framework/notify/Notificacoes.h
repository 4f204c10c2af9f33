#pragma once
// The records the notification composer works with: the placeholder values of
// one recipient (TEntidade with its TTag list), the files to attach (TAnexo)
// and one notification to one recipient row (TNotificacoes).
//
// Lists of these are kept in insertion order under a text key (TLista): the
// entity id as text, the placeholder text, the file name. Keys compare
// without regard to letter case. Entries are shared pointers: a notification
// refers to the caller's entity and to the composer's attachments without
// copying them, and nothing dangles when one list goes before another.
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

template <typename T>
class TLista {
public:
  struct Item {
    QString chave;
    std::shared_ptr<T> objeto;
  };

  int count() const { return int(m_itens.size()); }
  bool isEmpty() const { return m_itens.isEmpty(); }

  // Adds at the end (a key already present is added again, as a second entry).
  void adicionar(const QString& chave, std::shared_ptr<T> objeto) { m_itens.append({chave, std::move(objeto)}); }

  // The position of the first entry under that key; -1 when there is none.
  int indexOf(const QString& chave) const {
    for (int i = 0; i < m_itens.size(); ++i)
      if (m_itens[i].chave.compare(chave, Qt::CaseInsensitive) == 0) return i;
    return -1;
  }
  T* localizar(const QString& chave) const {
    const int i = indexOf(chave);
    return i < 0 ? nullptr : m_itens[i].objeto.get();
  }
  std::shared_ptr<T> compartilhado(const QString& chave) const {
    const int i = indexOf(chave);
    return i < 0 ? nullptr : m_itens[i].objeto;
  }

  const QString& chave(int i) const { return m_itens[i].chave; }
  T* objeto(int i) const { return m_itens[i].objeto.get(); }
  std::shared_ptr<T> compartilhado(int i) const { return m_itens[i].objeto; }

  void remover(int i) { m_itens.removeAt(i); }
  // Removes the first entry under that key; false when there is none.
  bool remover(const QString& chave) {
    const int i = indexOf(chave);
    if (i < 0) return false;
    m_itens.removeAt(i);
    return true;
  }
  void limpar() { m_itens.clear(); }

  auto begin() const { return m_itens.cbegin(); }
  auto end() const { return m_itens.cend(); }

private:
  QList<Item> m_itens;
};

// One placeholder of a message ("<LISTA_ANEXO>") and its value for one recipient.
class TTag {
public:
  TTag() = default;
  TTag(const QVariant& variavel, const QVariant& valor) : variavel(variavel), valor(valor) {}

  QVariant variavel;
  QVariant valor;
};

// A recipient: the commercial entity (MORVA_VEN.entidade) and its placeholder
// values, keyed by the placeholder text.
class TEntidade {
public:
  TEntidade() = default;
  explicit TEntidade(const QVariant& idEntidade) : idEntidade(idEntidade) {}

  QVariant idEntidade;
  TLista<TTag> ListaTags;

  // Adds the tag under its placeholder text. A placeholder the entity already
  // has takes the new value in its place.
  void adicionarTag(const TTag& tag);
  void adicionarTag(const QVariant& variavel, const QVariant& valor);
  // The tag of that placeholder (letter case ignored), or nullptr.
  TTag* tag(const QString& variavel) const { return ListaTags.localizar(variavel); }
};

// A file to attach: its name without folder, its full path, its size as text,
// and the entity it is for (0: every recipient).
class TAnexo {
public:
  QVariant nomeArquivo;
  QVariant caminhoArquivo;
  QVariant tamanhoArquivo;
  QVariant idEntidade = 0;
};

// One notification to one recipient row.
class TNotificacoes {
public:
  QVariant chave;         // the key of the row the notification refers to (the entity id, as a rule)
  QVariant tabela;        // the table that key belongs to
  QVariant remetente;
  QVariant destinatario;  // one or more addresses separated by ";"
  QVariant assunto;
  QVariant mensagem;
  QVariant nome;          // the recipient's name
  QVariant codigoEmpresa;
  QVariant idProcesso;
  TLista<TAnexo> ListaAnexos;                            // keyed by file name
  std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();

  // Set by the composer once the notification is in the queue: its
  // ID_NOTIFICACAO (Null while it is not stored).
  QVariant idNotificacao;
};

using TListaEntidades = TLista<TEntidade>;
using TListaAnexos = TLista<TAnexo>;
using TListaNotificacoes = TLista<TNotificacoes>;
