#pragma once
// The parts of the JSON object model the library carries: the abstract value
// TZAbstractObject, the Boolean value _Boolean with its two shared instances,
// and the null value (class name "NULL"). The shared instances exist while the
// library is loaded.
//
//   const _Boolean* t = _Boolean::valueOf(true);   // the shared TRUE
//   t->toString();                                 // "true"
#include <QString>

#include <memory>
#include <stdexcept>

namespace morva::services::json {

// Raised by the operations the model does not implement.
class NotImplmentedFeature : public std::runtime_error {
 public:
  NotImplmentedFeature();
  QString message() const;
};

class TZAbstractObject {
 public:
  virtual ~TZAbstractObject() = default;
  virtual QString className() const { return QStringLiteral("TZAbstractObject"); }
  // Not implemented here: raises NotImplmentedFeature ("Rotina Não Implementada").
  virtual std::unique_ptr<TZAbstractObject> Clone() const;
  // The same object, and not nil.
  virtual bool equals(const TZAbstractObject* value) const;
  // Any value that is not nil.
  bool instanceOf(const TZAbstractObject* value) const { return value != nullptr; }
  // The class name and the object's address: "TZAbstractObject <00007F3A...>".
  virtual QString toString() const;
};

class _Boolean : public TZAbstractObject {
 public:
  explicit _Boolean(bool value) : m_value(value) {}
  static std::unique_ptr<_Boolean> create(bool value) { return std::make_unique<_Boolean>(value); }
  QString className() const override { return QStringLiteral("_Boolean"); }
  std::unique_ptr<TZAbstractObject> Clone() const override { return create(m_value); }
  QString toString() const override { return m_value ? QStringLiteral("true") : QStringLiteral("false"); }
  bool boolValue() const { return m_value; }
  // One of the two shared instances TRUE and FALSE (null while not loaded).
  static const _Boolean* valueOf(bool value);

 private:
  bool m_value;
};

// The null value ("NULL" is the preprocessor's in C++; the class answers the name).
class NULL_ : public TZAbstractObject {
 public:
  QString className() const override { return QStringLiteral("NULL"); }
  // True for nil or another null value.
  bool equals(const TZAbstractObject* value) const override;
  QString toString() const override { return QStringLiteral("null"); }
};

// The shared null value (null while not loaded).
const NULL_* nullValue();

void createSharedValues();
void freeSharedValues();

}  // namespace morva::services::json
