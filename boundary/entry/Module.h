#pragma once
// The module's life: start-up, the session hand-over (DBSync), opening the
// quotation browser (Ex_F_CotacaoCompra) and the exit (LibExit).
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <functional>

struct pg_conn;

namespace morva::boundary {

class TDataModule_Library;

// What the module's composition root plugs into the entry points: the shared
// forms of the upper layers and the quotation browser.
struct ModuleHooks {
  std::function<void()> createSharedForms;     // lookup forms, error dialog
  std::function<void()> destroySharedForms;    // freed by LibExit
  std::function<void()> installErrorHandler;   // application-wide handler
  std::function<QWidget*()> createBrowser;     // a new TF_CotacaoCompra
};

class Module {
public:
  static Module& instance();

  void setHooks(ModuleHooks hooks) { m_hooks = std::move(hooks); }
  // The local clock used by the server-clock check (tests replace it).
  void setLocalClock(std::function<QDateTime()> clock) { m_localClock = std::move(clock); }

  bool isStarted() const { return m_dataModule != nullptr; }
  void startup();
  void dbSync(pg_conn* session);
  void exFCotacaoCompra(bool modal);
  void libExit();

  TDataModule_Library* dataModule() const { return m_dataModule; }
  // The browser made by the last Ex_F_CotacaoCompra call, while it lives.
  QWidget* F_CotacaoCompra() const { return m_browser.data(); }

private:
  Module() = default;
  ModuleHooks m_hooks;
  std::function<QDateTime()> m_localClock;
  TDataModule_Library* m_dataModule = nullptr;
  QPointer<QWidget> m_browser;
};

}  // namespace morva::boundary
