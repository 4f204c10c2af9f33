#pragma once
#include <QLocale>
#include <QObject>

#include <memory>

class QTranslator;

namespace morva::i18n {

// Languages of the user interface, numbered as the ERP numbers them.
enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };

// The module-wide language dispatcher: holds the active language and tells
// every translated form when it changes.
//
// Portuguese is the source language of every text. Changing the language
// installs the module's translator for Spanish or English (built into the
// module from translations/cotacao_*.ts) and Qt's own translator for the
// standard texts (button texts of message boxes and the like), then delivers
// the language change to every open window at once, so that forms re-translate
// before setActiveLanguage returns.
class LanguageDispatcher : public QObject {
  Q_OBJECT
public:
  explicit LanguageDispatcher(QObject* parent = nullptr);
  ~LanguageDispatcher() override;

  // The dispatcher most recently created and not yet destroyed (nullptr if none).
  static LanguageDispatcher* instance();

  int activeLanguage() const { return m_active; }
  // Values outside 1..3 select Portuguese.
  void setActiveLanguage(int language);

  // "pt_BR", "es", "en" for 1, 2, 3 (Portuguese for anything else).
  static QString languageCode(int language);
  // The locale whose number conventions the language uses (Portuguese: Brazil,
  // 1.234,50).
  static QLocale locale(int language);

signals:
  void activeLanguageChanged(int language);

private:
  void installTranslators();
  void removeTranslators();

  int m_active = Portuguese;
  std::unique_ptr<QTranslator> m_module;
  std::unique_ptr<QTranslator> m_qt;
};

// The active language of the module's dispatcher; Portuguese when there is none.
int activeLanguage();
// The locale of the active language (LanguageDispatcher::locale of it).
QLocale activeLocale();

}  // namespace morva::i18n
