/*
 * Runs the web-service units through load and unload. kUnits lists the units in initialisation
 * order together with the step each one needs. loadServices walks that table once, registering
 * SOAP declarations and building the JSON field mappings and shared values at their places in the
 * order; unloadServices frees all of them. A file-scope flag makes repeated loads or unloads do
 * nothing. LibraryServices ties the pair to an object's lifetime and turns a failed registration
 * into a warning.
 */
#include "services/Load.h"

#include <QSettings>
#include <QtDebug>

#include <exception>

#include "services/json/TDeDadosParaJSON.h"
#include "services/json/uJSON.h"
#include "services/soap/Registry.h"
#include "services/units/Units.h"

namespace morva::services {

namespace {

enum class Step { Soap, FieldMappings, JsonValues };

struct Unit {
  const char* name;
  Step step;
  // Null for the two JSON steps; loadServices calls it only for Step::Soap entries.
  const soap::UnitDecl& (*declaration)();
};

constexpr Unit kUnits[] = {
    {"WS_CEP", Step::Soap, units::WS_CEP},
    {"WSIntegracaoRavex", Step::Soap, units::WSIntegracaoRavex},
    {"WSIntegracaoSafeTrace", Step::Soap, units::WSIntegracaoSafeTrace},
    {"WS_PamCard", Step::Soap, units::WS_PamCard},
    {"WSCargas", Step::Soap, units::WSCargas},
    {"WSNFe", Step::Soap, units::WSNFe},
    {"WSCTe", Step::Soap, units::WSCTe},
    {"WSMDFe", Step::Soap, units::WSMDFe},
    {"InvoiceCareServices1", Step::Soap, units::InvoiceCareServices1},
    {"U_RoterizacaoVisilogWS", Step::Soap, units::U_RoterizacaoVisilogWS},
    {"UDeDadosParaJSON", Step::FieldMappings, nullptr},
    {"uJSON", Step::JsonValues, nullptr},
    {"U_AverbacaoSeguroATM", Step::Soap, units::U_AverbacaoSeguroATM},
    {"WS_MDE", Step::Soap, units::WS_MDE},
};

// Set only after the whole table has been walked, so a throw part-way through leaves it false.
bool g_loaded = false;

}  // namespace

QStringList unitOrder() {
  QStringList names;
  for (const Unit& u : kUnits) names << QString::fromLatin1(u.name);
  return names;
}

QHash<QString, QString> readServiceSettings(const QString& settingsFile) {
  QHash<QString, QString> values;
  // An empty path gives an empty hash without opening QSettings. Otherwise, the keys are those
  // directly inside the "Services" group, each value read as a string.
  if (settingsFile.isEmpty()) return values;
  QSettings settings(settingsFile, QSettings::IniFormat);
  settings.beginGroup(QStringLiteral("Services"));
  const QStringList keys = settings.childKeys();
  for (const QString& key : keys) values.insert(key, settings.value(key).toString());
  return values;
}

void loadServices(const QHash<QString, QString>& settings) {
  if (g_loaded) return;
  // The settings travel inside Namespaces, so "setting:" keys in the declarations resolve to
  // installation values.
  const soap::Namespaces namespaces(settings);
  soap::Registry& registry = soap::registry();
  for (const Unit& u : kUnits) {
    switch (u.step) {
      case Step::Soap:
        soap::registerUnit(registry, u.declaration(), namespaces);
        break;
      case Step::FieldMappings:
        json::buildFieldMappings();
        break;
      case Step::JsonValues:
        json::createSharedValues();
        break;
    }
  }
  g_loaded = true;
}

void unloadServices() {
  if (!g_loaded) return;
  // Frees the JSON values, then the mappings, the reverse of their load order, and then clears
  // every SOAP registration, including those of the units listed after the JSON steps.
  json::freeSharedValues();
  json::freeFieldMappings();
  soap::registry().clear();
  g_loaded = false;
}

bool servicesLoaded() { return g_loaded; }

LibraryServices::LibraryServices(const QString& settingsFile) {
  try {
    // Both reading the settings and registering run inside the try, so a malformed declaration's
    // std::runtime_error ends up in the handler.
    loadServices(readServiceSettings(settingsFile));
  } catch (const std::exception& e) {
    g_loaded = true;  // what was registered goes again
    unloadServices();
    qWarning("web-service declarations not registered: %s", e.what());
  }
}

}  // namespace morva::services
