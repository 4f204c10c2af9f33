#pragma once
// What the web-service units do while the library loads and unloads: the
// SOAP registries are filled unit by unit in the library's unit order, the
// JSON field mappings are built and the JSON model's shared values created;
// unloading frees them all again.
//
//   static morva::services::LibraryServices services(settingsFile);  // load .. unload
//
// Vendor namespaces are installation settings (group "Services") read from
// the settings file; no endpoint address is kept anywhere.
#include <QHash>
#include <QString>
#include <QStringList>

namespace morva::services {

// The units in the order the library initialises them.
QStringList unitOrder();

// The "Services" group of the installation settings file (empty when none).
QHash<QString, QString> readServiceSettings(const QString& settingsFile);

void loadServices(const QHash<QString, QString>& settings);
void unloadServices();
bool servicesLoaded();

class LibraryServices {
 public:
  // A declaration that does not register leaves the registries empty and is
  // reported as a warning; loading the library goes on.
  explicit LibraryServices(const QString& settingsFile);
  ~LibraryServices() { unloadServices(); }
  LibraryServices(const LibraryServices&) = delete;
  LibraryServices& operator=(const LibraryServices&) = delete;
};

}  // namespace morva::services
