#pragma once
// The module-wide error dialog F_Erro and its place as the handler of every
// failed command. The module's composition root wires these into the entry
// points (boundary/entry/Module.h, ModuleHooks):
//   createSharedForms   -> morva::boundary::createErrorDialog()
//   installErrorHandler -> morva::boundary::installErrorDialog()
//   destroySharedForms  -> morva::boundary::destroyErrorDialog()
class TF_Erro;

namespace morva::boundary {

// The error dialog while it exists (nullptr before createErrorDialog and
// after destroyErrorDialog).
TF_Erro* F_Erro();

// Creates F_Erro once (module start-up); a second call keeps the first dialog.
void createErrorDialog();

// Makes F_Erro->Translate the handler of every failed command (DBSync). While
// no dialog exists the command guard's plain error message is shown instead.
void installErrorDialog();

// Frees F_Erro (LibExit) and gives the command guard its default handler back.
void destroyErrorDialog();

}  // namespace morva::boundary
