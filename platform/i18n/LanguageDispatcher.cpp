#include "platform/i18n/LanguageDispatcher.h"

namespace morva::i18n {

namespace {
LanguageDispatcher* g_instance = nullptr;
}

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {
  g_instance = this;
}

LanguageDispatcher::~LanguageDispatcher() {
  if (g_instance == this) g_instance = nullptr;
}

LanguageDispatcher* LanguageDispatcher::instance() { return g_instance; }

void LanguageDispatcher::setActiveLanguage(int language) {
  if (language < Portuguese || language > English) language = Portuguese;
  if (language == m_active) return;
  m_active = language;
  emit activeLanguageChanged(language);
}

}  // namespace morva::i18n
