#include "services/json/uJSON.h"

namespace morva::services::json {

namespace {

std::unique_ptr<_Boolean> g_true;
std::unique_ptr<_Boolean> g_false;
std::unique_ptr<NULL_> g_null;

const char* notImplementedText() { return "Rotina N\xC3\xA3o Implementada"; }

}  // namespace

NotImplmentedFeature::NotImplmentedFeature() : std::runtime_error(notImplementedText()) {}

QString NotImplmentedFeature::message() const { return QString::fromUtf8(what()); }

std::unique_ptr<TZAbstractObject> TZAbstractObject::Clone() const { throw NotImplmentedFeature(); }

bool TZAbstractObject::equals(const TZAbstractObject* value) const { return value != nullptr && value == this; }

QString TZAbstractObject::toString() const {
  const auto address = reinterpret_cast<quintptr>(this);
  return QStringLiteral("%1 <%2>").arg(className(),
                                       QString::number(address, 16).rightJustified(int(sizeof(void*) * 2), QLatin1Char('0')).toUpper());
}

const _Boolean* _Boolean::valueOf(bool value) { return value ? g_true.get() : g_false.get(); }

bool NULL_::equals(const TZAbstractObject* value) const {
  return value == nullptr || dynamic_cast<const NULL_*>(value) != nullptr;
}

const NULL_* nullValue() { return g_null.get(); }

void createSharedValues() {
  g_true = std::make_unique<_Boolean>(true);
  g_false = std::make_unique<_Boolean>(false);
  g_null = std::make_unique<NULL_>();
}

void freeSharedValues() {
  g_null.reset();
  g_false.reset();
  g_true.reset();
}

}  // namespace morva::services::json
