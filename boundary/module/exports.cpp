// The module's entry points, called by the ERP's main program with C linkage.
// This is also where the layers are put together: the boundary's entry logic
// gets the quotation browser and the shared forms through its hooks.
#include <QPointer>

#include "boundary/entry/Module.h"
#include "boundary/errors/ErrorDialog.h"
#include "framework/accounting/InconsistenciaReport.h"
#include "framework/accounting/TF_ProcessarContabilizacaoInconsistencia.h"
#include "framework/lookups/SharedLookups.h"
#include "quotation/browser/TF_CotacaoCompra.h"
#include "boundary/entry/TDataModule_Library.h"
#include "services/Load.h"

namespace {

// The web-service units register their declarations while the library loads
// and drop them when it unloads.
const morva::services::LibraryServices g_services(morva::boundary::TDataModule_Library::settingsFile());

void ensureStarted() {
  auto& m = morva::boundary::Module::instance();
  if (m.isStarted()) return;
  morva::boundary::ModuleHooks hooks;
  hooks.createSharedForms = [] {
    morva::framework::createSharedLookupForms();
    morva::boundary::createErrorDialog();
  };
  hooks.installErrorHandler = [] {
    morva::boundary::installErrorDialog();
    morva::framework::installInconsistencyList();
    morva::framework::installInconsistenciaPrinting();
  };
  hooks.destroySharedForms = [] {
    morva::framework::destroySharedLookupForms();
    morva::boundary::destroyErrorDialog();
  };
  hooks.createBrowser = [] { return new TF_CotacaoCompra(); };
  m.setHooks(std::move(hooks));
  m.startup();
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) void DBSync(void* /*unused*/, void* session, void* /*unused*/) {
  ensureStarted();
  morva::boundary::Module::instance().dbSync(static_cast<pg_conn*>(session));
}

__attribute__((visibility("default"))) void Ex_F_CotacaoCompra(void* /*unused*/, bool modal) {
  ensureStarted();
  morva::boundary::Module::instance().exFCotacaoCompra(modal);
}

__attribute__((visibility("default"))) void LibExit() {
  morva::boundary::Module::instance().libExit();
}

}  // extern "C"
