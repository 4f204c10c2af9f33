/*
 * Keeps one instance of each shared lookup form in guarded pointers, so each accessor returns
 * nullptr once its form is gone, whoever deleted it. createSharedLookupForms makes only the
 * missing forms, and destroySharedLookupForms frees three of them. The report form is freed by
 * releaseReportForm, which is reached from a post routine registered with the application, from
 * releaseSharedReportLookupForm, or from the destructor of a static object when the library's
 * statics are torn down. g_postRoutineAdded records whether that post routine is registered, so it
 * is removed before an early release and added at most once per registration.
 */
#include "framework/lookups/SharedLookups.h"

#include <QCoreApplication>
#include <QPointer>

#include "framework/lookups/TF_PesquisaGlobal.h"
#include "framework/lookups/TF_PesquisaGlobal2.h"
#include "framework/lookups/TF_PesquisaGlobal5.h"
#include "framework/lookups/TF_PesquisaGlobal5Report.h"

namespace {

QPointer<TF_PesquisaGlobal> g_pesquisaGlobal;
QPointer<TF_PesquisaGlobal2> g_pesquisaGlobal2;
QPointer<TF_PesquisaGlobal5> g_pesquisaGlobal5;
QPointer<TF_PesquisaGlobal5Report> g_pesquisaGlobal5Report;
bool g_postRoutineAdded = false;

template <typename Form>
void freeForm(QPointer<Form>& ref) {
  // The reference is cleared before the delete, so code run during the form's destruction already
  // sees the accessor return nullptr.
  Form* form = ref.data();
  ref = nullptr;
  delete form;
}

void releaseReportForm() {
  g_postRoutineAdded = false;
  freeForm(g_pesquisaGlobal5Report);
}

// The library's own objects must not outlive its code: when it is unloaded
// while the application goes on, the report form goes with it.
struct ReleaseAtUnload {
  ~ReleaseAtUnload() {
    if (!QCoreApplication::instance()) return;  // the application has already let it go
    if (g_postRoutineAdded) qRemovePostRoutine(releaseReportForm);
    releaseReportForm();
  }
} g_releaseAtUnload;

}  // namespace

TF_PesquisaGlobal* F_PesquisaGlobal() { return g_pesquisaGlobal.data(); }
TF_PesquisaGlobal2* F_PesquisaGlobal2() { return g_pesquisaGlobal2.data(); }
TF_PesquisaGlobal5* F_PesquisaGlobal5() { return g_pesquisaGlobal5.data(); }
TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report() { return g_pesquisaGlobal5Report.data(); }

namespace morva::framework {

void createSharedLookupForms() {
  if (!g_pesquisaGlobal) g_pesquisaGlobal = new TF_PesquisaGlobal;
  if (!g_pesquisaGlobal2) g_pesquisaGlobal2 = new TF_PesquisaGlobal2;
  if (!g_pesquisaGlobal5) g_pesquisaGlobal5 = new TF_PesquisaGlobal5;
  if (!g_pesquisaGlobal5Report) {
    g_pesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    if (!g_postRoutineAdded && QCoreApplication::instance()) {
      qAddPostRoutine(releaseReportForm);
      g_postRoutineAdded = true;
    }
  }
}

void destroySharedLookupForms() {
  freeForm(g_pesquisaGlobal);
  freeForm(g_pesquisaGlobal2);
  freeForm(g_pesquisaGlobal5);
}

void releaseSharedReportLookupForm() {
  if (g_postRoutineAdded && QCoreApplication::instance()) qRemovePostRoutine(releaseReportForm);
  releaseReportForm();
}

}  // namespace morva::framework
