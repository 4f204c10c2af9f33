/*
 * Implements the JSON model's shared TRUE, FALSE and null instances and the default behaviour of
 * TZAbstractObject. createSharedValues must run before valueOf or nullValue return anything but
 * null. freeSharedValues deletes the instances, after which any pointer kept from those calls
 * dangles.
 */
#include "services/json/uJSON.h"

#include <utility>

namespace morva::services::json {

namespace {

// Plain pointers: created and freed by the library's load and unload, never by
// static destruction, whose order against the unload is not ours to choose.
_Boolean* g_true = nullptr;
_Boolean* g_false = nullptr;
NULL_* g_null = nullptr;

const char* notImplementedText() { return "Rotina N\xC3\xA3o Implementada"; }

}  // namespace

NotImplmentedFeature::NotImplmentedFeature() : std::runtime_error(notImplementedText()) {}

// Reads the exception text back from its UTF-8 bytes.
QString NotImplmentedFeature::message() const { return QString::fromUtf8(what()); }

std::unique_ptr<TZAbstractObject> TZAbstractObject::Clone() const { throw NotImplmentedFeature(); }

// Identity only: two distinct objects with the same contents are not equal here.
bool TZAbstractObject::equals(const TZAbstractObject* value) const { return value != nullptr && value == this; }

QString TZAbstractObject::toString() const {
  // The address is printed in upper-case hex, padded to two digits per pointer byte, so sixteen
  // digits where pointers are eight bytes.
  const auto address = reinterpret_cast<quintptr>(this);
  return QStringLiteral("%1 <%2>").arg(
      className(), QString::number(address, 16).rightJustified(int(sizeof(void*) * 2), QLatin1Char('0')).toUpper());
}

const _Boolean* _Boolean::valueOf(bool value) { return value ? g_true : g_false; }

bool NULL_::equals(const TZAbstractObject* value) const {
  // Any NULL_ instance counts as equal, not only the shared one, and so does a nil pointer.
  return value == nullptr || dynamic_cast<const NULL_*>(value) != nullptr;
}

const NULL_* nullValue() { return g_null; }

void createSharedValues() {
  // Freeing first keeps a repeated create from leaking the earlier instances.
  freeSharedValues();
  g_true = new _Boolean(true);
  g_false = new _Boolean(false);
  g_null = new NULL_();
}

void freeSharedValues() {
  delete std::exchange(g_null, nullptr);
  delete std::exchange(g_false, nullptr);
  delete std::exchange(g_true, nullptr);
}

}  // namespace morva::services::json
