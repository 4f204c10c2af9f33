#pragma once
#include <QObject>

namespace morva::i18n {

// Languages of the user interface, numbered as the ERP numbers them.
enum Language : int { Portuguese = 1, Spanish = 2, English = 3 };

// The module-wide language dispatcher: holds the active language and tells
// every translated form when it changes.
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

signals:
  void activeLanguageChanged(int language);

private:
  int m_active = Portuguese;
};

}  // namespace morva::i18n
