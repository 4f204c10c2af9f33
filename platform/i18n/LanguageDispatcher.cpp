#include "platform/i18n/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

// The translations are compiled into this static library as a resource.
static void initTranslationResources() { Q_INIT_RESOURCE(morva_i18n_translations); }

namespace morva::i18n {

namespace {
LanguageDispatcher* g_instance = nullptr;
}

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
  initTranslationResources();
  g_instance = this;
  installTranslators();
}

LanguageDispatcher::~LanguageDispatcher() {
  removeTranslators();
  if (g_instance == this) g_instance = nullptr;
}

LanguageDispatcher* LanguageDispatcher::instance() { return g_instance; }

int activeLanguage() { return g_instance ? g_instance->activeLanguage() : Portuguese; }

QLocale activeLocale() {
  // Built once: views ask for it for every cell they paint.
  static const QLocale locales[] = {LanguageDispatcher::locale(Portuguese),
                                    LanguageDispatcher::locale(Spanish),
                                    LanguageDispatcher::locale(English)};
  switch (activeLanguage()) {
    case Spanish: return locales[1];
    case English: return locales[2];
    default: return locales[0];
  }
}

QString LanguageDispatcher::languageCode(int language) {
  switch (language) {
    case Spanish: return QStringLiteral("es");
    case English: return QStringLiteral("en");
    default: return QStringLiteral("pt_BR");
  }
}

QLocale LanguageDispatcher::locale(int language) {
  switch (language) {
    case Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case English: return QLocale(QLocale::English, QLocale::UnitedStates);
    default: return QLocale(QLocale::Portuguese, QLocale::Brazil);
  }
}

void LanguageDispatcher::setActiveLanguage(int language) {
  if (language < Portuguese || language > English) language = Portuguese;
  if (language == m_active) return;
  m_active = language;
  installTranslators();
  emit activeLanguageChanged(language);
}

void LanguageDispatcher::removeTranslators() {
  if (!QCoreApplication::instance()) return;
  if (m_module) QCoreApplication::removeTranslator(m_module.get());
  if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
  m_module.reset();
  m_qt.reset();
}

void LanguageDispatcher::installTranslators() {
  removeTranslators();
  if (!QCoreApplication::instance()) return;
  const QString code = languageCode(m_active);

  // Qt's own texts: Qt speaks English at source, so Portuguese needs one too.
  if (m_active != English) {
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(qt.get());
      m_qt = std::move(qt);
    }
  }
  // The module's texts: Portuguese at source.
  if (m_active != Portuguese) {
    auto module = std::make_unique<QTranslator>();
    if (module->load(QStringLiteral(":/i18n/cotacao_") + code + QStringLiteral(".qm"))) {
      QCoreApplication::installTranslator(module.get());
      m_module = std::move(module);
    } else {
      qWarning("morva: the %s translation of the module is missing", qPrintable(code));
    }
  }
  // Installing a translator posts the language change to every window; deliver
  // it now so that the switch is complete when this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace morva::i18n
