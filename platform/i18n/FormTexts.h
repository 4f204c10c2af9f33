#pragma once
// The translation table of one form: every user-visible text of the form
// (captions, hints, item lists, column titles, messages "IDS_n") is bound here
// to a function that gives it in the active language, normally a tr() call:
//
//   texts.caption(B_Sair, [] { return tr("&Sair"); });
//   texts.hint(B_Sair, [] { return tr("Fechar a tela"); });
//   texts.message("IDS_0", [] { return tr("Deseja excluir registro?"); });
//   ...  dialogs().confirm(texts.message("IDS_0"));
//
// The table applies each text when it is bound and again whenever the form
// receives a language change (the dispatcher delivers it to every window).
// SQL, field names, display formats and edit masks are never bound here.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;

namespace morva::i18n {

using TextSource = std::function<QString()>;
using ListSource = std::function<QStringList()>;

class FormTexts : public QObject {
  Q_OBJECT
public:
  // The table is a child of owner (normally the form) and follows its
  // language changes.
  explicit FormTexts(QObject* owner);

  // Binding a caption, hint or item list again replaces the former binding of
  // that target (a descendant form rebinds what its base bound).
  //
  // The caption of target: the window title of a window, the text of a
  // button, label, action or check box, the title of a group box or menu.
  void caption(QObject* target, TextSource text);
  // The hint (tool tip) of a widget or action.
  void hint(QObject* target, TextSource text);
  // The items of a combo box; the current index is kept.
  void items(QComboBox* combo, ListSource items);
  // Any other text the form shows (column titles of a grid and the like):
  // apply runs now and at every language change.
  void onRetranslate(std::function<void()> apply);
  // A message text of the form ("IDS_0", "IDS_1" ...).
  void message(const QString& id, TextSource text);
  // The text of a message in the active language (empty for an unknown id).
  QString message(const QString& id) const;

  // Applies every bound text in the active language.
  void retranslate();

  // Sets the caption of target once (what caption() applies).
  static void applyCaption(QObject* target, const QString& text);

protected:
  bool event(QEvent* e) override;

private:
  struct Binding {
    enum Kind { Caption, Hint, Items, Custom } kind;
    QPointer<QObject> target;
    TextSource text;
    ListSource list;
    std::function<void()> apply;
  };
  void applyOne(const Binding& b);
  void forget(int kind, QObject* target);

  QList<Binding> m_bindings;
  QHash<QString, TextSource> m_messages;
};

}  // namespace morva::i18n
