#pragma once
// The module's shared lookup forms: one instance of each kind, created at
// module start-up and reached from every screen. The composition root wires
//   createSharedForms  -> morva::framework::createSharedLookupForms()
//   destroySharedForms -> morva::framework::destroySharedLookupForms()   (LibExit)
// LibExit frees F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5;
// F_PesquisaGlobal5Report stays until the application lets it go: when the
// library is unloaded or the application object is destroyed, whichever
// comes first.
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The shared instances while they exist (nullptr before creation and after
// their release).
TF_PesquisaGlobal* F_PesquisaGlobal();
TF_PesquisaGlobal2* F_PesquisaGlobal2();
TF_PesquisaGlobal5* F_PesquisaGlobal5();
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report();

namespace morva::framework {

// Creates each of the four forms that does not exist yet (a second call
// keeps the forms already made).
void createSharedLookupForms();

// Frees F_PesquisaGlobal, F_PesquisaGlobal2 and F_PesquisaGlobal5; each
// reference is cleared before its form is freed.
void destroySharedLookupForms();

// Frees F_PesquisaGlobal5Report (what the application does at unload).
void releaseSharedReportLookupForm();

}  // namespace morva::framework
