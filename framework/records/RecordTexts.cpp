#include "framework/records/RecordTexts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTranslator>

#include "platform/i18n/LanguageDispatcher.h"

// The catalogues are compiled into this static library as a resource.
static void initRecordTextResources() { Q_INIT_RESOURCE(morva_records_translations); }

namespace morva::framework {

namespace {

class RecordFormCatalog : public QTranslator {
public:
  explicit RecordFormCatalog(QObject* parent) : QTranslator(parent) {
    initRecordTextResources();
    if (!m_spanish.load(QStringLiteral(":/i18n/records/records_es.qm")))
      qWarning("morva: the Spanish texts of the record forms are missing");
    if (!m_english.load(QStringLiteral(":/i18n/records/records_en.qm")))
      qWarning("morva: the English texts of the record forms are missing");
  }

  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override {
    switch (i18n::activeLanguage()) {
      case i18n::Spanish: return m_spanish.translate(context, sourceText, disambiguation, n);
      case i18n::English: return m_english.translate(context, sourceText, disambiguation, n);
      default: return {};
    }
  }
  bool isEmpty() const override { return false; }

private:
  QTranslator m_spanish;
  QTranslator m_english;
};

}  // namespace

void installRecordFormTexts() {
  static QPointer<RecordFormCatalog> catalog;
  if (catalog || !QCoreApplication::instance()) return;
  // The catalogue lives with the module's language dispatcher, which the
  // module frees at its exit: a translator left to the host's application
  // object would outlive the unloaded library's code.
  QObject* owner = i18n::LanguageDispatcher::instance();
  if (!owner) owner = QCoreApplication::instance();
  catalog = new RecordFormCatalog(owner);
  QCoreApplication::installTranslator(catalog);
}

}  // namespace morva::framework
